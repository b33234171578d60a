// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "tests/support/BoardFixture.h"
#include "tests/support/BoardInvariants.h"

namespace quindle::testing {
namespace {

// Plays a game through its three weighings and checks what a click on a coin does once guessing is
// on. Each test starts with PlayThreeWeighings, then clicks coins or chooses actions on the board
// and reads the results from the fake host, the game and the view. The host's Answer decides what
// follows a guess, so a test that depends on it sets it before the click that asks.
class GuessingTest : public BoardFixture {
  protected:
    // The odd coin is dealt light. With coin 7 odd, as in these tests, it lies on neither pan and
    // all three weighings balance. The messages are cleared last, so a test sees just those its
    // own guesses cause.
    void PlayThreeWeighings(CoinIndex odd) {
        Deal(odd, false);
        WeighAndSettle({1}, {2});
        WeighAndSettle({3}, {4});
        WeighAndSettle({5}, {6});
        ASSERT_EQ(game().Action, ClickAction::Guess);
        host.Messages.clear();
    }
};

TEST_F(GuessingTest, TheRightCoinIsCongratulatedThenPlayAgainIsOffered) {
    PlayThreeWeighings(7);
    board.CoinClick(7);
    EXPECT_EQ(host.Messages,
              (std::vector<Message>{{"Congratulations, you found the odd coin!", "Coin 7"}}));
    EXPECT_EQ(host.PlayAgainShown, 1);
}

TEST_F(GuessingTest, AWrongCoinIsNamedInPlainForm) {
    PlayThreeWeighings(7);
    board.CoinClick(12);
    EXPECT_EQ(host.Messages, (std::vector<Message>{{"Sorry, coin number 12 is not the odd coin.",
                                                    "Better luck next time."}}));
    EXPECT_EQ(host.PlayAgainShown, 1);
}

TEST_F(GuessingTest, ClosingPlayAgainLeavesGuessingWithNoButtonBelowTheScale) {
    PlayThreeWeighings(7);
    host.Answer = PlayAgainAnswer::Closed;
    board.CoinClick(3);
    EXPECT_FALSE(view().GuessShown);
    EXPECT_FALSE(view().WeighShown);
    EXPECT_FALSE(view().ResetScaleShown);
    // The second guess is accepted although the first was wrong, and its title, Coin 7, is the one
    // a right guess gets. Closed is still the answer, so the question comes up twice in all.
    board.CoinClick(7);
    EXPECT_EQ(host.Messages.size(), 2u);
    EXPECT_EQ(host.Messages.back().Title, "Coin 7");
    EXPECT_EQ(host.PlayAgainShown, 2);
    EXPECT_EQ(BrokenInvariant(board), "");
}

TEST_F(GuessingTest, TheGuessButtonBringsGuessingBackOnlyWhileItIsShown) {
    PlayThreeWeighings(7);
    board.ChooseAction(ClickAction::Left);
    board.ChooseAction(ClickAction::Guess);
    EXPECT_EQ(game().Action, ClickAction::Guess);
    EXPECT_EQ(view().Directions, "Click on the coin you think is the odd one");
    EXPECT_EQ(view().LeftButton.Caption, "Left");

    // This guess takes the Guess button away, so choosing Guess afterwards must leave the action
    // at Left.
    board.CoinClick(7);
    board.ChooseAction(ClickAction::Left);
    board.ChooseAction(ClickAction::Guess);
    EXPECT_EQ(game().Action, ClickAction::Left);
    EXPECT_EQ(host.PlayAgainShown, 1);
}

// Only No ends the program; the board deals nothing then, and Closed neither deals nor ends.
TEST_F(GuessingTest, NoEndsTheProgramAndDealsNothing) {
    PlayThreeWeighings(7);
    host.Answer = PlayAgainAnswer::Closed;
    board.CoinClick(7);
    EXPECT_FALSE(host.Ended);
    host.Answer = PlayAgainAnswer::No;
    // A different deal is made ready so that an unwanted one would show: coin 7 would no longer
    // weigh 0 and the weighings would no longer be 3.
    source.Deal(4, true);
    board.CoinClick(7);
    EXPECT_TRUE(host.Ended);
    EXPECT_EQ(host.PlayAgainShown, 2);
    EXPECT_EQ(game().Weight(7), 0);
    EXPECT_EQ(game().Weighings, 3);
    EXPECT_EQ(game().Guessed, 7);
}

TEST_F(GuessingTest, YesDealsAFreshGame) {
    PlayThreeWeighings(7);
    // Coin 2 is painted so that the new deal has a colour to undo, and Guess is then chosen again
    // because a click on a coin would otherwise paint it.
    board.ChooseAction(ClickAction::Red);
    board.CoinClick(2);
    board.ChooseAction(ClickAction::Guess);
    host.Answer = PlayAgainAnswer::Yes;
    source.Deal(4, true);
    board.CoinClick(7);
    EXPECT_FALSE(host.Ended);
    EXPECT_EQ(game().Weight(4), 2);
    EXPECT_EQ(game().Weighings, 0);
    EXPECT_EQ(game().Action, ClickAction::None);
    EXPECT_EQ(view().Coin(2).Fill, Colour::Yellow);
    EXPECT_TRUE(view().WeighShown);
    EXPECT_FALSE(view().GuessShown);
    EXPECT_FALSE(view().ResetScaleShown);
    for (int p = 0; p < 3; ++p) {
        EXPECT_TRUE(view().Results(p).Lines().empty());
        EXPECT_EQ(view().Results(p).Background, Colour::ButtonFace);
    }
    EXPECT_EQ(BrokenInvariant(board), "");
}

}  // namespace
}  // namespace quindle::testing
