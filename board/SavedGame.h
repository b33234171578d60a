// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

#include "board/BoardState.h"

// A game as a front end keeps it, to deal it back later: every coin with its pan, level, paint,
// place and motion; the pans; the weighings; the odd coin; where a tilt stands. What the board
// derives from these (the records' print, the directions, the pan counts) is not kept but made
// again. Its text is in SavedGameText.h; whether a game could have been played is the board's to
// judge (CoinBoard::Restore).
namespace quindle::saved {

struct SavedCoin {
    CoinSide Side = CoinSide::Off;
    std::int16_t Level = 0;
    Colour Fill = Colour::Yellow;
    CoinMotion Motion = CoinMotion::None;
    std::int16_t Left = 0;
    std::int16_t Top = 0;

    bool operator==(const SavedCoin&) const = default;
};

// Which of Left, Right and Off is bold.
enum class BoldButton { None, Left, Right, Off };

// In the order its text holds them (ForEachField).
struct SavedGame {
    CoinIndex OddCoin = 0;
    bool Heavy = false;
    std::int16_t LeftPanTop = 0;
    ClickAction Action = ClickAction::None;
    BoldButton Bold = BoldButton::None;
    WeighResult Result = WeighResult::NotWeighed;
    TiltDirection Tilt = TiltDirection::Up;
    std::int16_t TargetTop = 0;
    std::int16_t Weighings = 0;
    bool ListsNow = false;  // the lists of the weighing under way are still held
    bool TiltRunning = false;
    bool WeighShown = true;
    bool ResetScaleShown = false;
    bool GuessShown = false;
    CoinIndex Guessed = 0;
    CoinArray<SavedCoin> Coins;
    WeighingArray<RecordedWeighing> Recorded;
    bool Proof = false;  // dealt in Proof Mode

    bool operator==(const SavedGame&) const = default;
};

// The values a field may take, as numbers.
struct Range {
    int Low;
    int High;
};

template <typename Enum>
constexpr Range Between(Enum first, Enum last) {
    return {static_cast<int>(first), static_cast<int>(last)};
}

constexpr Range Flag{0, 1};
// Places are in twips; any the window could hold fits well inside this.
constexpr Range Twips{-20000, 20000};

// Every field of a game in the order its text holds them, each with the values it may take: the
// one list that both writing and reading a text go through. Game is SavedGame, or a const one to
// write; visit(field, range) is called once a field. The first version's text holds these;
// ForEachLaterField's follow them in the next.
template <typename Game, typename Visit>
void ForEachField(Game& game, Visit visit) {
    visit(game.OddCoin, Range{FirstCoin, LastCoin});
    visit(game.Heavy, Flag);
    visit(game.LeftPanTop, Twips);
    visit(game.Action, Between(ClickAction::None, ClickAction::Guess));
    visit(game.Bold, Between(BoldButton::None, BoldButton::Off));
    visit(game.Result, Between(WeighResult::NotWeighed, WeighResult::Lighter));
    visit(game.Tilt, Between(TiltDirection::Up, TiltDirection::Down));
    visit(game.TargetTop, Twips);
    visit(game.Weighings, Range{0, WeighingsPerGame});
    visit(game.ListsNow, Flag);
    visit(game.TiltRunning, Flag);
    visit(game.WeighShown, Flag);
    visit(game.ResetScaleShown, Flag);
    visit(game.GuessShown, Flag);
    visit(game.Guessed, Range{0, LastCoin});
    for (CoinIndex i = FirstCoin; i <= LastCoin; ++i) {
        auto& coin = game.Coins(i);
        visit(coin.Side, Between(CoinSide::Off, CoinSide::Right));
        visit(coin.Level, Range{0, PanCapacity});
        visit(coin.Fill, Between(Colour::Red, Colour::Blue));
        visit(coin.Motion, Between(CoinMotion::None, CoinMotion::Down));
        visit(coin.Left, Twips);
        visit(coin.Top, Twips);
    }
    for (int k = 0; k < WeighingsPerGame; ++k) {
        auto& weighing = game.Recorded(k);
        visit(weighing.Left, Range{0, AllCoins});
        visit(weighing.Right, Range{0, AllCoins});
        visit(weighing.Result, Between(WeighResult::NotWeighed, WeighResult::Lighter));
    }
}

// The fields the second version added after the first's.
template <typename Game, typename Visit>
void ForEachLaterField(Game& game, Visit visit) {
    visit(game.Proof, Flag);
}

}  // namespace quindle::saved
