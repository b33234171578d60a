// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <vector>

#include "board/analysis/WeighingAnalysis.h"
#include "tests/support/BoardFixture.h"

namespace quindle::testing {
namespace {

using Pan = std::vector<CoinIndex>;

// Sets one bit for each coin, so the order of the coins is lost, a repeated coin changes nothing
// and an empty pan gives 0. This lets pans written as lists be compared with the sets in the
// analysis.
CoinSet SetOf(const Pan& coins) {
    CoinSet set = 0;
    for (CoinIndex i : coins) {
        set |= CoinBit(i);
    }
    return set;
}

// A game played on the board to a point, and what its analysis must say of each weighing, all
// worked out by hand.
struct LiteralCase {
    std::string Name;
    CoinIndex Odd;
    bool Heavy;
    // The left and right pan of each weighing, in the order played. A case needs at least one,
    // because the test reads the last.
    std::vector<std::pair<Pan, Pan>> Weighings;
    // Each weighing's rank: sure, possibilities in which the best play after it finds the coin,
    // most it can leave; and the best weighing's at the point of each.
    std::vector<Rank> Made;
    // The best is judged from where the player's own earlier weighings led, so a poor weighing
    // changes the entries after it.
    std::vector<Rank> Best;
    // What is still possible after the last weighing.
    Pan MayBeLight;
    Pan MayBeHeavy;
    // Counts possibilities, not coins: a coin that may be light or heavy counts twice, so coins 9
    // to 12 in both lists make 8.
    int Count;
    // Concerns the coin alone, not its weight. With no weighings left it means the coin is already
    // proved.
    bool Findable;
    std::string Verdict;  // the last line on the last weighing
};

// A TEST_F further down shares this class and has no parameter, so GetParam may be called only in
// the TEST_P.
class WeighingAnalysisTable : public BoardFixture,
                              public ::testing::WithParamInterface<LiteralCase> {};

// Plays the case through the board's own clicks, as a player would, then compares the analysis of
// that game with the case. The ranks are checked for each weighing, the pans and what remains
// possible only for the last.
TEST_P(WeighingAnalysisTable, SaysWhatTheWeighingsProved) {
    const LiteralCase& c = GetParam();
    Deal(c.Odd, c.Heavy);
    for (const auto& [left, right] : c.Weighings) {
        // Each weighing in a case lists its whole pans, so coins left from the one before must not
        // stay on the scale.
        board.AllOffScale();
        for (const auto& [action, coins] :
             {std::pair{ClickAction::Left, left}, std::pair{ClickAction::Right, right}}) {
            // The chosen action decides which pan the clicks after it fill, so it has to come
            // before them.
            board.ChooseAction(action);
            for (CoinIndex i : coins) {
                board.CoinClick(i);
            }
        }
        board.Weigh();
        // A weighing is not counted while its tilt is running, so each one must settle before the
        // game goes on or is analysed.
        RunTilt();
    }

    const analysis::GameAnalysis shown = analysis::Analyse({game(), view().WeighShown});

    // Stops the test on a mismatch, since the call to back() further down needs at least one
    // report.
    ASSERT_EQ(shown.Weighings.size(), c.Weighings.size());
    std::vector<Rank> made;
    std::vector<Rank> best;
    for (const analysis::WeighingReport& report : shown.Weighings) {
        made.push_back(report.Made);
        best.push_back(report.Best.Of);
    }
    EXPECT_EQ(made, c.Made);
    EXPECT_EQ(best, c.Best);
    const analysis::WeighingReport& last = shown.Weighings.back();
    EXPECT_EQ(last.Weighing.Left, SetOf(c.Weighings.back().first));
    EXPECT_EQ(last.Weighing.Right, SetOf(c.Weighings.back().second));
    EXPECT_EQ(last.After.Light, SetOf(c.MayBeLight));
    EXPECT_EQ(last.After.Heavy, SetOf(c.MayBeHeavy));
    EXPECT_EQ(last.After.Count(), c.Count);
    EXPECT_EQ(last.Findable, c.Findable);
    EXPECT_EQ(analysis::AnalysisLines(shown).back(), c.Verdict);
    EXPECT_EQ(shown.Guessed, 0) << "nothing of the end is told before the guess";
    EXPECT_TRUE(shown.Plan.empty());
}

// Three groups of four split the 24 possibilities evenly. If the first group outweighs the second,
// one of coins 1 to 4 is heavy or one of 5 to 8 is light, which is 8; a balance leaves coins 9 to
// 12 either way, also 8.
const Pan OneToFour{1, 2, 3, 4};
const Pan FiveToEight{5, 6, 7, 8};
const Pan NineToTwelve{9, 10, 11, 12};

// The middle number of a rank includes lucky guesses. In ThirdLeavesTwoCoinsOpen, coins 10, 11 and
// 12 are open before the third weighing. Coin 10 against coin 1 finds coin 10 either way, and a
// balance leaves 11 and 12, where a guess is right in 2 of 4: 4 found, at most 4 left. Coin 10
// against coin 11 also finds 4 but leaves at most 2, so it ranks as best. In the last case two
// genuine coins are weighed, yet the rank stays sure because coin 12 was already proved.
INSTANTIATE_TEST_SUITE_P(
    Literal, WeighingAnalysisTable,
    ::testing::Values(
        LiteralCase{"FourAgainstFourBalancing",
                    12,
                    true,
                    {{OneToFour, FiveToEight}},
                    {{true, 24, 8}},
                    {{true, 24, 8}},
                    NineToTwelve,
                    NineToTwelve,
                    8,
                    true,
                    "With 2 weighings left, a plan can still always find the odd coin."},
        LiteralCase{"FourAgainstFourTippingLeft",
                    3,
                    true,
                    {{OneToFour, FiveToEight}},
                    {{true, 24, 8}},
                    {{true, 24, 8}},
                    FiveToEight,
                    OneToFour,
                    8,
                    true,
                    "With 2 weighings left, a plan can still always find the odd coin."},
        LiteralCase{"OneAgainstTwoFirst",
                    12,
                    false,
                    {{{1}, {2}}},
                    {{false, 14, 20}},
                    {{true, 24, 8}},
                    {3, 4, 5, 6, 7, 8, 9, 10, 11, 12},
                    {3, 4, 5, 6, 7, 8, 9, 10, 11, 12},
                    20,
                    false,
                    "With 2 weighings left, no plan can be sure of finding the odd coin."},
        LiteralCase{"SecondAndThirdProveTheCoin",
                    1,
                    true,
                    {{OneToFour, FiveToEight}, {{1, 2, 5}, {3, 6, 9}}, {{1}, {2}}},
                    {{true, 24, 8}, {true, 8, 3}, {true, 3, 1}},
                    {{true, 24, 8}, {true, 8, 3}, {true, 3, 1}},
                    {},
                    {1},
                    1,
                    true,
                    "Coin 1 is the odd coin, and it is heavy."},
        LiteralCase{"ThirdLeavesTwoCoinsOpen",
                    12,
                    true,
                    {{OneToFour, FiveToEight}, {{9}, {1}}, {{10}, {1}}},
                    {{true, 24, 8}, {false, 6, 6}, {false, 4, 4}},
                    {{true, 24, 8}, {true, 8, 3}, {false, 4, 2}},
                    {11, 12},
                    {11, 12},
                    4,
                    false,
                    "The odd coin is not proved: no guess among coins 11 and 12 can be sure."},
        LiteralCase{"CoinProvedWithItsWeightUnknown",
                    12,
                    false,
                    {{OneToFour, FiveToEight}, {{9, 10}, {11, 1}}, {{1}, {2}}},
                    {{true, 24, 8}, {true, 8, 3}, {true, 2, 2}},
                    {{true, 24, 8}, {true, 8, 3}, {true, 2, 1}},
                    {12},
                    {12},
                    2,
                    true,
                    "Coin 12 is the odd coin. Whether it is light or heavy is not shown."}),
    ByName{});

// A second weighing that cannot be followed by a sure third, though the first left room for one.
TEST_F(WeighingAnalysisTable, APoorSecondWeighingLeavesNoSurePlan) {
    WeighAndSettle({1, 2, 3, 4}, {5, 6, 7, 8});
    // If both weighings balance, coins 10, 11 and 12 stay open, each light or heavy. One weighing
    // cannot settle that: coin 10 against coin 11, for one, cannot tell a heavy 10 from a light 11
    // when it tips.
    WeighAndSettle({9}, {1});

    const analysis::GameAnalysis shown = analysis::Analyse({game(), view().WeighShown});

    ASSERT_EQ(shown.Weighings.size(), 2U);
    // Each report keeps the answer for its own moment, so the poor second weighing does not change
    // the first.
    EXPECT_TRUE(shown.Weighings[0].Findable);
    EXPECT_FALSE(shown.Weighings[1].Findable);
    EXPECT_EQ(analysis::AnalysisLines(shown).back(),
              "With 1 weighing left, no plan can be sure of finding the odd coin.");
}

class WeighingAnalysisLines : public BoardFixture {};

// Two lines, not more: the later string pieces join into one. The tests below rely on this when
// they append to it or read on from index 2.
const std::vector<std::string> Opening{
    "At the start any of the 12 coins may be the odd coin, light or heavy: 24 possibilities.",
    "Each weighing has three outcomes: the left side is heavier, the right side is heavier, or"
    " the two sides balance. Two weighings have only 9 outcomes between them, too few to tell 24"
    " possibilities apart; three weighings have 27, just enough if each one divides what is"
    " still possible as evenly as it can.",
};

TEST_F(WeighingAnalysisLines, BeforeAnyWeighingExplainThePuzzle) {
    std::vector<std::string> expected = Opening;
    expected.push_back(
        "No coins have been weighed yet. The best first weighing leaves at most 8 possibilities,"
        " whatever it shows.");

    EXPECT_EQ(analysis::Lines(analysis::WhatTheWeighingsShow(board)), expected);
}

TEST_F(WeighingAnalysisLines, DuringATiltTheWeighingUnderWayIsNotYetCounted) {
    // The tilt is deliberately not run to its end here, which keeps the weighing under way.
    Lay({1, 2, 3, 12}, {4, 5, 6, 7});
    board.Weigh();
    ASSERT_TRUE(game().TiltRunning);

    const std::vector<std::string> lines = analysis::Lines(analysis::WhatTheWeighingsShow(board));

    EXPECT_EQ(lines[2], "");
    EXPECT_EQ(lines[3], "A weighing is under way. It is shown here once the scale comes to rest.");
    // With the two opening lines, a blank and the notice there is no room for a result, so the
    // outcome is not given away before the scale rests.
    EXPECT_EQ(lines.size(), 4U);
}

// The whole account of an ended game: the player's weighings, the verdict and the plan.
TEST_F(WeighingAnalysisLines, AfterTheGuessTellTheCoinAndAPlanThatFindsIt) {
    // A light coin 6 makes the left side heavier in the first weighing, leaving 8. Coin 5 against
    // coin 6 then tips left, which only a light 6 explains, where a balance would have left coins
    // 1 to 4, 7 and 8. Coins 7 and 1 are genuine by then, so the third weighing must balance.
    Deal(6, false);
    WeighAndSettle({1, 2, 3, 4}, {5, 6, 7, 8});
    WeighAndSettle({5}, {6});
    WeighAndSettle({7}, {1});
    // After the third weighing a click on a coin is the guess. It is wrong on purpose, so the
    // guessed coin and the odd coin appear as different numbers.
    board.CoinClick(5);

    std::vector<std::string> expected = Opening;
    // Empty strings separate the sections. The plan is traced for this deal: coins 1, 2 and 9
    // against 3, 4 and 5 balance, leaving a light 6, 7 or 8, and coin 6 against coin 7 then shows
    // the right side heavier, which proves coin 6.
    expected.insert(
        expected.end(),
        {"",
         "First Weighing: coins 1, 2, 3 and 4 against coins 5, 6, 7 and 8. The left side is "
         "heavier.",
         "This weighing could leave at most 8 of the 24 possibilities, and whatever it showed, a "
         "plan could still always find the odd coin. No weighing could have done better.",
         "Still possible: 8 of 24. The odd coin may be light and one of coins 5, 6, 7 and 8, or "
         "heavy and one of coins 1, 2, 3 and 4. Coins 9, 10, 11 and 12 are genuine.",
         "With 2 weighings left, a plan can still always find the odd coin.",
         "",
         "Second Weighing: coin 5 against coin 6. The left side is heavier.",
         "This weighing could leave at most 6 of the 8 possibilities. Not every outcome would "
         "leave a sure plan. Coins 1, 2 and 9 against coins 3, 4 and 5 would have been better "
         "(coin 9 is known to be genuine): it would split the 8 into 3, 2 and 3, and whatever it "
         "showed, a plan could still always find the odd coin.",
         "The outcome was lucky: it left 1, where another outcome would have left 6.",
         "Still possible: 1 of 24.",
         "Coin 6 is the odd coin, and it is light.",
         "",
         "Third Weighing: coin 7 against coin 1. The two sides balance.",
         "This weighing told nothing new: it could only come out one way, because every coin on "
         "the scale was already known to be genuine.",
         "Still possible: 1 of 24.",
         "Coin 6 is the odd coin, and it is light.",
         "",
         "You guessed coin 5. The odd coin was coin 6, and it was light.",
         "One plan that always finds the odd coin would have weighed, for this coin:",
         "First Weighing: coins 1, 2, 3 and 4 against coins 5, 6, 7 and 8; the left side would "
         "be heavier.",
         "Second Weighing: coins 1, 2 and 9 against coins 3, 4 and 5; the two sides would "
         "balance.",
         "Third Weighing: coin 6 against coin 7; the right side would be heavier.",
         "That would have proved that coin 6 is the odd coin, and that it is light."});

    EXPECT_EQ(analysis::Lines(analysis::WhatTheWeighingsShow(board)), expected);
}

TEST_F(WeighingAnalysisLines, ANewGameStartsTheAccountAfresh) {
    WeighAndSettle({1, 2, 3, 4}, {5, 6, 7, 8});
    WeighAndSettle({9}, {10});
    WeighAndSettle({11}, {12});
    board.CoinClick(12);

    // Makes sure there is a guess to clear; without one, the check for 0 after the new game would
    // prove nothing. The guess need not be right, so no deal is set.
    ASSERT_EQ(game().Guessed, 12);

    board.NewGame();

    const analysis::GameAnalysis shown = analysis::Analyse({game(), view().WeighShown});
    EXPECT_TRUE(shown.Weighings.empty());
    EXPECT_EQ(shown.Guessed, 0);
    EXPECT_TRUE(shown.Plan.empty());
}

}  // namespace
}  // namespace quindle::testing
