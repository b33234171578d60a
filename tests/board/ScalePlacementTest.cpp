// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "tests/support/BoardFixture.h"
#include "tests/support/BoardInvariants.h"

namespace quindle::testing {
namespace {

using ScalePlacementTest = BoardFixture;

// Tops grow downward and stack levels are 300 apart, so on a level pan at 4200 the coin at level n
// has its top at 4200 - 300n: 3900, 3600 and 3300 for the first three. Coins stack in the order
// they are put on.
TEST_F(ScalePlacementTest, CoinsStackUpwardAndCloseUpWhenALowerCoinLeaves) {
    Put(ClickAction::Left, {1, 2, 3});
    EXPECT_EQ(view().Coin(1).Top, 3900);
    EXPECT_EQ(view().Coin(2).Top, 3600);
    EXPECT_EQ(view().Coin(3).Top, 3300);
    EXPECT_EQ(game().StackPos(3), 3);
    EXPECT_EQ(game().LeftCount, 3);

    // Coin 1 leaves from the bottom, so coins 2 and 3 both sink one level, which adds 300 to their
    // tops. StackPos, Top and LeftCount have to change together, or the picture and the game would
    // disagree about the stack.
    Put(ClickAction::Off, {1});
    EXPECT_EQ(game().Side(1), CoinSide::Off);
    EXPECT_EQ(view().Coin(1).Left, 960);
    EXPECT_EQ(view().Coin(1).Top, 480);
    EXPECT_EQ(view().Coin(2).Top, 3900);
    EXPECT_EQ(view().Coin(3).Top, 3600);
    EXPECT_EQ(game().StackPos(2), 1);
    EXPECT_EQ(game().StackPos(3), 2);
    EXPECT_EQ(game().LeftCount, 2);
    EXPECT_EQ(BrokenInvariant(board), "");
}

TEST_F(ScalePlacementTest, RemovingTheTopCoinMovesNoOtherCoin) {
    Put(ClickAction::Right, {4, 5, 6});
    Put(ClickAction::Off, {6});
    EXPECT_EQ(view().Coin(4).Top, 3900);
    EXPECT_EQ(view().Coin(5).Top, 3600);
    EXPECT_EQ(game().RightCount, 2);
    EXPECT_EQ(BrokenInvariant(board), "");
}

// The left edge depends on the coin as well as the pan: coin 9 stands 2 units further right than
// coins 8 and 10 do. The pans are 2400 apart, so coin 9 goes from 3240 on the right to 840 on the
// left.
TEST_F(ScalePlacementTest, CoinsStandCentredOnThePanByTheirOval) {
    Put(ClickAction::Left, {8, 9});
    Put(ClickAction::Right, {10, 11});
    Put(ClickAction::Right, {9});
    EXPECT_EQ(view().Coin(8).Left, 838);
    EXPECT_EQ(view().Coin(10).Left, 3238);
    EXPECT_EQ(view().Coin(9).Left, 3240);
    Put(ClickAction::Left, {9});
    EXPECT_EQ(view().Coin(9).Left, 840);
}

class SeventhCoinTest : public BoardFixture, public ::testing::WithParamInterface<ClickAction> {};

TEST_P(SeventhCoinTest, IsRefusedAndChangesNothing) {
    Put(GetParam(), {1, 2, 3, 4, 5, 6});
    // Six coins must go on without complaint, so that the message checked later can come only from
    // the seventh click.
    ASSERT_TRUE(host.Messages.empty());
    const CoinSide pan = GetParam() == ClickAction::Left ? CoinSide::Left : CoinSide::Right;
    for (CoinIndex i = 1; i <= 6; ++i) {
        EXPECT_EQ(game().Side(i), pan);
    }
    // The sixth coin is the highest a full pan holds: 6 levels of 300 put its top at 2400.
    EXPECT_EQ(view().Coin(6).Top, 4200 - 1800);

    // Put leaves its action chosen, so this bare click asks for the pan that is already full.
    board.CoinClick(7);

    EXPECT_EQ(host.Messages, (std::vector<Message>{{"No more than 6 on a side please", "Sorry"}}));
    EXPECT_EQ(game().Side(7), CoinSide::Off);
    // A refused coin keeps its place in the tray as well as its side.
    EXPECT_EQ(view().Coin(7).Top, 840);
    EXPECT_EQ(pan == CoinSide::Left ? game().LeftCount : game().RightCount, 6);
    EXPECT_EQ(BrokenInvariant(board), "");
}

INSTANTIATE_TEST_SUITE_P(EitherPan, SeventhCoinTest,
                         ::testing::Values(ClickAction::Left, ClickAction::Right),
                         [](const auto& info) {
                             // The suffix makes a failing run name its pan. Test names must be
                             // unique within the suite and hold only letters, digits and
                             // underscores.
                             return info.param == ClickAction::Left ? "Left" : "Right";
                         });

// Coin 2 is taken from the middle of the right stack with no stop in the tray. It lands above coin
// 4 at level 2, while coin 3 closes the gap it left, going from level 3 to level 2, so both end
// with a top of 3600.
TEST_F(ScalePlacementTest, ACoinMovesStraightFromOnePanToTheTopOfTheOther) {
    Put(ClickAction::Right, {1, 2, 3});
    Put(ClickAction::Left, {4});
    Put(ClickAction::Left, {2});
    EXPECT_EQ(game().Side(2), CoinSide::Left);
    EXPECT_EQ(game().StackPos(2), 2);
    EXPECT_EQ(view().Coin(2).Top, 3600);
    EXPECT_EQ(view().Coin(2).Left, 838);
    EXPECT_EQ(game().RightCount, 2);
    EXPECT_EQ(game().StackPos(3), 2);
    EXPECT_EQ(view().Coin(3).Top, 3600);
    EXPECT_EQ(BrokenInvariant(board), "");
}

TEST_F(ScalePlacementTest, ResetScaleOnALevelScaleDoesNothing) {
    Put(ClickAction::Left, {1});
    // Nothing has tipped, so the call must leave the chosen action alone too: its directions and
    // the bold button are still there afterwards.
    board.ResetScale();
    EXPECT_EQ(view().Directions, "Click on a coin to place it on the left side of the scale");
    EXPECT_TRUE(view().LeftButton.Bold);
    EXPECT_EQ(view().Coin(1).Top, 3900);
}

TEST_F(ScalePlacementTest, AllOffScaleSendsEveryCoinHomeAndLevelsTheScale) {
    Deal(1, true);
    Lay({1, 2}, {3, 4});
    board.Weigh();
    RunTilt();
    // The scale has to be tipped first, or the checks for level pans below would pass without
    // AllOffScale doing anything.
    ASSERT_TRUE(view().ResetScaleShown);
    // This puts a coin on after the weighing and leaves an action chosen, so that AllOffScale has
    // both a late coin and a pending action to clear.
    Put(ClickAction::Right, {5});
    // The count is read here because earlier steps may have moved the focus; the check below wants
    // exactly one more.
    const int focused = host.ResultsFocused;

    board.AllOffScale();

    for (CoinIndex i = FirstCoin; i <= LastCoin; ++i) {
        EXPECT_EQ(game().Side(i), CoinSide::Off) << "coin " << i;
    }
    EXPECT_EQ(view().LeftPanTop, 4200);
    EXPECT_EQ(view().RightPanTop, 4200);
    EXPECT_TRUE(view().WeighShown);
    EXPECT_FALSE(view().ResetScaleShown);
    EXPECT_EQ(view().Directions, "");
    EXPECT_EQ(game().Action, ClickAction::None);
    EXPECT_EQ(view().RightButton.Caption, "Right");
    EXPECT_EQ(host.ResultsFocused, focused + 1);
    EXPECT_EQ(BrokenInvariant(board), "");
}

// Result is told from the left side: heavy coin 5 lies on the right, so the left is Lighter and
// its pan rises from 4200 to 4100.
TEST_F(ScalePlacementTest, ResetScaleLevelsTippedPansAndTheirStacks) {
    Deal(5, true);
    Lay({1, 2, 3}, {4, 5, 6});
    board.Weigh();
    RunTilt();
    ASSERT_EQ(view().LeftPanTop, 4100);
    ASSERT_EQ(game().Result, WeighResult::Lighter);
    Put(ClickAction::Left, {7});
    // Coin 7 is the fourth on the raised pan, so its top is 4100 - 4 * 300 = 2900. Levelling the
    // pan must bring it down by the same 100, to 3000.
    EXPECT_EQ(view().Coin(7).Top, 4100 - 1200);

    board.ResetScale();

    EXPECT_EQ(view().LeftPanTop, 4200);
    EXPECT_EQ(view().RightPanTop, 4200);
    EXPECT_EQ(view().Coin(1).Top, 3900);
    EXPECT_EQ(view().Coin(7).Top, 3000);
    EXPECT_EQ(view().Coin(6).Top, 3300);
    EXPECT_TRUE(view().WeighShown);
    EXPECT_FALSE(view().ResetScaleShown);
    EXPECT_EQ(view().LeftButton.Caption, "Left");
    // Levelling also drops the outcome, though the coins stay on their pans, so the same load can
    // be weighed afresh.
    EXPECT_EQ(game().Result, WeighResult::NotWeighed);
    EXPECT_EQ(BrokenInvariant(board), "");
}

}  // namespace
}  // namespace quindle::testing
