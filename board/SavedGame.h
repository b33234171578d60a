// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "board/BoardState.h"

// A game as one short line of text, so that a front end can keep it and deal it back: every coin
// with its pan, level, paint, place and motion; the pans; the weighings; the odd coin; where a
// tilt stands. What the board derives from these (the records' print, the directions, the pan
// counts) is not written but made again.
namespace quindle::saved {

// The first word of every saved game; a text with any other is refused.
constexpr std::string_view Version = "quindle-game-1";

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

struct SavedGame {
    CoinIndex OddCoin = 0;
    bool Heavy = false;
    CoinArray<SavedCoin> Coins;
    std::int16_t LeftPanTop = 0;
    ClickAction Action = ClickAction::None;
    BoldButton Bold = BoldButton::None;
    WeighResult Result = WeighResult::NotWeighed;
    TiltDirection Tilt = TiltDirection::Up;
    std::int16_t TargetTop = 0;
    std::int16_t Weighings = 0;
    WeighingArray<RecordedWeighing> Recorded;
    bool ListsNow = false;  // the lists of the weighing under way are still held
    bool TiltRunning = false;
    bool WeighShown = true;
    bool ResetScaleShown = false;
    bool GuessShown = false;
    CoinIndex Guessed = 0;

    bool operator==(const SavedGame&) const = default;
};

std::string Write(const SavedGame& game);

// The game a text holds, or nothing if the text is not one this version wrote: any word out of
// place, missing or left over refuses the whole text. Whether the game it holds could have been
// played is the board's to judge (CoinBoard::Restore).
std::optional<SavedGame> Read(std::string_view text);

}  // namespace quindle::saved
