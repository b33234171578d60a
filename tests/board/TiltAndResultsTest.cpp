// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "tests/support/BoardFixture.h"
#include "tests/support/BoardInvariants.h"

namespace quindle::testing {
namespace {

using TiltAndResultsTest = BoardFixture;

// Empty lines are kept as empty strings, so the position of the verdict is checked along with its
// words.
std::vector<std::string> PanelText(const ResultsPanel& panel) {
    std::vector<std::string> text;
    for (std::size_t line = 0; line < panel.Lines().size(); ++line) {
        text.push_back(panel.LineText(line));
    }
    return text;
}

// Columns count from 1, so 19 spaces bring the next character to column 20, where the right list
// starts.
const std::string Col20 = std::string(19, ' ');

TEST_F(TiltAndResultsTest, HeavierLeftPrintsTheRisenRightListAboveTheLeftList) {
    Deal(3, true);
    WeighAndSettle({1, 2, 3, 4}, {5, 6, 7, 8});
    const ResultsPanel& panel = view().Results(0);
    EXPECT_EQ(panel.Background, Colour::Cyan);
    EXPECT_EQ(PanelText(panel),
              (std::vector<std::string>{Col20 + " 5,  6,  7,  8", " 1,  2,  3,  4", "",
                                        "the left side is heavier"}));
    EXPECT_EQ(panel.Lines()[0].front().Column, 20);
    // Coin 4 is at level 4, 4200 - 1200 = 3000 on a level pan, and goes down 100 with the heavier
    // side. Coin 5, at the bottom of the right stack, rises from 3900 by as much.
    EXPECT_EQ(view().Coin(4).Top, 3000 + 100);
    EXPECT_EQ(view().Coin(5).Top, 3900 - 100);
    EXPECT_EQ(view().RightPanTop, 4100);
    EXPECT_EQ(game().LeftNow, "");
    EXPECT_EQ(game().RightNow, "");
}

// The record ends what the player was doing: an action chosen while the pans moved goes with
// its directions, so the next click on a coin does nothing unasked.
TEST_F(TiltAndResultsTest, RecordingAResultClearsAnActionChosenMidTilt) {
    Deal(3, true);
    Lay({1, 2, 3, 4}, {5, 6, 7, 8});
    board.Weigh();
    // The timer must still be running, or the action below would be chosen after the record and
    // the test would show nothing about a tilt under way.
    ASSERT_TRUE(host.TimerOn);
    board.ChooseAction(ClickAction::Red);
    ASSERT_EQ(view().Directions, "Click on a coin to make it red");
    RunTilt();
    EXPECT_EQ(game().Action, ClickAction::None);
    EXPECT_EQ(view().Directions, "");
    // The fill is noted after the tilt and also compared with red below; if the coin were red
    // already, an unwanted click could not be seen.
    const Colour before = view().Coin(9).Fill;
    board.CoinClick(9);
    EXPECT_EQ(view().Coin(9).Fill, before);
    EXPECT_NE(before, Colour::Red);
}

TEST_F(TiltAndResultsTest, LighterLeftPrintsTheLeftListAboveTheRightList) {
    Deal(9, true);
    WeighAndSettle({1, 2}, {9, 10});
    EXPECT_EQ(PanelText(view().Results(0)),
              (std::vector<std::string>{" 1,  2", Col20 + " 9,  10", "",
                                        std::string(12, ' ') + "the right side is heavier"}));
}

// The left list is 10 characters long and 9 spaces follow, so the right list starts at column 20.
// The pans did not move, so there is nothing to reset and Weigh stays on offer.
TEST_F(TiltAndResultsTest, ABalancePrintsBothListsOnOneLineAndKeepsWeighShown) {
    Deal(12, true);
    WeighAndSettle({1, 2, 3}, {4, 5, 6});
    EXPECT_EQ(PanelText(view().Results(0)),
              (std::vector<std::string>{" 1,  2,  3" + std::string(9, ' ') + " 4,  5,  6", "", "",
                                        std::string(7, ' ') + "the two sides balance"}));
    EXPECT_EQ(view().Results(0).Background, Colour::Cyan);
    EXPECT_TRUE(view().WeighShown);
    EXPECT_FALSE(view().ResetScaleShown);
}

// Two of the coins 10-12 in a five-coin list make it 21 characters long.
TEST_F(TiltAndResultsTest, ABalanceWhoseLeftListPassesColumnNineteenWrapsTheRightList) {
    Deal(7, true);
    WeighAndSettle({1, 2, 10, 11, 12}, {3, 4, 5, 6, 8});
    const ResultsPanel& panel = view().Results(0);
    // One line more than a balance usually takes: the left list runs past column 19, so the right
    // list moves to a line of its own, still at column 20, ahead of the two empty lines and the
    // verdict.
    ASSERT_EQ(panel.Lines().size(), 5u);
    EXPECT_EQ(panel.LineText(0), " 1,  2,  10,  11,  12");
    EXPECT_EQ(panel.Lines()[1], (PrintedLine{{20, " 3,  4,  5,  6,  8"}}));
    EXPECT_EQ(panel.LineText(4), std::string(7, ' ') + "the two sides balance");
}

TEST_F(TiltAndResultsTest, TheThirdWeighingTurnsTheGameToGuessing) {
    Deal(1, true);
    WeighAndSettle({2}, {3});
    WeighAndSettle({4}, {5});
    EXPECT_TRUE(view().WeighShown);
    // The first two weighings balance, so this is the one that tips the pans. They stay tipped,
    // the left at 4300, but neither Weigh nor Reset Scale is offered because the game has turned
    // to the guess.
    WeighAndSettle({1}, {6});
    EXPECT_EQ(game().Weighings, 3);
    EXPECT_EQ(game().Action, ClickAction::Guess);
    EXPECT_EQ(view().Directions, "Click on the coin you think is the odd one");
    EXPECT_TRUE(view().GuessShown);
    EXPECT_FALSE(view().WeighShown);
    EXPECT_FALSE(view().ResetScaleShown);
    EXPECT_EQ(view().LeftPanTop, 4300);
    for (int p = 0; p < 3; ++p) {
        EXPECT_EQ(view().Results(p).Background, Colour::Cyan);
    }
    EXPECT_EQ(BrokenInvariant(board), "");
}

TEST_F(TiltAndResultsTest, AllOffScaleAfterTheThirdWeighingOpensNoFourth) {
    Deal(1, true);
    WeighAndSettle({2}, {3});
    WeighAndSettle({4}, {5});
    WeighAndSettle({7}, {6});
    ASSERT_EQ(game().Weighings, 3);

    // Clearing the scale brings Weigh back earlier in a game, but not once three weighings are
    // used up. Coin 1 is heavy and lies on the left below, so pans still at 4200 prove that the
    // Weigh call did nothing.
    board.AllOffScale();
    Lay({1}, {2});
    board.Weigh();
    RunTilt();

    EXPECT_FALSE(view().WeighShown);
    EXPECT_TRUE(view().GuessShown);
    EXPECT_EQ(game().Weighings, 3);
    EXPECT_EQ(view().LeftPanTop, 4200);
    EXPECT_TRUE(host.Messages.empty());
    EXPECT_EQ(BrokenInvariant(board), "");
}

TEST_F(TiltAndResultsTest, ACoinPutOnAPanMidTiltSitsWhereThePanWasAndStaysThere) {
    Deal(1, true);
    Lay({1}, {2});
    board.Weigh();
    // Two steps bring the left pan from 4200 to 4240. Coin 5 is put on at level 2, so its top is
    // 4240 - 600 = 3640.
    board.TiltStep();
    board.TiltStep();
    Put(ClickAction::Left, {5});
    EXPECT_EQ(view().Coin(5).Top, 4240 - 600);
    RunTilt();
    EXPECT_EQ(view().Coin(5).Top, 4240 - 600);
    EXPECT_EQ(game().Weighings, 1);
    // The remaining steps leave the late coin where it was put; levelling the scale places the
    // stack anew, which brings it to 4200 - 600 = 3600.
    board.ResetScale();
    EXPECT_EQ(view().Coin(5).Top, 3600);
    EXPECT_EQ(BrokenInvariant(board), "");
}

}  // namespace
}  // namespace quindle::testing
