// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
// The whole game at a glance: the picture of the start and of each weighing made, in order, and
// never the hint's.
#include <gtest/gtest.h>

#include <vector>

#include "board/analysis/AtAGlance.h"
#include "tests/support/BoardFixture.h"

namespace quindle::testing {
namespace {

class AtAGlanceTest : public BoardFixture {
  protected:
    std::vector<std::pair<std::string, int>> Glanced(bool hintAsked) {
        std::vector<std::pair<std::string, int>> shown;
        for (const analysis::Picture& picture :
             analysis::AtAGlance(analysis::WhatTheWeighingsShow(board, hintAsked))) {
            shown.emplace_back(picture.Caption, picture.Open.Count());
        }
        return shown;
    }
};

TEST_F(AtAGlanceTest, TheStartAloneBeforeAnyWeighing) {
    const std::vector<std::pair<std::string, int>> start{{"At the start: 24 of 24 possible", 24}};
    EXPECT_EQ(Glanced(false), start);
    EXPECT_EQ(Glanced(true), start) << "the hint's picture shows a weighing not made";
}

// Coin 9 light: 1-4 against 5-8 balances, 9 and 10 against 11 and 1 tips right up, 9 against 10
// then tips left up and proves it.
TEST_F(AtAGlanceTest, EachWeighingMadeInOrderDownToTheCoin) {
    Deal(9, false);
    WeighAndSettle({1, 2, 3, 4}, {5, 6, 7, 8});
    WeighAndSettle({9, 10}, {11, 1});
    WeighAndSettle({9}, {10});
    const std::vector<std::pair<std::string, int>> game{
        {"At the start: 24 of 24 possible", 24},
        {"After the first weighing: 8 of 24 possible", 8},
        {"After the second weighing: 3 of 24 possible", 3},
        {"After the third weighing: 1 of 24 possible", 1}};
    EXPECT_EQ(Glanced(false), game);
}

}  // namespace
}  // namespace quindle::testing
