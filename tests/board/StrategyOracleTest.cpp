// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "tests/support/BoardFixture.h"
#include "tests/support/ClassicStrategy.h"

namespace quindle::testing {
namespace {

// Plays the classic adaptive solution through the board's public operations, reading each
// outcome from nothing but the line the board printed into that weighing's panel.
class StrategyOracleTest : public BoardFixture,
                           public ::testing::WithParamInterface<std::tuple<int, bool>> {
  protected:
    // Each call reads the next panel, so calls must match the board's weighings one for one; a
    // weighing made any other way would put weighed_ out of step.
    Reading Weighing(Coins left, Coins right) {
        WeighAndSettle(left, right);
        const ResultsPanel& panel = view().Results(weighed_++);
        // The verdict is the last line whatever the layout above it. A panel without lines would
        // make size() - 1 wrap round, so the weighing has to be settled first.
        const std::string verdict = panel.LineText(panel.Lines().size() - 1);
        // The verdict is printed with spaces before it, so it is searched for and not compared
        // whole.
        if (verdict.find("the two sides balance") != std::string::npos) {
            return Reading::Balance;
        }
        if (verdict.find("the left side is heavier") != std::string::npos) {
            return Reading::LeftHeavy;
        }
        // An unknown verdict fails the test here, but the function must still return a Reading, so
        // the strategy plays on as if the right side were heavier.
        EXPECT_NE(verdict.find("the right side is heavier"), std::string::npos) << verdict;
        return Reading::RightHeavy;
    }

    int weighed_ = 0;
};

TEST_P(StrategyOracleTest, FindsTheOddCoinInThreeWeighings) {
    const auto [odd, heavy] = GetParam();
    Deal(static_cast<CoinIndex>(odd), heavy);

    const CoinIndex answer =
        PlayClassicStrategy([this](Coins left, Coins right) { return Weighing(left, right); });

    // Both of these must hold before the click: only in the Guess action does clicking a coin name
    // it as the answer.
    ASSERT_EQ(weighed_, 3);
    ASSERT_EQ(game().Action, ClickAction::Guess);
    board.CoinClick(answer);
    // The expected title is built from the dealt coin, not from the answer, so a wrong guess
    // cannot match it.
    EXPECT_EQ(host.Messages, (std::vector<Message>{{"Congratulations, you found the odd coin!",
                                                    "Coin " + std::to_string(odd)}}));
}

// Range leaves out its end, so this is coins 1 to 12, each light and heavy: 24 deals with names
// such as Coin7Heavy.
INSTANTIATE_TEST_SUITE_P(EveryDeal, StrategyOracleTest,
                         ::testing::Combine(::testing::Range(1, 13), ::testing::Bool()),
                         [](const auto& info) {
                             return "Coin" + std::to_string(std::get<0>(info.param)) +
                                    (std::get<1>(info.param) ? "Heavy" : "Light");
                         });

}  // namespace
}  // namespace quindle::testing
