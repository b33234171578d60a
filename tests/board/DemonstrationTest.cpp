// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "board/view/Menus.h"
#include "tests/support/BoardFixture.h"
#include "tests/support/BoardInvariants.h"

namespace quindle::testing {
namespace {

using DemonstrationTest = BoardFixture;

// Rebuilds one pan's stack, bottom coin first, from the side and stack position kept for each
// coin. Positions count from 1, hence the subtraction. A position of 0 or beyond the pan's count
// makes at() throw, and a gap leaves a 0, which matches no expected stack. Pass Left or Right: any
// other side would be sized by the right pan's count.
std::vector<CoinIndex> StackOf(const GameState& game, CoinSide pan) {
    std::vector<CoinIndex> stack(
        static_cast<std::size_t>(pan == CoinSide::Left ? game.LeftCount : game.RightCount));
    for (CoinIndex i = FirstCoin; i <= LastCoin; ++i) {
        if (game.Side(i) == pan) {
            stack.at(static_cast<std::size_t>(game.StackPos(i) - 1)) = i;
        }
    }
    return stack;
}

TEST_F(DemonstrationTest, EachCommandClearsThePansAndStacksItsCoinsBottomToTop) {
    using Stacks = std::vector<CoinIndex>;
    Lay({12, 11, 7}, {10});
    board.ChooseAction(ClickAction::Blue);

    // Starts from pans that already hold coins: 11 has to change from left to right, and 12, which
    // is in none of the stacks, has to go back to the tray.
    board.StandardSecondWeighingOne();
    EXPECT_EQ(StackOf(game(), CoinSide::Left), (Stacks{1, 2, 5, 9}));
    EXPECT_EQ(StackOf(game(), CoinSide::Right), (Stacks{3, 6, 10, 11}));
    EXPECT_EQ(game().Side(12), CoinSide::Off);
    EXPECT_EQ(BrokenInvariant(board), "");

    board.StandardFirstWeighing();
    EXPECT_EQ(StackOf(game(), CoinSide::Left), (Stacks{1, 2, 3, 4}));
    EXPECT_EQ(StackOf(game(), CoinSide::Right), (Stacks{5, 6, 7, 8}));
    EXPECT_EQ(BrokenInvariant(board), "");

    board.StandardSecondWeighingTwo();
    EXPECT_EQ(StackOf(game(), CoinSide::Left), (Stacks{9}));
    EXPECT_EQ(StackOf(game(), CoinSide::Right), (Stacks{10}));
    EXPECT_EQ(view().Coin(9).Left, 840);
    EXPECT_EQ(view().Coin(9).Top, 3900);
    EXPECT_EQ(BrokenInvariant(board), "");

    // The three commands leave the chosen action and its directions as they were.
    EXPECT_EQ(game().Action, ClickAction::Blue);
    EXPECT_EQ(view().Directions, "Click on a coin to make it blue");
    EXPECT_TRUE(host.Messages.empty());
}

TEST_F(DemonstrationTest, OnTippedPansTheCoinsSitOnThePansUntilResetScale) {
    Deal(1, true);
    WeighAndSettle({1}, {2});
    ASSERT_EQ(view().LeftPanTop, 4300);

    board.StandardFirstWeighing();
    // A bottom coin's top is 300 above its pan. The left pan is at 4300, giving 4000; the right
    // pan has risen as far above 4200 as the left has sunk, to 4100, giving 3800.
    EXPECT_EQ(view().Coin(1).Top, 4000);
    EXPECT_EQ(view().Coin(5).Top, 3800);
    EXPECT_EQ(game().Weighings, 1);
    EXPECT_TRUE(view().ResetScaleShown);

    board.ResetScale();
    EXPECT_EQ(view().Coin(1).Top, 3900);
    EXPECT_EQ(view().Coin(5).Top, 3900);
    // Coin 8 is fourth on the right pan: 3900 less three coins of 300 is 3000.
    EXPECT_EQ(view().Coin(8).Top, 3000);
    EXPECT_EQ(BrokenInvariant(board), "");
}

// The menus run the board's procedures through one call: each its own, on coins laid out and a
// paint chosen beforehand. New Game alone deals afresh and forgets the paint.
TEST_F(DemonstrationTest, EachMenuProcedureRunsItsOwnOperation) {
    using Stacks = std::vector<CoinIndex>;
    const struct {
        menus::Procedure Runs;
        Stacks Left;
        Stacks Right;
        ClickAction Action;
    } cases[] = {
        {menus::Procedure::NewGame, {}, {}, ClickAction::None},
        {menus::Procedure::StandardFirstWeighing, {1, 2, 3, 4}, {5, 6, 7, 8}, ClickAction::Blue},
        {menus::Procedure::StandardSecondWeighingOne,
         {1, 2, 5, 9},
         {3, 6, 10, 11},
         ClickAction::Blue},
        {menus::Procedure::StandardSecondWeighingTwo, {9}, {10}, ClickAction::Blue},
    };
    for (const auto& c : cases) {
        // The last round's coins may still be on the pans, so they are cleared before the same
        // layout is made again.
        board.AllOffScale();
        Lay({12, 11, 7}, {10});
        board.ChooseAction(ClickAction::Blue);
        menus::Run(board, c.Runs);
        const int n = static_cast<int>(c.Runs);
        EXPECT_EQ(StackOf(game(), CoinSide::Left), c.Left) << n;
        EXPECT_EQ(StackOf(game(), CoinSide::Right), c.Right) << n;
        EXPECT_EQ(game().Action, c.Action) << n;
        EXPECT_EQ(BrokenInvariant(board), "") << n;
    }
}

}  // namespace
}  // namespace quindle::testing
