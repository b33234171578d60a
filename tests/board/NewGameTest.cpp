// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "board/Layout.h"
#include "board/TimeOfDaySource.h"
#include "tests/support/BoardFixture.h"
#include "tests/support/BoardInvariants.h"

namespace quindle::testing {
namespace {

using NewGameTest = BoardFixture;

// The places it remembers are held to the layout's table in LayoutTest.
TEST_F(NewGameTest, StartUpDealsARestingBoard) {
    // No coin has been moved yet, so each one is off the scale, and stack position 0 goes with
    // being on no pan.
    for (CoinIndex i = FirstCoin; i <= LastCoin; ++i) {
        EXPECT_EQ(game().Side(i), CoinSide::Off);
        EXPECT_EQ(game().StackPos(i), 0);
        EXPECT_EQ(view().Coin(i).Fill, Colour::Yellow);
    }
    EXPECT_EQ(game().LeftCount, 0);
    EXPECT_EQ(game().RightCount, 0);
    EXPECT_EQ(game().Result, WeighResult::NotWeighed);
    EXPECT_EQ(view().LeftPanTop, 4200);
    EXPECT_EQ(view().RightPanTop, 4200);
    EXPECT_TRUE(view().WeighShown);
    EXPECT_FALSE(view().ResetScaleShown);
    EXPECT_FALSE(view().GuessShown);
    EXPECT_EQ(view().Directions, "");
    EXPECT_EQ(view().LeftButton.Caption, "Left");
    EXPECT_EQ(view().RightButton.Caption, "Right");
    EXPECT_EQ(view().OffButton.Caption, "Off");
    for (int p = 0; p < WeighingsPerGame; ++p) {
        EXPECT_TRUE(view().Results(p).Lines().empty());
        EXPECT_EQ(view().Results(p).Background, Colour::ButtonFace);
    }
    EXPECT_EQ(BrokenInvariant(board), "");
}

TEST_F(NewGameTest, DealsTheCoinAndWeightTheSourceChooses) {
    // The first coin, the last and one between are tried, each light and heavy. An ordinary coin
    // weighs 1, a light odd one 0 and a heavy odd one 2.
    for (CoinIndex odd : {1, 6, 12}) {
        for (bool heavy : {false, true}) {
            Deal(odd, heavy);
            for (CoinIndex i = FirstCoin; i <= LastCoin; ++i) {
                EXPECT_EQ(game().Weight(i), i == odd ? (heavy ? 2 : 0) : 1);
            }
        }
    }
}

TEST_F(NewGameTest, ReturnsCoinsFromTippedPansAndLevelsTheScale) {
    Deal(1, true);
    // Coin 1 is heavy, so the left pan holds 3 against 2 and sinks by 100 twips, from 4200 to
    // 4300.
    Lay({1, 2}, {3, 4});
    board.ChooseAction(ClickAction::Red);
    board.CoinClick(5);
    board.Weigh();
    RunTilt();
    // These two stop the test if the scale has not tipped, since the new game would then have
    // nothing to level and the checks below would prove little.
    ASSERT_EQ(view().LeftPanTop, 4300);
    ASSERT_TRUE(view().ResetScaleShown);

    board.NewGame();

    EXPECT_EQ(view().LeftPanTop, 4200);
    EXPECT_EQ(view().RightPanTop, 4200);
    EXPECT_FALSE(view().ResetScaleShown);
    EXPECT_TRUE(view().WeighShown);
    EXPECT_EQ(view().Coin(5).Fill, Colour::Yellow);
    EXPECT_EQ(game().Weighings, 0);
    EXPECT_TRUE(view().Results(0).Lines().empty());
    EXPECT_EQ(BrokenInvariant(board), "");
}

// Records what the board asks of it, and deals coin 1 light.
class RecordingSource final : public RandomSource {
  public:
    void Randomize() override { asked += 'R'; }
    double Next() override {
        asked += 'N';
        return 0.0;
    }
    std::string asked;
};

// One deal is a reseed and two draws, in that order. Building the board asks nothing of the
// source, or the string would be longer than two deals make it.
TEST(NewGameDeals, EachNewGameReseedsTheSourceBeforeDrawingFromIt) {
    FakeHost host;
    RecordingSource source;
    CoinBoard board{host, source};
    board.NewGame();
    board.NewGame();
    EXPECT_EQ(source.asked, "RNNRNN");
}

// The seed counts microseconds: two players who start a game in the same second must not get
// the same series of puzzles.
TEST(NewGameDeals, TwoTimeOfDaySourcesMadeMomentsApartDealDifferentSeries) {
    // Makes a source of its own on each call, so the two series differ through their seeds and not
    // because one carries on from the other.
    const auto series = [] {
        TimeOfDaySource source;
        source.Randomize();
        std::vector<double> values;
        for (int n = 0; n < 8; ++n) {
            values.push_back(source.Next());
        }
        return values;
    };
    const std::vector<double> first = series();
    // The first series is complete before the wait and the second is seeded after it. Two
    // milliseconds is far more than the microsecond the seed counts in, and one differing draw out
    // of eight is enough to make the vectors unequal.
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    EXPECT_NE(series(), first);
}

// Every coin can be the odd one and light and heavy come up alike, from the real source.
TEST(NewGameDeals, TheTimeOfDaySourceDealsEveryCoinLightAndHeavy) {
    FakeHost host;
    TimeOfDaySource source;
    CoinBoard board{host, source};
    std::map<CoinIndex, int> oddCount;
    int heavy = 0;
    constexpr int games = 2400;
    for (int g = 0; g < games; ++g) {
        board.NewGame();
        for (CoinIndex i = FirstCoin; i <= LastCoin; ++i) {
            // A weight other than 1 marks the odd coin, and a weight of 2 also counts the deal as
            // heavy.
            if (board.Game().Weight(i) != 1) {
                ++oddCount[i];
                heavy += board.Game().Weight(i) == 2;
            }
        }
    }
    // A coin enters the map when it is first dealt odd, so a size of 12 means that each has had
    // its turn.
    ASSERT_EQ(oddCount.size(), 12u);
    for (const auto& [coin, count] : oddCount) {
        // An even spread gives each coin about 2400 / 12 = 200 deals. Half of that is asked for,
        // which leaves wide room for chance.
        EXPECT_GT(count, 100) << "coin " << coin;
    }
    // About 1200 heavy deals are expected, and anything strictly between 960 and 1440 passes.
    EXPECT_GT(heavy, games * 4 / 10);
    EXPECT_LT(heavy, games * 6 / 10);
}

}  // namespace
}  // namespace quindle::testing
