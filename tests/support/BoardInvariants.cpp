// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#include "tests/support/BoardInvariants.h"

#include <cmath>

#include "board/Layout.h"

namespace quindle::testing {

namespace {

// Tests a board against the rules that hold throughout play and returns a sentence for the first
// one broken, or an empty string. BrokenInvariant gathers the results of the helpers, which cover
// the pans' stacks, the coins' places, the scale, the odd coin and the count of weighings. They
// only read the board. It must have been dealt, since a coin with no side is itself reported, but
// it may be in the middle of a tilt.
std::string Coin(CoinIndex i) {
    return "coin " + std::to_string(i) + ": ";
}

// The coins on a pan must fill levels 1 to count with no gap and no sharing. Each level must be in
// range and new, and the number of coins must equal the count. With a count of 3, levels 1, 2, 2
// fail at the repeat, and levels 1, 2 fail at the final comparison.
std::string CheckStack(const CoinBoard& board, CoinSide pan, int count) {
    const GameState& game = board.Game();
    if (count < 0 || count > PanCapacity) {
        return "pan count " + std::to_string(count) + " outside 0..6";
    }
    int levelsSeen = 0;  // one bit a level
    int coinsOnPan = 0;
    for (CoinIndex i = FirstCoin; i <= LastCoin; ++i) {
        if (game.Side(i) != pan) {
            continue;
        }
        ++coinsOnPan;
        const int level = game.StackPos(i);
        // The range is tested before the shift, so level is a valid bit number when it is used.
        if (level < 1 || level > count || (levelsSeen & (1 << level)) != 0) {
            return Coin(i) + "stack level " + std::to_string(level) + " is out of place";
        }
        levelsSeen |= 1 << level;
    }
    if (coinsOnPan != count) {
        return "pan count " + std::to_string(count) + " but " + std::to_string(coinsOnPan) +
               " coins on it";
    }
    return {};
}

std::string CheckCoinPlaces(const CoinBoard& board) {
    const GameState& game = board.Game();
    const BoardView& view = board.View();
    // The left pan alone decides this; CheckScale makes sure that the right one mirrors it.
    const bool level = view.LeftPanTop == game.BaseTop;
    for (CoinIndex i = FirstCoin; i <= LastCoin; ++i) {
        const CoinView& coin = view.Coin(i);
        const CoinSide side = game.Side(i);
        if (side == CoinSide::Unset) {
            return Coin(i) + "has no side after a deal";
        }
        if (side == CoinSide::Off) {
            // A coin in the tray has no stack level and no motion, and it lies exactly at its home
            // place.
            if (game.StackPos(i) != 0 || game.Motion(i) != CoinMotion::None ||
                coin.Left != game.HomeLeft(i) || coin.Top != game.HomeTop(i)) {
                return Coin(i) + "is off but not resting at home";
            }
        } else if (level) {
            const layout::Rect pan = side == CoinSide::Left ? layout::LeftPan : layout::RightPan;
            // Centres the coin on the pan by its own width. By default nearbyint rounds halves to
            // the even number, so 837.5 would give 838 and 840.5 would give 840.
            const double column =
                std::nearbyint(pan.Left + pan.Width / 2.0 - layout::CoinOval(i).Width / 2.0);
            if (coin.Top != game.StackTop(game.StackPos(i)) || coin.Left != column) {
                return Coin(i) + "is not at its level on the level pan";
            }
        }
    }
    return {};
}

std::string CheckScale(const CoinBoard& board) {
    const GameState& game = board.Game();
    const BoardView& view = board.View();
    const float offset = view.LeftPanTop - game.BaseTop;
    // The pan moves in steps of 20 up to 100 either way. From a base of 4200, 4300 and 4140 pass,
    // while 4210 is off the step and 4320 is too far.
    if (std::fabs(offset) > 100 || std::fmod(offset, 20.0f) != 0) {
        return "left pan " + std::to_string(offset) + " twips from level";
    }
    // What one pan sinks the other rises, so the sum stays fixed: 4300 + 4100 is twice 4200.
    if (view.LeftPanTop + view.RightPanTop != 2.0f * game.BaseTop) {
        return "the pans are not mirrored";
    }
    return {};
}

// An ordinary coin weighs 1 and the odd one 0 or 2. Exactly one coin may differ, so none at all is
// reported as well as two.
std::string CheckOddCoin(const GameState& game) {
    int odd = 0;
    for (CoinIndex i = FirstCoin; i <= LastCoin; ++i) {
        const int weight = game.Weight(i);
        if (weight != 1) {
            ++odd;
            if (weight != 0 && weight != 2) {
                return Coin(i) + "weighs " + std::to_string(weight);
            }
        }
    }
    return odd == 1 ? std::string{} : std::to_string(odd) + " odd coins";
}

std::string CheckWeighings(const CoinBoard& board) {
    const GameState& game = board.Game();
    const BoardView& view = board.View();
    if (game.Weighings < 0 || game.Weighings > WeighingsPerGame) {
        return "weighings " + std::to_string(game.Weighings);
    }
    // Adds the flags as 0 or 1. A sum of 0 is allowed, as when the game is over.
    const int shown = view.WeighShown + view.ResetScaleShown + view.GuessShown;
    if (shown > 1) {
        return "more than one button shown below the scale";
    }
    if (game.Weighings == WeighingsPerGame && (view.WeighShown || game.TiltRunning)) {
        return "a fourth weighing is possible";
    }
    for (int p = 0; p < WeighingsPerGame; ++p) {
        const ResultsPanel& panel = view.Results(p);
        const bool recorded = p < game.Weighings;
        // Works both ways: a panel is cyan and has text exactly when its weighing has been made.
        // After two weighings, panels 0 and 1 must be filled and panel 2 must be neither cyan nor
        // written on.
        if (recorded != (panel.Background == Colour::Cyan) || recorded == panel.Lines().empty()) {
            return "panel " + std::to_string(p) + " disagrees with the weighing count";
        }
    }
    return {};
}

}  // namespace

std::string BrokenInvariant(const CoinBoard& board) {
    const GameState& game = board.Game();
    // All the checks run before the loop starts, and the list's order decides which broken rule is
    // reported.
    for (const std::string& broken :
         {CheckStack(board, CoinSide::Left, game.LeftCount),
          CheckStack(board, CoinSide::Right, game.RightCount), CheckCoinPlaces(board),
          CheckScale(board), CheckOddCoin(game), CheckWeighings(board)}) {
        if (!broken.empty()) {
            return broken;
        }
    }
    return {};
}

}  // namespace quindle::testing
