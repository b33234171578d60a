// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "BoardFixture.h"

namespace quindle::testing {
namespace {

enum class Reading { Balance, LeftHeavy, RightHeavy };

using Coins = std::initializer_list<CoinIndex>;

// Plays the classic adaptive solution through the board's public operations, reading each
// outcome from nothing but the line the board printed into that weighing's panel.
class StrategyOracleTest : public BoardFixture,
                           public ::testing::WithParamInterface<std::tuple<int, bool>> {
  protected:
    Reading Weighing(Coins left, Coins right) {
        WeighAndSettle(left, right);
        const ResultsPanel& panel = view().Results(weighed_++);
        const std::string verdict = panel.LineText(panel.Lines().size() - 1);
        if (verdict.find("the two sides balance") != std::string::npos) {
            return Reading::Balance;
        }
        if (verdict.find("the left side is heavier") != std::string::npos) {
            return Reading::LeftHeavy;
        }
        EXPECT_NE(verdict.find("the right side is heavier"), std::string::npos) << verdict;
        return Reading::RightHeavy;
    }

    CoinIndex Solve() {
        switch (Weighing({1, 2, 3, 4}, {5, 6, 7, 8})) {
            case Reading::Balance:
                return AmongTheRest();
            case Reading::LeftHeavy:
                return AfterATip({1, 2, 3, 4}, {5, 6, 7, 8});
            case Reading::RightHeavy:
                break;
        }
        return AfterATip({5, 6, 7, 8}, {1, 2, 3, 4});
    }

    // 1-8 are genuine; the odd coin is among 9-12.
    CoinIndex AmongTheRest() {
        const Reading second = Weighing({9, 10, 11}, {1, 2, 3});
        if (second == Reading::Balance) {
            Weighing({12}, {1});
            return 12;
        }
        const bool heavy = second == Reading::LeftHeavy;
        const Reading third = Weighing({9}, {10});
        if (third == Reading::Balance) {
            return 11;
        }
        return (third == Reading::LeftHeavy) == heavy ? 9 : 10;
    }

    // The odd coin is heavy among h or light among l.
    CoinIndex AfterATip(std::array<CoinIndex, 4> h, std::array<CoinIndex, 4> l) {
        switch (Weighing({h[0], h[1], l[0]}, {h[2], h[3], l[1]})) {
            case Reading::Balance:
                return Weighing({l[2]}, {l[3]}) == Reading::RightHeavy ? l[2] : l[3];
            case Reading::LeftHeavy:
                return HeavierOf(h[0], h[1], l[1]);
            case Reading::RightHeavy:
                break;
        }
        return HeavierOf(h[2], h[3], l[0]);
    }

    CoinIndex HeavierOf(CoinIndex a, CoinIndex b, CoinIndex otherwise) {
        switch (Weighing({a}, {b})) {
            case Reading::LeftHeavy:
                return a;
            case Reading::RightHeavy:
                return b;
            case Reading::Balance:
                break;
        }
        return otherwise;
    }

    int weighed_ = 0;
};

TEST_P(StrategyOracleTest, FindsTheOddCoinInThreeWeighings) {
    const auto [odd, heavy] = GetParam();
    Deal(static_cast<CoinIndex>(odd), heavy);

    const CoinIndex answer = Solve();

    ASSERT_EQ(weighed_, 3);
    ASSERT_EQ(game().Action, ClickAction::Guess);
    board.CoinClick(answer);
    EXPECT_EQ(host.Messages, (std::vector<Message>{{"Congratulations, you found the odd coin!",
                                                    "Coin " + std::to_string(odd)}}));
}

INSTANTIATE_TEST_SUITE_P(EveryDeal, StrategyOracleTest,
                         ::testing::Combine(::testing::Range(1, 13), ::testing::Bool()),
                         [](const auto& info) {
                             return "Coin" + std::to_string(std::get<0>(info.param)) +
                                    (std::get<1>(info.param) ? "Heavy" : "Light");
                         });

}  // namespace
}  // namespace quindle::testing
