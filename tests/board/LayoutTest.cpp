// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <string>

#include "board/Layout.h"
#include "board/view/Controls.h"
#include "tests/support/BoardFixture.h"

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

// Where every control of the main window stands, in twips as the game was laid out, in the
// table's order. Both front ends place their controls from the table, so this is what both are
// held to.
TEST(ControlPlaces, EveryControlStandsWhereTheGameWasLaidOut) {
    const std::vector<std::pair<std::string, layout::Rect>> golden{
        {"lblDirections", {120, 120, 4815, 255}},   {"picCoin(1)", {960, 480, 700, 250}},
        {"picCoin(2)", {1680, 480, 700, 250}},      {"picCoin(3)", {2400, 480, 700, 250}},
        {"picCoin(4)", {3120, 480, 700, 250}},      {"picCoin(5)", {960, 840, 700, 250}},
        {"picCoin(6)", {1680, 840, 700, 250}},      {"picCoin(7)", {2400, 840, 700, 250}},
        {"picCoin(8)", {3120, 840, 700, 250}},      {"picCoin(9)", {960, 1200, 700, 250}},
        {"picCoin(10)", {1680, 1200, 700, 250}},    {"picCoin(11)", {2400, 1200, 700, 250}},
        {"picCoin(12)", {3120, 1200, 700, 250}},    {"cmdLeftRed", {600, 1560, 255, 195}},
        {"cmdLeftYellow", {840, 1560, 255, 195}},   {"cmdLeftGreen", {1080, 1560, 255, 195}},
        {"cmdLeftBlue", {1320, 1560, 255, 195}},    {"cmdOffRed", {1800, 1560, 255, 195}},
        {"cmdOffYellow", {2040, 1560, 255, 195}},   {"cmdOffGreen", {2280, 1560, 255, 195}},
        {"cmdOffBlue", {2520, 1560, 255, 195}},     {"cmdRightRed", {3000, 1560, 255, 195}},
        {"cmdRightYellow", {3240, 1560, 255, 195}}, {"cmdRightGreen", {3480, 1560, 255, 195}},
        {"cmdRightBlue", {3720, 1560, 255, 195}},   {"cmdLeft", {600, 1800, 975, 375}},
        {"cmdOff", {1800, 1800, 975, 375}},         {"cmdRight", {3000, 1800, 975, 375}},
        {"cmdReset", {1680, 2280, 1215, 375}},      {"picBaseLeft", {600, 4200, 975, 135}},
        {"picBaseRight", {3000, 4200, 975, 135}},   {"cmdWeigh", {1680, 4080, 1215, 495}},
        {"cmdResetScale", {1680, 4080, 1215, 495}}, {"cmdGuess", {1680, 4080, 1215, 495}},
        {"lblColors", {5160, 120, 2175, 375}},      {"cmdRed", {5040, 600, 615, 255}},
        {"cmdYellow", {5640, 600, 615, 255}},       {"cmdGreen", {6240, 600, 615, 255}},
        {"cmdBlue", {6840, 600, 615, 255}},         {"lblFirst", {4920, 1080, 1695, 255}},
        {"picResults(0)", {4920, 1320, 2655, 855}}, {"lblSecond", {4920, 2280, 1935, 255}},
        {"picResults(1)", {4920, 2520, 2655, 855}}, {"lblThird", {4920, 3480, 1935, 255}},
        {"picResults(2)", {4920, 3720, 2655, 855}},
    };
    const std::vector<controls::Control>& table = controls::MainWindow();
    ASSERT_EQ(table.size(), golden.size());
    for (std::size_t n = 0; n < golden.size(); ++n) {
        EXPECT_EQ(table[n].Name, golden[n].first);
        ExpectRect(table[n].Place, golden[n].second, golden[n].first.c_str());
    }
}

bool Inside(const layout::Rect& inner, const layout::Rect& outer) {
    return inner.Left >= outer.Left && inner.Top >= outer.Top &&
           inner.Left + inner.Width <= outer.Left + outer.Width &&
           inner.Top + inner.Height <= outer.Top + outer.Height;
}

// On a narrow screen the page shows the window in two parts, each scaled on its own: every
// control but the directions must fall wholly inside exactly one of them, with room for the
// focus ring (45 twips, three pixels) all round.
TEST(ControlPlaces, TheNarrowScreensTwoPartsHoldEveryControl) {
    const auto ringed = [](layout::Rect rect) {
        return layout::Rect{rect.Left - 45, rect.Top - 45, rect.Width + 90, rect.Height + 90};
    };
    for (const controls::Control& control : controls::MainWindow()) {
        if (control.Name != "lblDirections") {
            EXPECT_NE(Inside(ringed(control.Place), layout::ScaleRegion),
                      Inside(ringed(control.Place), layout::RecordsRegion))
                << control.Name;
        }
    }
    // A full stack on a pan that has risen 100 twips, and one coin on a pan that has sunk 100.
    for (const layout::Rect coin :
         {layout::Rect{600, 2400 - 100, 700, 250}, layout::Rect{3275, 3900 + 100, 700, 250}}) {
        EXPECT_TRUE(Inside(ringed(coin), layout::ScaleRegion)) << coin.Top;
    }
}

// Drawn larger, the small colour buttons grow into the space between the tray's last row and
// the side buttons, touching neither, and stand edge to edge above their side's button.
TEST(ControlPlaces, TheLargerColourButtonsTouchNothingButEachOther) {
    const layout::Rect expected[] = {{600, 1470, 240, 300},
                                     {840, 1470, 240, 300},
                                     {1800, 1470, 240, 300},
                                     {3720, 1470, 240, 300}};
    const std::pair<CoinSide, std::size_t> buttons[] = {
        {CoinSide::Left, 0}, {CoinSide::Left, 1}, {CoinSide::Off, 0}, {CoinSide::Right, 3}};
    for (std::size_t k = 0; k < std::size(buttons); ++k) {
        ExpectRect(layout::LargeGroupButtonRect(buttons[k].first, buttons[k].second), expected[k],
                   "larger colour button");
    }
    EXPECT_GT(layout::LargeGroupButtonTop, 1200 + 250);
    EXPECT_LT(layout::LargeGroupButtonTop + layout::LargeGroupButtonHeight, 1800);
}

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
