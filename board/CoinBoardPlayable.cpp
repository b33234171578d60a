// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
// Whether a kept game could have been played: the board's judgement of a game it is asked to
// deal back (CoinBoard::Restore). The text it came in is SavedGameText.cpp's to read.
#include "board/CoinBoard.h"
#include "board/Layout.h"
#include "board/Possibilities.h"

namespace quindle {

namespace {

using saved::SavedCoin;

bool InsideTheWindow(const SavedCoin& coin) {
    return coin.Left >= 0 && coin.Left + layout::CoinBoxWidth <= layout::ClientNeedsWidth &&
           coin.Top >= 0 && coin.Top + layout::CoinBoxHeight <= layout::ClientNeedsHeight;
}

// As many coins on each pan as the game accepts; that none is on both, WeighingsPlayable checks
// of every weighing.
bool AcceptedPans(const RecordedWeighing& pans) {
    return CoinBoard::AcceptsWeighing(CountOf(pans.Left), CountOf(pans.Right));
}

}  // namespace

// A kept game is dealt back only if the game could have come to it: nothing a player could
// not have done, nothing the board itself would never have drawn.
bool CoinBoard::Playable(const saved::SavedGame& saved) const {
    return CoinsPlayable(saved) && WeighingsPlayable(saved) && TiltPlayable(saved);
}

// Every coin at home in the tray or on a pan's column, each pan's coins stacked from level 1
// with no gap and no two at a level; on a level scale, each at its level's height.
bool CoinBoard::CoinsPlayable(const saved::SavedGame& saved) const {
    std::array<int, 4> count{};
    std::array<int, 4> levels{};  // one bit a level
    for (CoinIndex i = FirstCoin; i <= LastCoin; ++i) {
        const SavedCoin& coin = saved.Coins(i);
        const auto side = static_cast<std::size_t>(coin.Side);
        if (coin.Side == CoinSide::Off) {
            if (coin.Level != 0 || coin.Motion != CoinMotion::None ||
                coin.Left != game_.HomeLeft(i) || coin.Top != game_.HomeTop(i)) {
                return false;
            }
            continue;
        }
        if (coin.Level < 1 || (levels.at(side) & (1 << coin.Level)) != 0 ||
            coin.Left != PanColumn(coin.Side, i) || !InsideTheWindow(coin)) {
            return false;
        }
        levels.at(side) |= 1 << coin.Level;
        ++count.at(side);
    }
    for (CoinSide pan : {CoinSide::Left, CoinSide::Right}) {
        const auto side = static_cast<std::size_t>(pan);
        if (levels.at(side) != (1 << (count.at(side) + 1)) - 2) {
            return false;
        }
    }
    const int offset = saved.LeftPanTop - game_.BaseTop;
    if (offset < -TiltTwips || offset > TiltTwips || offset % TickTwips != 0) {
        return false;
    }
    for (CoinIndex i = FirstCoin; i <= LastCoin && offset == 0; ++i) {
        const SavedCoin& coin = saved.Coins(i);
        if (coin.Side != CoinSide::Off && coin.Top != game_.StackTop(coin.Level)) {
            return false;
        }
    }
    return true;
}

// Each recorded weighing one the game accepts, come out as the odd coin makes it; the next one's
// pans as they were weighed; no weighing past the third. Until the third, Weigh Coins or Reset
// Scale is shown below the scale; after it, GUESS until the guess is made.
bool CoinBoard::WeighingsPlayable(const saved::SavedGame& saved) const {
    for (int k = 0; k < WeighingsPerGame; ++k) {
        const RecordedWeighing& weighing = saved.Recorded(k);
        if (((weighing.Left | weighing.Right) & ~AllCoins) != 0 ||
            (weighing.Left & weighing.Right) != 0) {
            return false;
        }
        const bool sound = k < saved.Weighings
                               ? AcceptedPans(weighing) &&
                                     weighing.Result == OutcomeFor(weighing.Left, weighing.Right,
                                                                   saved.OddCoin, saved.Heavy)
                           : k == saved.Weighings ? weighing.Result == WeighResult::NotWeighed
                                                  : weighing == RecordedWeighing{};
        if (!sound) {
            return false;
        }
    }
    if (saved.Weighings < WeighingsPerGame) {
        const RecordedWeighing& next = saved.Recorded(saved.Weighings);
        return saved.WeighShown != saved.ResetScaleShown && !saved.GuessShown &&
               saved.Guessed == 0 && saved.Action != ClickAction::Guess &&
               (!saved.ListsNow || next.Left != 0 || next.Right != 0);
    }
    return !saved.WeighShown && !saved.ResetScaleShown && !saved.ListsNow &&
           saved.GuessShown == (saved.Guessed == 0);
}

// A tilt under way is one the weighing in hand makes, going the way the odd coin sends it and
// not yet at its end. A scale at rest is level, or tipped all the way as the last weighing
// recorded tipped it, with Weigh Coins hidden until it is reset: a pan stopped halfway would
// tip from there at the next weighing, and the game it made could not be dealt back.
bool CoinBoard::TiltPlayable(const saved::SavedGame& saved) const {
    const int target = saved.Tilt == TiltDirection::Down ? TiltTwips : -TiltTwips;
    if (saved.TargetTop != 0 && saved.TargetTop != game_.BaseTop + TiltTwips &&
        saved.TargetTop != game_.BaseTop - TiltTwips) {
        return false;
    }
    const int offset = saved.LeftPanTop - game_.BaseTop;
    if (!saved.TiltRunning) {
        if (offset == 0) {
            return true;
        }
        const WeighResult last = saved.Weighings > 0 ? saved.Recorded(saved.Weighings - 1).Result
                                                     : WeighResult::NotWeighed;
        return !saved.WeighShown && ((last == WeighResult::Heavier && offset == TiltTwips) ||
                                     (last == WeighResult::Lighter && offset == -TiltTwips));
    }
    if (saved.Weighings == WeighingsPerGame || !saved.ListsNow ||
        saved.TargetTop != game_.BaseTop + target) {
        return false;
    }
    const RecordedWeighing& weighing = saved.Recorded(saved.Weighings);
    const WeighResult result =
        OutcomeFor(weighing.Left, weighing.Right, saved.OddCoin, saved.Heavy);
    const bool tipping = saved.Tilt == TiltDirection::Down ? result == WeighResult::Heavier
                                                           : result == WeighResult::Lighter;
    return AcceptedPans(weighing) && saved.Result == result && tipping && offset * target >= 0 &&
           offset != target;
}

}  // namespace quindle
