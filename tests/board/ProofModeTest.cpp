// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
// Proof Mode: the scale answers each weighing with the outcome that leaves the coin hardest to
// find and deals the coin to fit, so that only a plan sure of the coin finds it.
#include <gtest/gtest.h>

#include <array>
#include <random>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "board/HardestOutcome.h"
#include "board/SavedGameText.h"
#include "board/analysis/WeighingAnalysis.h"
#include "tests/support/BoardFixture.h"
#include "tests/support/BoardInvariants.h"
#include "tests/support/ClassicStrategy.h"

namespace quindle::testing {
namespace {

constexpr std::array Outcomes{WeighResult::Heavier, WeighResult::Lighter, WeighResult::Balance};

constexpr CoinSet Set(std::initializer_list<CoinIndex> coins) {
    CoinSet set = 0;
    for (CoinIndex i : coins) {
        set |= CoinBit(i);
    }
    return set;
}

// Always the same value: with it a case reaches the first, the middle or the last of a tie.
class FixedSource final : public RandomSource {
  public:
    explicit FixedSource(double value) : value_(value) {}
    void Randomize() override {}
    double Next() override { return value_; }

  private:
    double value_;
};

// A seeded generator, so that a game's ties and deals are the same on every run.
class SeededSource final : public RandomSource {
  public:
    explicit SeededSource(unsigned seed) : engine_(seed) {}
    void Randomize() override {}
    double Next() override { return std::generate_canonical<double, 32>(engine_); }

  private:
    std::mt19937 engine_;
};

// A position, a weighing, and what each outcome leaves, in the order left side heavier, right
// side heavier, balance: the possibilities, whether a plan of the weighings after it is sure of
// the coin, and the hardest outcomes.
struct HardCase {
    std::string Name;
    Possibilities Now;
    CoinSet Left;
    CoinSet Right;
    int WeighingsAfter;
    std::array<int, 3> Count;
    std::array<bool, 3> Sure;
    std::set<WeighResult> Hardest;
};

constexpr Possibilities AllPossible{};
// 1-4 against 5-8 balanced: coins 9 to 12, light or heavy.
constexpr Possibilities AfterBalance{Set({9, 10, 11, 12}), Set({9, 10, 11, 12})};
// 1-4 against 5-8, the left side heavier.
constexpr Possibilities AfterLeftDown{Set({5, 6, 7, 8}), Set({1, 2, 3, 4})};
// Coin 1 light or heavy, or coin 2 or 3 light.
constexpr Possibilities OneCoinOrTwo{Set({1, 2, 3}), Set({1})};

class HardestOutcomeTest : public ::testing::TestWithParam<HardCase> {};

TEST_P(HardestOutcomeTest, IsTheHardestByTheOrderAndTiesGoToTheSource) {
    const HardCase& c = GetParam();
    WeighingSearch search;
    for (std::size_t n = 0; n < Outcomes.size(); ++n) {
        const Possibilities after = After(c.Now, c.Left, c.Right, Outcomes.at(n));
        EXPECT_EQ(after.Count(), c.Count.at(n)) << "outcome " << n;
        if (after.Count() > 0) {
            EXPECT_EQ(HardnessAfter(after, c.WeighingsAfter, search).Unsure, !c.Sure.at(n))
                << "outcome " << n;
        }
    }
    // The first, the middle and the last of a tie of three, the first and the last of two.
    std::set<WeighResult> chosen;
    for (double value : {0.0, 0.5, 0.999}) {
        FixedSource source(value);
        chosen.insert(HardestOutcome(c.Now, c.Left, c.Right, c.WeighingsAfter, search, source));
    }
    EXPECT_EQ(chosen, c.Hardest);
}

using enum WeighResult;

INSTANTIATE_TEST_SUITE_P(
    Positions, HardestOutcomeTest,
    ::testing::Values(
        // Every outcome leaves eight, and a sure plan: the scale may show any.
        HardCase{"FourAgainstFourFirst",
                 AllPossible,
                 Set({1, 2, 3, 4}),
                 Set({5, 6, 7, 8}),
                 2,
                 {8, 8, 8},
                 {true, true, true},
                 {Heavier, Lighter, Balance}},
        // Ten coins one way each are too many for two weighings; the balance's four are not.
        HardCase{"FiveAgainstFiveFirst",
                 AllPossible,
                 Set({1, 2, 3, 4, 5}),
                 Set({6, 7, 8, 9, 10}),
                 2,
                 {10, 10, 4},
                 {false, false, true},
                 {Heavier, Lighter}},
        HardCase{"OneAgainstOneFirst",
                 AllPossible,
                 Set({1}),
                 Set({2}),
                 2,
                 {2, 2, 20},
                 {true, true, false},
                 {Balance}},
        // All sure: the most possibilities decide, three against the balance's two.
        HardCase{"ThreeAgainstThreeGenuineSecond",
                 AfterBalance,
                 Set({9, 10, 11}),
                 Set({1, 2, 3}),
                 1,
                 {3, 3, 2},
                 {true, true, true},
                 {Heavier, Lighter}},
        HardCase{"TheClassicSecondAfterATip",
                 AfterLeftDown,
                 Set({1, 2, 5}),
                 Set({3, 6, 9}),
                 1,
                 {3, 2, 3},
                 {true, true, true},
                 {Heavier, Balance}},
        // Two possibilities each way: coin 1 light or heavy proves the coin, coins 2 and 3 do not.
        HardCase{"LastWeighingOneCoinOrTwo",
                 OneCoinOrTwo,
                 Set({4, 5}),
                 Set({2, 3}),
                 0,
                 {2, 0, 2},
                 {false, true, true},
                 {Heavier}},
        // The same, the two coins on the other pan: the right side heavier is the one to show.
        HardCase{"LastWeighingOneCoinOrTwoMirrored",
                 OneCoinOrTwo,
                 Set({2, 3}),
                 Set({4, 5}),
                 0,
                 {0, 2, 2},
                 {true, false, true},
                 {Lighter}}),
    ByName{});

TEST(OneOfTest, DealsEachPossibilityForItsShareOfTheSource) {
    // Coin 2 light, coin 5 light, coin 5 heavy, coin 9 heavy, in that order.
    const Possibilities four{Set({2, 5}), Set({5, 9})};
    const std::vector<std::pair<double, std::pair<CoinIndex, bool>>> cases{
        {0.0, {2, false}}, {0.26, {5, false}}, {0.5, {5, true}}, {0.99, {9, true}}};
    for (const auto& [value, expected] : cases) {
        FixedSource source(value);
        const OddCoin odd = OneOf(four, source);
        EXPECT_EQ(std::make_pair(odd.Coin, odd.Heavy), expected) << value;
    }
}

// A board in Proof Mode, its ties and deals drawn from a seed.
class ProofGame {
  public:
    explicit ProofGame(unsigned seed) : source_(seed) {
        board.SetProofMode(true);
        board.NewGame();
    }

    void Weigh(CoinSet left, CoinSet right) {
        board.AllOffScale();
        Put(ClickAction::Left, left);
        Put(ClickAction::Right, right);
        board.Weigh();
        for (int ticks = 0; host.TimerOn && ticks < 100; ++ticks) {
            board.TiltStep();
        }
    }

    Reading Read(int slot) const {
        const std::string verdict = board.View().Results(slot).LineText(3);
        return verdict.find("balance") != std::string::npos     ? Reading::Balance
               : verdict.find("left side") != std::string::npos ? Reading::LeftHeavy
                                                                : Reading::RightHeavy;
    }

    // The first recorded weighing the deal now denies, or -1.
    int DeniedWeighing() const {
        const GameState& game = board.Game();
        const OddCoin odd = game.Odd();
        for (int k = 0; k < game.Weighings; ++k) {
            const RecordedWeighing& w = game.Recorded(k);
            if (OutcomeFor(w.Left, w.Right, odd.Coin, odd.Heavy) != w.Result) {
                return k;
            }
        }
        return -1;
    }

    bool Won() const {
        return !host.Messages.empty() && host.Messages.back().Title.starts_with("Coin ");
    }

    FakeHost host;
    SeededSource source_;
    CoinBoard board{host, source_};

  private:
    void Put(ClickAction action, CoinSet coins) {
        board.ChooseAction(action);
        for (CoinIndex i = FirstCoin; i <= LastCoin; ++i) {
            if (Holds(coins, i)) {
                board.CoinClick(i);
            }
        }
    }
};

// Any weighing the game accepts: one to five coins a pan, chosen at random.
std::pair<CoinSet, CoinSet> RandomWeighing(std::mt19937& engine) {
    std::array<CoinIndex, CoinCount> coins{};
    for (std::size_t n = 0; n < coins.size(); ++n) {
        coins.at(n) = static_cast<CoinIndex>(n + 1);
    }
    std::shuffle(coins.begin(), coins.end(), engine);
    const auto each = static_cast<std::size_t>(std::uniform_int_distribution<>(1, 5)(engine));
    CoinSet left = 0;
    CoinSet right = 0;
    for (std::size_t n = 0; n < each; ++n) {
        left |= CoinBit(coins.at(n));
        right |= CoinBit(coins.at(each + n));
    }
    return {left, right};
}

TEST(ProofModeTest, EveryOutcomeShownAgreesWithTheDealAtEveryStepOfRandomGames) {
    std::set<std::pair<CoinIndex, bool>> finalDeals;
    for (unsigned seed = 0; seed < 3000; ++seed) {
        ProofGame game(seed);
        std::mt19937 engine(seed);
        for (int k = 0; k < WeighingsPerGame; ++k) {
            const auto [left, right] = RandomWeighing(engine);
            game.Weigh(left, right);
            ASSERT_EQ(game.DeniedWeighing(), -1) << "seed " << seed << ", weighing " << k + 1;
            ASSERT_EQ(BrokenInvariant(game.board), "") << "seed " << seed;
        }
        const Possibilities left = PossibleAfter(game.board.Game().Recorded, WeighingsPerGame);
        const auto guess = static_cast<CoinIndex>(std::uniform_int_distribution<>(1, 12)(engine));
        game.board.CoinClick(guess);
        ASSERT_EQ(game.DeniedWeighing(), -1) << "seed " << seed << ", after the guess";
        // A coin is found only where the weighings left it alone.
        ASSERT_EQ(game.Won(), left.Coins() == CoinBit(guess)) << "seed " << seed;
        const OddCoin odd = game.board.Game().Odd();
        finalDeals.insert({odd.Coin, odd.Heavy});
    }
    EXPECT_EQ(finalDeals.size(), 24u) << "every coin, light and heavy, is dealt in the end";
}

// Whatever coin the game was dealt, the board shows the hardest outcome of a first weighing: one
// against one leaves twenty possibilities on a balance, three against three twelve, and five
// against five's ten coins either way are more than two weighings are sure of.
TEST(ProofModeTest, TheScaleShowsTheHardestFirstOutcomeWhateverTheDeal) {
    const std::vector<std::tuple<std::vector<CoinIndex>, std::vector<CoinIndex>, bool>> cases{
        {{1}, {2}, true}, {{1, 2, 3}, {4, 5, 6}, true}, {{1, 2, 3, 4, 5}, {6, 7, 8, 9, 10}, false}};
    for (const auto& [left, right, balances] : cases) {
        for (CoinIndex odd = FirstCoin; odd <= LastCoin; ++odd) {
            for (bool heavy : {false, true}) {
                FakeHost host;
                DealSource source(odd, heavy);
                CoinBoard board(host, source);
                board.SetProofMode(true);
                board.NewGame();
                for (CoinIndex i : left) {
                    board.ChooseAction(ClickAction::Left);
                    board.CoinClick(i);
                }
                for (CoinIndex i : right) {
                    board.ChooseAction(ClickAction::Right);
                    board.CoinClick(i);
                }
                board.Weigh();
                EXPECT_EQ(board.Game().Result == WeighResult::Balance, balances)
                    << left.size() << " against " << right.size() << ", dealt coin " << odd
                    << (heavy ? " heavy" : " light");
            }
        }
    }
}

TEST(ProofModeTest, TheClassicSurePlanAlwaysFindsTheCoin) {
    for (unsigned seed = 0; seed < 1000; ++seed) {
        ProofGame game(seed);
        int slot = 0;
        const CoinIndex answer = PlayClassicStrategy([&](Coins left, Coins right) {
            game.Weigh(Set(left), Set(right));
            return game.Read(slot++);
        });
        game.board.CoinClick(answer);
        ASSERT_TRUE(game.Won()) << "seed " << seed << ": " << game.host.Messages.back().Prompt;
    }
}

// 1-4 against 5-8, then 9 against 10 and 11 against 12: after a balance first, the last
// weighing can leave two coins, and the scale makes it.
TEST(ProofModeTest, TheTrapNeverFindsTheCoinWhateverIsGuessed) {
    for (unsigned seed = 0; seed < 300; ++seed) {
        for (CoinIndex guess = FirstCoin; guess <= LastCoin; ++guess) {
            ProofGame game(seed);
            game.Weigh(Set({1, 2, 3, 4}), Set({5, 6, 7, 8}));
            game.Weigh(Set({9}), Set({10}));
            game.Weigh(Set({11}), Set({12}));
            game.board.CoinClick(guess);
            ASSERT_EQ(game.host.Messages.back().Prompt,
                      "Sorry, coin number " + std::to_string(guess) + " is not the odd coin.")
                << "seed " << seed;
        }
    }
}

TEST(ProofModeTest, AfterTheTrapsBalanceTheScaleLeavesTwoCoinsAndNamesNoLuck) {
    // The seed whose first outcome is a balance, and the three outcomes shown.
    for (unsigned seed = 0; seed < 300; ++seed) {
        ProofGame game(seed);
        game.Weigh(Set({1, 2, 3, 4}), Set({5, 6, 7, 8}));
        if (game.Read(0) != Reading::Balance) {
            continue;
        }
        game.Weigh(Set({9}), Set({10}));
        EXPECT_EQ(game.Read(1), Reading::Balance) << "the balance leaves four, each tip two";
        game.Weigh(Set({11}), Set({12}));
        EXPECT_NE(game.Read(2), Reading::Balance) << "a balance would deny every deal";
        EXPECT_EQ(PossibleAfter(game.board.Game().Recorded, 3).Count(), 2);
        return;
    }
    FAIL() << "no seed of 300 balanced the first weighing";
}

class ProofModeBoardTest : public BoardFixture {};

// The account of the trap in Proof Mode: what the mode does first, every outcome the scale's
// choice and none luck, and before the guess that the coin is not proved.
TEST(ProofModeTest, TheAccountSaysTheScaleChoseAndNeverCallsAnOutcomeLucky) {
    for (unsigned seed = 0; seed < 300; ++seed) {
        ProofGame game(seed);
        game.Weigh(Set({1, 2, 3, 4}), Set({5, 6, 7, 8}));
        if (game.Read(0) != Reading::Balance) {
            continue;
        }
        game.Weigh(Set({9}), Set({10}));
        game.Weigh(Set({11}), Set({12}));
        const std::vector<std::string> lines =
            analysis::Lines(analysis::WhatTheWeighingsShow(game.board));
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines.front(),
                  "This game is in Proof Mode: at each weighing the scale chooses, of the outcomes"
                  " the weighings so far allow, the one that leaves the odd coin hardest to find,"
                  " and the coin is dealt to fit. Only a plan that is sure of the coin, whatever"
                  " the scale shows, finds it.");
        const std::string chosen =
            "The scale chose this outcome: of those the weighings"
            " allowed, it left the odd coin hardest to find.";
        EXPECT_EQ(std::count(lines.begin(), lines.end(), chosen), 3);
        for (const std::string& line : lines) {
            EXPECT_EQ(line.find("lucky"), std::string::npos) << line;
        }
        EXPECT_EQ(lines.back(),
                  "The odd coin is not proved, and in Proof Mode no guess among coins 11 and 12"
                  " can find it.");
        return;
    }
    FAIL() << "no seed of 300 balanced the first weighing";
}

TEST_F(ProofModeBoardTest, TheNormalModesAccountSaysNothingOfProofMode) {
    WeighAndSettle({1}, {2});
    const std::vector<std::string> lines = analysis::Lines(analysis::WhatTheWeighingsShow(board));
    for (const std::string& line : lines) {
        EXPECT_EQ(line.find("Proof Mode"), std::string::npos) << line;
        EXPECT_EQ(line.find("The scale chose"), std::string::npos) << line;
    }
}

TEST_F(ProofModeBoardTest, TheModeChangesFromTheNextNewGame) {
    EXPECT_FALSE(game().Proof);
    board.SetProofMode(true);
    EXPECT_FALSE(game().Proof);
    board.NewGame();
    EXPECT_TRUE(game().Proof);
    board.SetProofMode(false);
    EXPECT_TRUE(game().Proof);
    board.NewGame();
    EXPECT_FALSE(game().Proof);
}

TEST_F(ProofModeBoardTest, TheNormalModeKeepsItsDealThroughEveryWeighing) {
    WeighAndSettle({1, 2, 3, 4}, {5, 6, 7, 8});
    WeighAndSettle({9}, {10});
    WeighAndSettle({11}, {12});
    EXPECT_EQ(game().Odd().Coin, 12);
    EXPECT_TRUE(game().Odd().Heavy);
    EXPECT_NE(view().Results(2).LineText(3).find("the right side is heavier"), std::string::npos);
}

TEST_F(ProofModeBoardTest, TheDemonstrationWeighingsLayOutTheirCoinsAndTheScaleChooses) {
    board.SetProofMode(true);
    board.NewGame();
    board.StandardFirstWeighing();
    for (CoinIndex i = FirstCoin; i <= LastCoin; ++i) {
        EXPECT_EQ(game().Side(i), i <= 4   ? CoinSide::Left
                                  : i <= 8 ? CoinSide::Right
                                           : CoinSide::Off)
            << "coin " << i;
    }
    board.Weigh();
    RunTilt();
    const OddCoin odd = game().Odd();
    EXPECT_EQ(game().Recorded(0).Result,
              OutcomeFor(Set({1, 2, 3, 4}), Set({5, 6, 7, 8}), odd.Coin, odd.Heavy));
    board.ResetScale();
    board.StandardSecondWeighingTwo();
    EXPECT_EQ(game().Side(9), CoinSide::Left);
    EXPECT_EQ(game().Side(10), CoinSide::Right);
    EXPECT_TRUE(game().Proof);
}

// The scale tips on 1-5 against 6-10, whichever way; kept one tick along and dealt back onto a
// board set to the normal mode, the game goes on in Proof Mode.
TEST_F(ProofModeBoardTest, AGameDealtBackMidTiltKeepsItsMode) {
    board.SetProofMode(true);
    board.NewGame();
    Lay({1, 2, 3, 4, 5}, {6, 7, 8, 9, 10});
    board.Weigh();
    board.TiltStep();
    ASSERT_TRUE(host.TimerOn);
    const std::optional<saved::SavedGame> read = saved::Read(saved::Write(board.Save()));
    ASSERT_TRUE(read);
    FakeHost otherHost;
    FixedSource otherSource(0.0);
    CoinBoard other(otherHost, otherSource);
    other.NewGame();

    ASSERT_TRUE(other.Restore(*read));

    EXPECT_TRUE(other.Game().Proof);
    while (otherHost.TimerOn) {
        other.TiltStep();
    }
    RunTilt();
    EXPECT_TRUE(other.View() == view());
    // After the tip, coin 1 against genuine coin 11 leaves one possibility if it tips and nine
    // if it balances: a board still choosing outcomes balances it.
    other.ResetScale();
    other.AllOffScale();
    other.ChooseAction(ClickAction::Left);
    other.CoinClick(1);
    other.ChooseAction(ClickAction::Right);
    other.CoinClick(11);
    other.Weigh();
    EXPECT_EQ(other.Game().Recorded(1).Result, WeighResult::Balance);
}

}  // namespace
}  // namespace quindle::testing
