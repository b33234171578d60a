// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
// The tree of a sure plan: every weighing in it sends each deal it claims the way that deal tips
// the scale, every leaf proves its coin, the leaves hold each deal once, and the player's game is
// laid over it where it follows the plan and where it leaves it.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "board/analysis/WholePlan.h"
#include "tests/support/BoardFixture.h"

namespace quindle::testing {
namespace {

using analysis::PlanStep;
using analysis::PlayersPath;
using analysis::WholePlan;
using Pan = std::vector<CoinIndex>;

CoinSet SetOf(const Pan& coins) {
    CoinSet set = 0;
    for (CoinIndex i : coins) {
        set |= CoinBit(i);
    }
    return set;
}

// A deal: the odd coin, and whether it is heavy.
using DealOf = std::pair<CoinIndex, bool>;

std::vector<DealOf> DealsIn(const Possibilities& now) {
    std::vector<DealOf> deals;
    for (CoinIndex coin = FirstCoin; coin <= LastCoin; ++coin) {
        if (Holds(now.Light, coin)) {
            deals.emplace_back(coin, false);
        }
        if (Holds(now.Heavy, coin)) {
            deals.emplace_back(coin, true);
        }
    }
    return deals;
}

// The scale as it tips, worked out here from the coin's pan and weight: the left side heavier,
// the right side heavier, a balance.
std::size_t Tips(const Pans& pans, const DealOf& deal) {
    const auto [coin, heavy] = deal;
    if (Holds(pans.Left, coin)) {
        return heavy ? 0 : 1;
    }
    if (Holds(pans.Right, coin)) {
        return heavy ? 1 : 0;
    }
    return 2;
}

struct Leaves {
    std::map<DealOf, int> Deals;
    int Count = 0;
    int Empty = 0;
    std::vector<int> Depths;
};

// Checks each step below this one and gathers its leaves.
void Walk(const PlanStep& step, int depth, int weighingsLeft, Leaves& leaves) {
    if (!step.Weighing) {
        EXPECT_LE(CountOf(step.Now.Coins()), 1) << "a leaf proves its coin";
        EXPECT_TRUE(step.Then.empty());
        ++leaves.Count;
        leaves.Empty += step.Now.Count() == 0 ? 1 : 0;
        leaves.Depths.push_back(depth);
        for (const DealOf& deal : DealsIn(step.Now)) {
            ++leaves.Deals[deal];
        }
        return;
    }
    ASSERT_GT(weighingsLeft, 0) << "no weighing past the third";
    ASSERT_EQ(step.Then.size(), 3U);
    EXPECT_EQ(CountOf(step.Weighing->Left), CountOf(step.Weighing->Right));
    EXPECT_EQ(step.Weighing->Left & step.Weighing->Right, 0);
    int below = 0;
    for (const DealOf& deal : DealsIn(step.Now)) {
        const Possibilities& then = step.Then.at(Tips(*step.Weighing, deal)).Now;
        EXPECT_TRUE(Holds(deal.second ? then.Heavy : then.Light, deal.first))
            << "coin " << static_cast<int>(deal.first) << (deal.second ? " heavy" : " light")
            << " goes the way it tips the scale";
    }
    for (const PlanStep& then : step.Then) {
        below += then.Now.Count();
        Walk(then, depth + 1, weighingsLeft - 1, leaves);
    }
    EXPECT_EQ(below, step.Now.Count()) << "no outcome claims a deal it cannot have";
}

class WholePlanTest : public BoardFixture {
  protected:
    void Play(const std::vector<std::pair<Pan, Pan>>& weighings) {
        for (const auto& [left, right] : weighings) {
            board.AllOffScale();
            board.ChooseAction(ClickAction::Left);
            for (CoinIndex i : left) {
                board.CoinClick(i);
            }
            board.ChooseAction(ClickAction::Right);
            for (CoinIndex i : right) {
                board.CoinClick(i);
            }
            board.Weigh();
            RunTilt();
        }
    }

    WholePlan Plan() const { return analysis::PlanOf(game()); }
};

TEST_F(WholePlanTest, FromTheStartTwentySevenLeavesHoldTheTwentyFourDealsOnceEach) {
    const WholePlan plan = Plan();
    EXPECT_EQ(plan.After, 0);
    ASSERT_TRUE(plan.First.Weighing);
    EXPECT_EQ(plan.First.Weighing->Left, SetOf({1, 2, 3, 4}));
    EXPECT_EQ(plan.First.Weighing->Right, SetOf({5, 6, 7, 8}));
    Leaves leaves;
    Walk(plan.First, 0, WeighingsPerGame, leaves);
    EXPECT_EQ(leaves.Count, 27);
    EXPECT_EQ(leaves.Empty, 3) << "three outcomes cannot happen";
    EXPECT_EQ(leaves.Depths, std::vector<int>(27, 3));
    EXPECT_EQ(leaves.Deals.size(), 24U);
    for (const auto& [deal, times] : leaves.Deals) {
        EXPECT_EQ(times, 1) << "coin " << static_cast<int>(deal.first);
    }
}

// From wherever the player's game could last be sure, the plan holds every deal still possible
// there once, each in a leaf that proves its coin.
struct FromCase {
    std::string Name;
    CoinIndex Odd;
    bool Heavy;
    std::vector<std::pair<Pan, Pan>> Weighings;
    int After;
    // What the root holds possible.
    Pan MayBeLight;
    Pan MayBeHeavy;
    PlayersPath AtFirst;
    // What the player weighed where the game left the plan: none if it did not.
    std::optional<std::pair<Pan, Pan>> Instead;
};

class WholePlanFrom : public WholePlanTest, public ::testing::WithParamInterface<FromCase> {};

TEST_P(WholePlanFrom, StartsWhereTheGameCouldLastBeSure) {
    const FromCase& c = GetParam();
    Deal(c.Odd, c.Heavy);
    Play(c.Weighings);
    const WholePlan plan = Plan();
    EXPECT_EQ(plan.After, c.After);
    EXPECT_EQ(plan.First.Now.Light, SetOf(c.MayBeLight));
    EXPECT_EQ(plan.First.Now.Heavy, SetOf(c.MayBeHeavy));
    EXPECT_EQ(plan.First.Path, c.AtFirst);
    ASSERT_EQ(plan.Instead.has_value(), c.Instead.has_value());
    if (c.Instead) {
        EXPECT_EQ(plan.Instead->Left, SetOf(c.Instead->first));
        EXPECT_EQ(plan.Instead->Right, SetOf(c.Instead->second));
    }
    Leaves leaves;
    Walk(plan.First, 0, WeighingsPerGame - c.After, leaves);
    EXPECT_EQ(leaves.Deals.size(), DealsIn(plan.First.Now).size());
    for (const auto& [deal, times] : leaves.Deals) {
        EXPECT_EQ(times, 1) << "coin " << static_cast<int>(deal.first);
    }
}

const Pan AllLeft{1, 2, 3, 4};
const Pan AllRight{5, 6, 7, 8};
const Pan Rest{9, 10, 11, 12};
const Pan Every{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};

INSTANTIATE_TEST_SUITE_P(
    Games, WholePlanFrom,
    ::testing::Values(
        FromCase{"NothingWeighed", 12, true, {}, 0, Every, Every, PlayersPath::Followed, {}},
        FromCase{"ThePlansFirstWeighing",
                 12,
                 true,
                 {{AllLeft, AllRight}},
                 0,
                 Every,
                 Every,
                 PlayersPath::Followed,
                 {}},
        // Coin 1 against coin 2 balancing leaves ten coins for two weighings: from the start.
        FromCase{"OneAgainstOneBalanced",
                 12,
                 true,
                 {{{1}, {2}}},
                 0,
                 Every,
                 Every,
                 PlayersPath::LeftHere,
                 std::pair{Pan{1}, Pan{2}}},
        // A sure first weighing of other coins, then coin 5 against coin 6 balancing leaves six
        // possibilities for one weighing: from after the first weighing.
        FromCase{"SureFirstThenAPoorSecond",
                 9,
                 false,
                 {{AllRight, Rest}, {{5}, {6}}},
                 1,
                 Rest,
                 AllRight,
                 PlayersPath::LeftHere,
                 std::pair{Pan{5}, Pan{6}}},
        // Guessed after three weighings that never found the coin: still from where it was sure.
        FromCase{"ThreePoorWeighings",
                 12,
                 true,
                 {{{1}, {2}}, {{3}, {4}}, {{5}, {6}}},
                 0,
                 Every,
                 Every,
                 PlayersPath::LeftHere,
                 std::pair{Pan{1}, Pan{2}}}),
    ByName{});

// Played down the plan's own weighings, the game marks each step it passes, down to its leaf,
// and nothing else.
TEST_F(WholePlanTest, APlayerWhoFollowsThePlanIsMarkedAllTheWayDown) {
    for (const auto& [odd, heavy] : {DealOf{12, true}, DealOf{3, false}, DealOf{7, true}}) {
        SCOPED_TRACE(static_cast<int>(odd));
        Deal(odd, heavy);
        const WholePlan start = Plan();
        const PlanStep* step = &start.First;
        while (step->Weighing) {
            board.AllOffScale();
            for (CoinIndex i = FirstCoin; i <= LastCoin; ++i) {
                if (Holds(step->Weighing->Left, i)) {
                    Put(ClickAction::Left, {i});
                } else if (Holds(step->Weighing->Right, i)) {
                    Put(ClickAction::Right, {i});
                }
            }
            board.Weigh();
            RunTilt();
            step = &step->Then.at(Tips(*step->Weighing, {odd, heavy}));
        }
        const WholePlan plan = Plan();
        int followed = 0;
        std::vector<const PlanStep*> open{&plan.First};
        while (!open.empty()) {
            const PlanStep* at = open.back();
            open.pop_back();
            EXPECT_NE(at->Path, PlayersPath::LeftHere);
            followed += at->Path == PlayersPath::Followed ? 1 : 0;
            for (const PlanStep& then : at->Then) {
                open.push_back(&then);
            }
        }
        EXPECT_EQ(followed, 4) << "three weighings and the leaf they reach";
        EXPECT_EQ(game().Weighings, 3);
        EXPECT_FALSE(plan.Instead);
    }
}

}  // namespace
}  // namespace quindle::testing

namespace quindle::testing {
namespace {

// The rows in the game's words, and the player's game named in them.
TEST_F(WholePlanTest, RowsSayTheWeighingsTheOutcomesAndThePlayersGame) {
    Play({{AllLeft, AllRight}});
    const WholePlan followed = Plan();
    EXPECT_EQ(analysis::PlanHeading(followed),
              "A plan that always finds the odd coin, from the start, for every outcome:");
    const analysis::PlanRow first = analysis::PlanRows(followed);
    EXPECT_EQ(first.Words,
              "First Weighing: coins 1, 2, 3 and 4 against coins 5, 6, 7 and 8 (your game came "
              "this way)");
    ASSERT_EQ(first.Below.size(), 3U);
    EXPECT_EQ(first.Below[0].Words,
              "If the left side is heavier: Second Weighing: coins 1, 2 and 9 against coins 3, 4 "
              "and 5");
    EXPECT_EQ(first.Below[0].Path, PlayersPath::Elsewhere);
    EXPECT_EQ(first.Below[2].Words,
              "If the two sides balance: Second Weighing: coins 1 and 9 against coins 10 and 11 "
              "(your game came this way)");
    EXPECT_EQ(first.Below[2].Path, PlayersPath::Followed);
    EXPECT_EQ(first.Below[2].Below[2].Below[0].Words,
              "If the left side is heavier: coin 12 is the odd coin, and it is light.");
    EXPECT_EQ(first.Below[2].Below[2].Below[2].Words,
              "If the two sides balance: this cannot happen.");
    EXPECT_TRUE(first.Below[2].Below[2].Below[2].Below.empty());

    Deal(9, false);
    Play({{AllRight, Rest}, {{5}, {6}}});
    const WholePlan left = Plan();
    EXPECT_EQ(analysis::PlanHeading(left),
              "Your first weighing still left a plan sure to find the odd coin; the next one did "
              "not. A plan that always finds it from there, for every outcome:");
    const analysis::PlanRow second = analysis::PlanRows(left);
    EXPECT_EQ(second.Words,
              "Second Weighing: coins 1, 5 and 6 against coins 7, 8 and 9 (here your game left "
              "the plan: you weighed coin 5 against coin 6)");
    EXPECT_EQ(second.Path, PlayersPath::LeftHere);
    EXPECT_EQ(second.Below[1].Below[2].Words,
              "If the two sides balance: coin 8 is the odd coin, and it is heavy.");

    // Coins 11 and 12 left for the last weighing, which weighs coins 1 and 2 again.
    Deal(12, true);
    Play({{{1, 2, 3, 4, 5}, {6, 7, 8, 9, 10}}, {{1}, {2}}, {{1}, {2}}});
    const WholePlan last = Plan();
    EXPECT_EQ(last.After, 2);
    EXPECT_EQ(analysis::PlanHeading(last),
              "Your first 2 weighings still left a plan sure to find the odd coin; the next one "
              "did not. A plan that always finds it from there, for every outcome:");
    const analysis::PlanRow third = analysis::PlanRows(last);
    EXPECT_EQ(third.Words,
              "Third Weighing: coin 1 against coin 11 (here your game left the plan: you weighed "
              "coin 1 against coin 2)");
    ASSERT_EQ(third.Below.size(), 3U);
    EXPECT_EQ(third.Below[2].Words,
              "If the two sides balance: coin 12 is the odd coin, light or heavy.");
}

}  // namespace
}  // namespace quindle::testing
