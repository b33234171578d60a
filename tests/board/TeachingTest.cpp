// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
// What the window says of a weighing, word for word: the trap on the last weighing, luck, a
// weighing that told nothing new, the best weighing named where the player's fell short, the
// outcomes of the weighing on the pans, and a good weighing when one is asked for.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "board/analysis/WeighingAnalysis.h"
#include "tests/support/BoardFixture.h"

namespace quindle::testing {
namespace {

using Pan = std::vector<CoinIndex>;

// One game told as data: the coin dealt, the weighings made, what is then laid on the pans, and
// the lines expected at the end of the account. The test plays the parts in that order.
struct TeachingCase {
    std::string Name;
    CoinIndex Odd;
    // Together with Odd this fixes each outcome, so the expected lines have to agree with it. With
    // coin 12 light, 9 and 10 against 11 and 1 balance and prove coin 12, but its weight stays
    // open until 12 against 1 shows the right side heavier.
    bool Heavy;
    // Played in order, each to rest, left pan first in each pair. A game has three weighings, so a
    // case lists at most three. Luck can be traced from them: once 1-4 against 5-8 has balanced, 8
    // possibilities are left, and 9 against 1 leaves 1 if it tips either way but 6 (coins 10, 11
    // and 12, light or heavy) if it balances. With coin 9 heavy it tips left, so the account calls
    // the outcome lucky.
    std::vector<std::pair<Pan, Pan>> Weighings;
    // Coins laid on the pans after the weighings, not weighed.
    std::pair<Pan, Pan> Laid;
    // Decides which part of the account comes last and so is compared. When true, it is the answer
    // about a good weighing; when false, it is the outcomes of the weighing on the pans or, with
    // none there to try, what the last weighing showed.
    bool HintAsked;
    // Compared word for word, counts included. "In 4 of the 6 cases" adds up the best guess after
    // each outcome: with coins 10, 11 and 12 open, 10 against 11 leaves two different coins if it
    // tips, so a guess is right in 1 case on each side, and coin 12 alone if it balances, right in
    // both its cases: 1 + 1 + 2 = 4. For 10 and 11 against 12 and 1, each tip leaves three
    // different coins and a balance is impossible, so 1 + 1 = 2.
    std::vector<std::string> LastGroup;
};

// Serves the table of cases and the plain tests after it alike. GetParam has a value only in the
// TEST_P; a TEST_F on this class may use the helpers but must not call it.
class Teaching : public BoardFixture, public ::testing::WithParamInterface<TeachingCase> {
  protected:
    // Takes both pans as one pair, as the cases store them. Being declared here, it hides any Lay
    // of the base class, so calls within these tests pass a single braced pair.
    void Lay(const std::pair<Pan, Pan>& pans) {
        // Coins of the weighing before are still on the pans, and the cases often use the same
        // coin again, even on the other side, so each laying starts from an empty scale.
        board.AllOffScale();
        for (const auto& [action, coins] : {std::pair{ClickAction::Left, pans.first},
                                            std::pair{ClickAction::Right, pans.second}}) {
            // A click does whatever action was chosen last, so the pan's action has to be chosen
            // before its coins are clicked. For an empty pan the action is chosen and no click
            // follows.
            board.ChooseAction(action);
            for (CoinIndex i : coins) {
                board.CoinClick(i);
            }
        }
    }

    // The lines after the last empty one.
    static std::vector<std::string> LastGroup(const std::vector<std::string>& lines) {
        auto from = lines.end();
        // Walks back from the end until the line before from is empty, or until the start. The
        // test against begin comes first because from - 1 may not be formed there. For "a", "",
        // "b", "c" it stops at "b" and gives "b" and "c"; with no empty line it gives all the
        // lines, and when the last line is empty it gives none.
        while (from != lines.begin() && !(from - 1)->empty()) {
            --from;
        }
        // The braces call the vector's constructor from two iterators. The result is a copy, which
        // matters because callers pass the temporary that Lines returns.
        return {from, lines.end()};
    }
};

// Plays the case on the board and compares the last group of the account. The game and the view
// are compared as well, since the analysis tries weighings in thought and must leave no trace of
// them on the board.
TEST_P(Teaching, SaysWhatHappenedWhatWouldHaveBeenBetterAndWhy) {
    const TeachingCase& c = GetParam();
    Deal(c.Odd, c.Heavy);
    for (const auto& pans : c.Weighings) {
        Lay(pans);
        board.Weigh();
        // The outcome is not known until the scale is at rest, and the next pass clears the pans,
        // so each tilt runs out before anything else is laid.
        RunTilt();
    }
    // Only the left pan is looked at, so a case that lays coins must put at least one there. With
    // nothing to lay, the coins of the last weighing stay where they are. Laying 9 and 10 against
    // 1 does go onto the pans, but uneven pans are not tried, so the expected group there is still
    // that of the first weighing.
    if (!c.Laid.first.empty()) {
        Lay(c.Laid);
    }
    // Copies are taken after all the moves and just before the analysis, so a difference found
    // below can come only from the analysis.
    const GameState before = game();
    const BoardView shown = view();

    // Lines turns the sections of the account into plain lines, with an empty line before the last
    // group; that is what LastGroup cuts at.
    EXPECT_EQ(LastGroup(analysis::Lines(analysis::WhatTheWeighingsShow(board, c.HintAsked))),
              c.LastGroup);
    EXPECT_EQ(game(), before) << "the account changes nothing in the game";
    EXPECT_EQ(view(), shown);
}

// The opening most cases share. There are 24 possibilities at the start, 12 coins each light or
// heavy, and this weighing against coins 5 to 8 leaves 8 whatever it shows: the left side heavier
// means one of 1-4 heavy or one of 5-8 light, and a balance means one of 9-12, light or heavy.
const Pan OneToFour{1, 2, 3, 4};
// Many cases deal one of coins 9 to 12 as the odd one so that this opening balances, which makes
// coins 1 to 8 genuine and free to be used against the coins still in doubt.
const Pan FiveToEight{5, 6, 7, 8};

// The trap shows how the counts arise. After two balances coins 11 and 12 are open, each light or
// heavy: 4 possibilities. Weighing 11 against 12 cannot balance, and the right side heavier leaves
// 11 light or 12 heavy, two different coins. Weighing genuine coin 1 against 11 splits the 4 into
// 1, 1 and 2: a tip proves coin 11 and its weight, and a balance leaves coin 12, light or heavy.
// Both can leave 2, so the number left does not decide which weighing is better; whether those 2
// are one coin does.
INSTANTIATE_TEST_SUITE_P(
    Weighings, Teaching,
    ::testing::Values(
        TeachingCase{
            "TheTrapOnTheLastWeighing",
            12,
            true,
            {{OneToFour, FiveToEight}, {{9}, {10}}, {{11}, {12}}},
            {},
            false,
            {"Third Weighing: coin 11 against coin 12. The right side is heavier.",
             "This weighing could leave at most 2 of the 4 possibilities. Not every outcome would "
             "prove the odd coin. Coin 1 against coin 11 would have been better (coin 1 is known "
             "to be genuine): it would split the 4 into 1, 1 and 2; its 2 are one coin, light or "
             "heavy, so whatever it showed, it would prove the odd coin.",
             "Still possible: 2 of 24. The odd coin may be light and coin 11, or heavy and coin "
             "12. Coins 1, 2, 3, 4, 5, 6, 7, 8, 9 and 10 are genuine.",
             "The odd coin is not proved: no guess among coins 11 and 12 can be sure."}},
        TeachingCase{
            "ASureWeighingLostNothingThoughAnotherSplitsMoreEvenly",
            12,
            true,
            {{OneToFour, FiveToEight}, {{9}, {10}}},
            {},
            false,
            {"Second Weighing: coin 9 against coin 10. The two sides balance.",
             "This weighing could leave at most 4 of the 8 possibilities, and whatever it showed, "
             "a plan could still always find the odd coin. No weighing could have done better at "
             "finding the coin. Coins 1 and 9 against coins 10 and 11 (coin 1 is known to be "
             "genuine) would also have split the 8 more evenly: 3, 3 and 2.",
             "Still possible: 4 of 24. The odd coin may be one of coins 11 and 12, light or heavy. "
             "Coins 1, 2, 3, 4, 5, 6, 7, 8, 9 and 10 are genuine.",
             "With 1 weighing left, a plan can still always find the odd coin."}},
        TeachingCase{
            "ALuckyOutcomeProvesTheCoin",
            9,
            true,
            {{OneToFour, FiveToEight}, {{9}, {1}}},
            {},
            false,
            {"Second Weighing: coin 9 against coin 1. The left side is heavier.",
             "This weighing could leave at most 6 of the 8 possibilities. Not every outcome would "
             "leave a sure plan. Coins 1 and 9 against coins 10 and 11 would have been better "
             "(coin 1 is known to be genuine): it would split the 8 into 3, 3 and 2, and whatever "
             "it showed, a plan could still always find the odd coin.",
             "The outcome was lucky: it left 1, where another outcome would have left 6.",
             "Still possible: 1 of 24.", "Coin 9 is the odd coin, and it is heavy."}},
        TeachingCase{
            "ALuckyOutcomeGivesASurePlanNow",
            1,
            true,
            {{{1}, {2}}},
            {},
            false,
            {"First Weighing: coin 1 against coin 2. The left side is heavier.",
             "This weighing could leave at most 20 of the 24 possibilities. Not every outcome "
             "would leave a sure plan. Coins 1, 2, 3 and 4 against coins 5, 6, 7 and 8 would have "
             "been better: it would split the 24 into 8, 8 and 8, and whatever it showed, a plan "
             "could still always find the odd coin.",
             "The outcome was lucky: it left 2, where another outcome would have left 20.",
             "Still possible: 2 of 24. The odd coin may be light and coin 2, or heavy and coin 1. "
             "Coins 3, 4, 5, 6, 7, 8, 9, 10, 11 and 12 are genuine.",
             "With 2 weighings left, a plan can now always find the odd coin."}},
        TeachingCase{
            "LuckProvesTheCoinAfterTheSurePlanWasLost",
            10,
            true,
            {{OneToFour, FiveToEight}, {{9}, {1}}, {{10}, {1}}},
            {},
            false,
            {"Third Weighing: coin 10 against coin 1. The left side is heavier.",
             "This weighing could leave at most 4 of the 6 possibilities. No weighing could make "
             "sure of the odd coin; at best, this one would find it in 4 of the 6 cases. No "
             "weighing could have done better at finding the coin. Coin 10 against coin 11 would "
             "also have split the 6 more evenly: 2, 2 and 2.",
             "The outcome was lucky: no plan could have been sure of finding the odd coin, yet "
             "this outcome proved it.",
             "Still possible: 1 of 24.", "Coin 10 is the odd coin, and it is heavy."}},
        TeachingCase{
            "TheBestChanceIsNotTheFewestPossibilities",
            6,
            true,
            {{{3, 4, 6}, {5, 7, 11}}, {{4}, {3}}, {{2, 3, 6, 8}, {4, 7, 11, 12}}},
            {},
            false,
            {"Third Weighing: coins 2, 3, 6 and 8 against coins 4, 7, 11 and 12. The left side is "
             "heavier.",
             "This weighing could leave at most 3 of the 4 possibilities. No weighing could make "
             "sure of the odd coin; at best, this one would find it in 2 of the 4 cases. Coin 5 "
             "against coin 7 would have been better: it would split the 4 into 1, 1 and 2 and "
             "find the coin in 3 of the 4 cases.",
             "Still possible: 3 of 24. The odd coin may be light and one of coins 7 and 11, or "
             "heavy and coin 6. Coins 1, 2, 3, 4, 5, 8, 9, 10 and 12 are genuine.",
             "The odd coin is not proved: no guess among coins 6, 7 and 11 can be sure."}},
        TeachingCase{
            "TheBestChanceIsAlsoTheFewestPossibilities",
            12,
            true,
            {{OneToFour, FiveToEight}, {{9}, {1}}, {{10, 11}, {12, 1}}},
            {},
            false,
            {"Third Weighing: coins 10 and 11 against coins 1 and 12. The right side is heavier.",
             "This weighing could leave at most 3 of the 6 possibilities. No weighing could make "
             "sure of the odd coin; at best, this one would find it in 2 of the 6 cases. Coin 10 "
             "against coin 11 would have been better: it would split the 6 into 2, 2 and 2 and "
             "find the coin in 4 of the 6 cases.",
             "Still possible: 3 of 24. The odd coin may be light and one of coins 10 and 11, or "
             "heavy and coin 12. Coins 1, 2, 3, 4, 5, 6, 7, 8 and 9 are genuine.",
             "The odd coin is not proved: no guess among coins 10, 11 and 12 can be sure."}},
        TeachingCase{
            "ASureWeighingOwesNothingToLuck",
            3,
            true,
            {{OneToFour, FiveToEight}, {{1, 2, 5}, {3, 6, 9}}},
            {},
            false,
            {"Second Weighing: coins 1, 2 and 5 against coins 3, 6 and 9. The right side is "
             "heavier.",
             "This weighing could leave at most 3 of the 8 possibilities, and whatever it showed, "
             "a plan could still always find the odd coin. No weighing could have done better.",
             "Still possible: 2 of 24. The odd coin may be light and coin 5, or heavy and coin 3. "
             "Coins 1, 2, 4, 6, 7, 8, 9, 10, 11 and 12 are genuine.",
             "With 1 weighing left, a plan can still always find the odd coin."}},
        TeachingCase{
            "FewerLeftIsNoLuckWhereNoPlanIsSure",
            9,
            true,
            {{OneToFour, FiveToEight}, {{1}, {2}}, {{9}, {10}}},
            {},
            false,
            {"Third Weighing: coin 9 against coin 10. The left side is heavier.",
             "This weighing could leave at most 4 of the 8 possibilities. No weighing could make "
             "sure of the odd coin; at best, this one would find it in 4 of the 8 cases. No "
             "weighing could have done better at finding the coin. Coins 1 and 9 against coins 10 "
             "and 11 (coin 1 is known to be genuine) would also have split the 8 more evenly: 3, 3 "
             "and 2.",
             "Still possible: 2 of 24. The odd coin may be light and coin 10, or heavy and coin 9. "
             "Coins 1, 2, 3, 4, 5, 6, 7, 8, 11 and 12 are genuine.",
             "The odd coin is not proved: no guess among coins 9 and 10 can be sure."}},
        TeachingCase{
            "LuckThatGivesASurePlanWhereNoneWas",
            3,
            true,
            {{{1}, {2}}, {{3}, {4}}},
            {},
            false,
            {"Second Weighing: coin 3 against coin 4. The left side is heavier.",
             "This weighing could leave at most 16 of the 20 possibilities. No weighing could make "
             "sure of the odd coin; at best, this one would find it in 8 of the 20 cases. Coins 1, "
             "3, 4 and 5 against coins 6, 7, 8 and 9 would have been better (coin 1 is known to be "
             "genuine): it would split the 20 into 7, 7 and 6 and find the coin in 10 of the 20 "
             "cases.",
             "The outcome was lucky: no plan could have been sure of finding the odd coin, yet "
             "after this outcome one can.",
             "Still possible: 2 of 24. The odd coin may be light and coin 4, or heavy and coin 3. "
             "Coins 1, 2, 5, 6, 7, 8, 9, 10, 11 and 12 are genuine.",
             "With 1 weighing left, a plan can now always find the odd coin."}},
        TeachingCase{
            "ARepeatTellsNothingNew",
            1,
            true,
            {{OneToFour, FiveToEight}, {OneToFour, FiveToEight}},
            {},
            false,
            {"Second Weighing: coins 1, 2, 3 and 4 against coins 5, 6, 7 and 8. The left side is "
             "heavier.",
             "This weighing told nothing new: it could only come out one way, because the "
             "weighings before it had already shown how it must come out.",
             "Still possible: 8 of 24. The odd coin may be light and one of coins 5, 6, 7 and 8, "
             "or heavy and one of coins 1, 2, 3 and 4. Coins 9, 10, 11 and 12 are genuine.",
             "With 1 weighing left, no plan can be sure of finding the odd coin."}},
        TeachingCase{
            "GenuineCoinsTellNothingNew",
            12,
            true,
            {{OneToFour, FiveToEight}, {{1}, {2}}},
            {},
            false,
            {"Second Weighing: coin 1 against coin 2. The two sides balance.",
             "This weighing told nothing new: it could only come out one way, because every coin "
             "on the scale was already known to be genuine.",
             "Still possible: 8 of 24. The odd coin may be one of coins 9, 10, 11 and 12, light or "
             "heavy. Coins 1, 2, 3, 4, 5, 6, 7 and 8 are genuine.",
             "With 1 weighing left, no plan can be sure of finding the odd coin."}},
        TeachingCase{
            "AWeighingAfterTheCoinWasProved",
            12,
            false,
            {{OneToFour, FiveToEight}, {{9, 10}, {11, 1}}, {{12}, {1}}},
            {},
            false,
            {"Third Weighing: coin 12 against coin 1. The right side is heavier.",
             "The odd coin was already proved before this weighing; only its weight was still "
             "open.",
             "Still possible: 1 of 24.", "Coin 12 is the odd coin, and it is light."}},
        TeachingCase{
            "TheFirstWeighingOnThePans",
            12,
            true,
            {},
            {OneToFour, FiveToEight},
            false,
            {"On the scale now: coins 1, 2, 3 and 4 against coins 5, 6, 7 and 8. Before you "
             "weigh, this is what each outcome would leave.",
             "If the left side is heavier, 8 of the 24 possibilities would be left, and a plan "
             "could still always find the odd coin.",
             "If the right side is heavier, 8 of the 24 possibilities would be left, and a plan "
             "could still always find the odd coin.",
             "If the two sides balance, 8 of the 24 possibilities would be left, and a plan could "
             "still always find the odd coin."}},
        TeachingCase{
            "TheTrapOnThePans",
            12,
            true,
            {{OneToFour, FiveToEight}, {{9}, {10}}},
            {{11}, {12}},
            false,
            {"On the scale now: coin 11 against coin 12. Before you weigh, this is what each "
             "outcome would leave.",
             "If the left side is heavier, 2 of the 4 possibilities would be left, and that would "
             "not prove the odd coin.",
             "If the right side is heavier, 2 of the 4 possibilities would be left, and that "
             "would not prove the odd coin.",
             "The two sides cannot balance."}},
        TeachingCase{
            "ASecondWeighingThatLosesTheSurePlanOnThePans",
            12,
            true,
            {{OneToFour, FiveToEight}},
            {{9}, {1}},
            false,
            {"On the scale now: coin 9 against coin 1. Before you weigh, this is what each "
             "outcome would leave.",
             "If the left side is heavier, 1 of the 8 possibilities would be left, and a plan "
             "could still always find the odd coin.",
             "If the right side is heavier, 1 of the 8 possibilities would be left, and a plan "
             "could still always find the odd coin.",
             "If the two sides balance, 6 of the 8 possibilities would be left, and no plan could "
             "then be sure of finding the odd coin."}},
        TeachingCase{
            "ThePansOnceTheCoinIsProvedCanShowOnlyItsWeight",
            12,
            false,
            {{OneToFour, FiveToEight}, {{9, 10}, {11, 1}}},
            {{12}, {1}},
            false,
            {"On the scale now: coin 12 against coin 1. Before you weigh, this is what each "
             "outcome would leave.",
             "If the left side is heavier, 1 possibility would be left, and that would show that "
             "the odd coin is heavy.",
             "If the right side is heavier, 1 possibility would be left, and that would show that "
             "the odd coin is light.",
             "The two sides cannot balance."}},
        TeachingCase{
            "ThePansWithoutTheProvedCoinAddNothing",
            12,
            false,
            {{OneToFour, FiveToEight}, {{9, 10}, {11, 1}}},
            {{2}, {3}},
            false,
            {"On the scale now: coin 2 against coin 3. Before you weigh, this is what each "
             "outcome would leave.",
             "The left side cannot be heavier.", "The right side cannot be heavier.",
             "If the two sides balance, 2 possibilities would be left, as now: that would add "
             "nothing."}},
        TeachingCase{
            "ThePansOnceTheCoinAndItsWeightAreProved",
            1,
            true,
            {{{1}, {2}}, {{1}, {3}}},
            {{1}, {4}},
            false,
            {"On the scale now: coin 1 against coin 4. Before you weigh, this is what each "
             "outcome would leave.",
             "If the left side is heavier, 1 possibility would be left, as now: that would add "
             "nothing.",
             "The right side cannot be heavier.", "The two sides cannot balance."}},
        TeachingCase{
            "UnevenPansAreNotTried",
            12,
            true,
            {{OneToFour, FiveToEight}},
            {{9, 10}, {1}},
            false,
            {"First Weighing: coins 1, 2, 3 and 4 against coins 5, 6, 7 and 8. The two sides "
             "balance.",
             "This weighing could leave at most 8 of the 24 possibilities, and whatever it "
             "showed, a plan could still always find the odd coin. No weighing could have done "
             "better.",
             "Still possible: 8 of 24. The odd coin may be one of coins 9, 10, 11 and 12, light or "
             "heavy. Coins 1, 2, 3, 4, 5, 6, 7 and 8 are genuine.",
             "With 2 weighings left, a plan can still always find the odd coin."}},
        TeachingCase{"AGoodFirstWeighingWhenAsked",
                     12,
                     true,
                     {},
                     {},
                     true,
                     {"A good weighing now: coins 1, 2, 3 and 4 against coins 5, 6, 7 and 8. It "
                      "would split the 24 into 8, 8 and 8, and whatever it showed, a plan could "
                      "still always find the odd coin."}},
        TeachingCase{"AGoodSecondWeighingUsesAGenuineCoin",
                     1,
                     true,
                     {{OneToFour, FiveToEight}},
                     {},
                     true,
                     {"A good weighing now: coins 1, 2 and 9 against coins 3, 4 and 5 (coin 9 is "
                      "known to be genuine). It would split the 8 into 3, 2 and 3, and whatever "
                      "it showed, a plan could still always find the odd coin."}},
        TeachingCase{"NoSureWeighingIsLeftToSuggest",
                     12,
                     true,
                     {{OneToFour, FiveToEight}, {{9}, {1}}},
                     {},
                     true,
                     {"A good weighing now: coin 10 against coin 11. It would split the 6 into 2, "
                      "2 and 2.",
                      "No weighing can make sure of the odd coin now; at best, this one would find "
                      "it in 4 of the 6 cases, and none would find it more often."}},
        TeachingCase{"NoWeighingIsNeededOnceTheCoinIsProved",
                     12,
                     false,
                     {{OneToFour, FiveToEight}, {{9, 10}, {11, 1}}},
                     {},
                     true,
                     {"The odd coin is already proved: no weighing is needed to find it."}},
        TeachingCase{"NoWeighingIsLeftAfterTheThird",
                     12,
                     true,
                     {{OneToFour, FiveToEight}, {{9}, {10}}, {{11}, {1}}},
                     {},
                     true,
                     {"No weighings are left: there is no weighing to suggest."}}),
    ByName{});

// While the scale swings the weighing under way is spent and its outcome not yet shown: a good
// weighing waits for the scale to come to rest, and then answers for what it showed.
TEST_F(Teaching, AGoodWeighingAskedForDuringATiltWaitsForTheScale) {
    // Runs the whole analysis anew at each call, so the same question can be put to the board at
    // different moments. The answer about a good weighing is the last group when it is asked for.
    const auto hint = [this] {
        return LastGroup(analysis::Lines(analysis::WhatTheWeighingsShow(board, true)));
    };
    // Coin 1 heavy makes the first weighing tip left, which leaves 1-4 heavy or 5-8 light and
    // proves 9-12 genuine. The weighings after the tilt depend on this.
    Deal(1, true);
    Lay({OneToFour, FiveToEight});
    board.Weigh();
    // Weigh only starts the tilt. If it had already come to rest, the next check would be about a
    // settled scale and not a swinging one, so the test stops here in that case.
    ASSERT_TRUE(game().TiltRunning);
    EXPECT_EQ(hint(), std::vector<std::string>{"A good weighing is suggested once the scale comes "
                                               "to rest; ask again then."});

    RunTilt();
    ASSERT_FALSE(game().TiltRunning);
    // The split is told in the order left heavier, right heavier, balance. With 1, 2 and 9 against
    // 3, 4 and 5, the left side is heavier for 1 or 2 heavy or 5 light (3), the right for 3 or 4
    // heavy (2), and they balance for 6, 7 or 8 light (3). No outcome leaves more than 3, as many
    // as the one weighing after it can tell apart.
    EXPECT_EQ(hint(), std::vector<std::string>{
                          "A good weighing now: coins 1, 2 and 9 against coins 3, 4 and 5 (coin 9 "
                          "is known to be genuine). It would split the 8 into 3, 2 and 3, and "
                          "whatever it showed, a plan could still always find the odd coin."});

    // Coins 9 and 10 are both known to be genuine, so this weighing teaches nothing; it is here to
    // use up the second of the three.
    Lay({{9}, {10}});
    board.Weigh();
    RunTilt();
    Lay({{1}, {2}});
    board.Weigh();
    // The scale swings again, but this time in the third weighing. The answer must then be that
    // none are left: to ask the player to wait would promise a suggestion that cannot come.
    ASSERT_TRUE(game().TiltRunning);
    EXPECT_EQ(hint(),
              std::vector<std::string>{"No weighings are left: there is no weighing to suggest."});
}

// Gathers a list of coins into the set form the pictures use. The order of the coins is lost, a
// coin named twice counts once, and an empty list gives 0, the empty set.
CoinSet SetOf(const Pan& coins) {
    CoinSet set = 0;
    for (CoinIndex i : coins) {
        set |= CoinBit(i);
    }
    return set;
}

// The small pictures beside the account: 24 narrowing to 8 to 4, and the hint's coins marked.
TEST_F(Teaching, EachPictureShowsWhatIsStillPossibleThen) {
    // No coin is dealt here, so the test rests on the fixture's own deal: its odd coin has to be
    // 11 or 12 for both weighings to balance, as the expected pictures have it.
    Lay({OneToFour, FiveToEight});
    board.Weigh();
    RunTilt();
    Lay({{9}, {10}});
    board.Weigh();
    RunTilt();
    // Laid and not weighed. This adds a section for the weighing on the pans, which sits between
    // those of the past weighings and the hint.
    Lay({{11}, {12}});

    const std::vector<analysis::Section> sections = analysis::WhatTheWeighingsShow(board, true);

    // Optional, so that a section without a picture still holds its place and the comparison also
    // checks which sections have none.
    std::vector<std::optional<analysis::Picture>> pictures;
    for (const analysis::Section& section : sections) {
        pictures.push_back(section.Beside);
    }
    // At the start each coin may be light and each may be heavy, so the same full set stands on
    // both sides of the first picture: 12 + 12 = 24.
    const CoinSet all = SetOf({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
    // The number in each caption is the two sets of possible coins counted together: 4 + 4 = 8
    // after the first weighing, 2 + 2 = 4 after the second. The last pair marks the pans of the
    // suggested weighing, coin 1 against coin 11, and stays empty in the pictures of the past. The
    // hint's picture repeats the 4 possibilities, because the weighing laid on the pans has not
    // been made.
    const std::vector<std::optional<analysis::Picture>> expected{
        analysis::Picture{"At the start: 24 of 24 possible", {all, all}, {}},
        analysis::Picture{"After the first weighing: 8 of 24 possible",
                          {SetOf({9, 10, 11, 12}), SetOf({9, 10, 11, 12})},
                          {}},
        analysis::Picture{
            "After the second weighing: 4 of 24 possible", {SetOf({11, 12}), SetOf({11, 12})}, {}},
        std::nullopt,  // the weighing on the pans, tried in thought
        analysis::Picture{"A good weighing now: 4 of 24 possible",
                          {SetOf({11, 12}), SetOf({11, 12})},
                          {SetOf({1}), SetOf({11})}}};
    EXPECT_EQ(pictures, expected);
}

}  // namespace
}  // namespace quindle::testing
