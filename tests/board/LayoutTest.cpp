// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <string>

#include "BoardFixture.h"
#include "Layout.h"

namespace quindle::testing {
namespace {

// Every coin's place in the tray, its oval and its number, in twips as the game was laid out.
struct CoinPlace {
    CoinIndex Coin;
    int Left;
    int Top;
    layout::Rect Oval;
    layout::Rect Number;
    friend void PrintTo(const CoinPlace& c, std::ostream* os) { *os << "coin " << c.Coin; }
};

constexpr layout::Rect Oval{0, 0, 500, 250};
constexpr layout::Rect OneDigit{200, 30, 100, 200};
constexpr layout::Rect TwoDigits{150, 30, 200, 200};

constexpr CoinPlace Places[] = {
    {1, 960, 480, Oval, OneDigit},
    {2, 1680, 480, Oval, OneDigit},
    {3, 2400, 480, Oval, OneDigit},
    {4, 3120, 480, Oval, OneDigit},
    {5, 960, 840, Oval, OneDigit},
    {6, 1680, 840, Oval, OneDigit},
    {7, 2400, 840, Oval, OneDigit},
    {8, 3120, 840, Oval, OneDigit},
    {9, 960, 1200, {0, 0, 495, 255}, OneDigit},
    {10, 1680, 1200, Oval, TwoDigits},
    {11, 2400, 1200, Oval, TwoDigits},
    {12, 3120, 1200, Oval, TwoDigits},
};

void ExpectRect(const layout::Rect& actual, const layout::Rect& expected, const char* what) {
    EXPECT_EQ(actual.Left, expected.Left) << what;
    EXPECT_EQ(actual.Top, expected.Top) << what;
    EXPECT_EQ(actual.Width, expected.Width) << what;
    EXPECT_EQ(actual.Height, expected.Height) << what;
}

class CoinHomeTest : public BoardFixture, public ::testing::WithParamInterface<CoinPlace> {};

// A coin pulled onto the scale and sent back must land exactly where it started.
TEST_P(CoinHomeTest, StandsAtItsHomeWithItsOvalAndNumber) {
    const CoinPlace& place = GetParam();
    ExpectRect(layout::CoinBox(place.Coin), {place.Left, place.Top, 700, 250}, "box");
    ExpectRect(layout::CoinOval(place.Coin), place.Oval, "oval");
    ExpectRect(layout::CoinNumber(place.Coin), place.Number, "number");
    EXPECT_EQ(game().HomeLeft(place.Coin), place.Left);
    EXPECT_EQ(game().HomeTop(place.Coin), place.Top);
    EXPECT_EQ(view().Coin(place.Coin).Left, place.Left);
    EXPECT_EQ(view().Coin(place.Coin).Top, place.Top);

    Put(ClickAction::Right, {place.Coin});
    ASSERT_NE(view().Coin(place.Coin).Top, place.Top);
    Put(ClickAction::Off, {place.Coin});
    EXPECT_EQ(view().Coin(place.Coin).Left, place.Left);
    EXPECT_EQ(view().Coin(place.Coin).Top, place.Top);
}

INSTANTIATE_TEST_SUITE_P(EveryCoin, CoinHomeTest, ::testing::ValuesIn(Places),
                         [](const auto& info) { return "Coin" + std::to_string(info.param.Coin); });

using PanLayoutTest = BoardFixture;

TEST_F(PanLayoutTest, PansStandLevelWithSixStackLevelsAboveThem) {
    ExpectRect(layout::LeftPan, {600, 4200, 975, 135}, "left pan");
    ExpectRect(layout::RightPan, {3000, 4200, 975, 135}, "right pan");
    EXPECT_EQ(game().BaseTop, 4200);
    EXPECT_EQ(view().LeftPanTop, 4200);
    EXPECT_EQ(view().RightPanTop, 4200);
    const int stackTops[] = {3900, 3600, 3300, 3000, 2700, 2400};
    for (int level = 1; level <= 6; ++level) {
        EXPECT_EQ(game().StackTop(level), stackTops[level - 1]) << "level " << level;
    }
}

}  // namespace
}  // namespace quindle::testing
