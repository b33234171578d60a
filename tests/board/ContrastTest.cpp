// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
// The colours both front ends draw the coins' numbers and the controls' edges in, each with its
// contrast written out: 4.5:1 or better for a number on its paint, 3:1 or better for an edge, the
// pans and the focus ring against the face around them.
#include <gtest/gtest.h>

#include "board/view/CoinNumbers.h"
#include "board/view/Contrast.h"
#include "board/view/Themes.h"
#include "tests/support/BoardFixture.h"

namespace quindle::testing {
namespace {

// Two decimals, as contrast ratios are quoted.
constexpr double Quoted = 0.005;

struct RatioCase {
    std::string Name;
    std::uint32_t One;
    std::uint32_t Other;
    double Ratio;
};

class ContrastRatioTest : public ::testing::TestWithParam<RatioCase> {};

// Pairs whose ratios are quoted wherever WCAG is taught.
TEST_P(ContrastRatioTest, MatchesTheQuotedRatio) {
    const RatioCase& pair = GetParam();
    EXPECT_NEAR(contrast::Ratio(pair.One, pair.Other), pair.Ratio, Quoted);
    EXPECT_NEAR(contrast::Ratio(pair.Other, pair.One), pair.Ratio, Quoted);
}

INSTANTIATE_TEST_SUITE_P(QuotedPairs, ContrastRatioTest,
                         ::testing::Values(RatioCase{"BlackOnWhite", 0x000000, 0xFFFFFF, 21.0},
                                           RatioCase{"SameGrey", 0x777777, 0x777777, 1.0},
                                           RatioCase{"Grey76OnWhite", 0x767676, 0xFFFFFF, 4.54},
                                           RatioCase{"Grey77OnWhite", 0x777777, 0xFFFFFF, 4.48},
                                           RatioCase{"RedOnWhite", 0xFF0000, 0xFFFFFF, 4.00},
                                           RatioCase{"BlueOnWhite", 0x0000FF, 0xFFFFFF, 8.59}),
                         ByName{});

struct NumberCase {
    std::string Name;
    Colour Paint;
    std::uint32_t PaintRgb;
    std::uint32_t Ink;
    std::uint32_t Shadow;
    double Ratio;
};

class CoinNumberTest : public ::testing::TestWithParam<NumberCase> {};

// The coins keep their paints in the light and the dark look alike, so each number does too.
TEST_P(CoinNumberTest, ReadsAtFourAndAHalfToOneOnItsPaint) {
    const NumberCase& row = GetParam();
    const EtchedNumber& number = NumberOn(row.Paint);
    EXPECT_EQ(number.Paint, row.Paint);
    EXPECT_EQ(FactsOf(row.Paint).Rgb, row.PaintRgb);
    EXPECT_EQ(number.Ink, row.Ink);
    EXPECT_EQ(number.Shadow, row.Shadow);
    EXPECT_NEAR(contrast::Ratio(number.Ink, row.PaintRgb), row.Ratio, Quoted);
    EXPECT_GE(contrast::Ratio(number.Ink, row.PaintRgb), 4.5);
}

INSTANTIATE_TEST_SUITE_P(
    EveryPaint, CoinNumberTest,
    ::testing::Values(NumberCase{"Red", Colour::Red, 0xFF0000, 0x101010, 0xFF8080, 4.76},
                      NumberCase{"Yellow", Colour::Yellow, 0xFFFF00, 0x505050, 0xFFFFFF, 7.51},
                      NumberCase{"Green", Colour::Green, 0x00FF00, 0x505050, 0xFFFFFF, 5.88},
                      NumberCase{"Blue", Colour::Blue, 0x0000FF, 0xD0D0D0, 0x000000, 5.57}),
    ByName{});

using UnpaintedCoinTest = BoardFixture;

TEST_F(UnpaintedCoinTest, EveryCoinOfANewGameHasTheYellowPaintsNumber) {
    for (CoinIndex i = FirstCoin; i <= LastCoin; ++i) {
        const EtchedNumber& number = NumberOn(board.View().Coin(i).Fill);
        EXPECT_EQ(number.Ink, 0x505050u) << i;
        EXPECT_EQ(number.Shadow, 0xFFFFFFu) << i;
        EXPECT_NEAR(contrast::Ratio(number.Ink, 0xFFFF00), 7.51, Quoted) << i;
    }
}

struct ThemeCase {
    std::string Name;
    Theme Of;
    std::string_view Said;
    std::uint32_t Face;
    std::uint32_t Ink;
    double InkRatio;
    std::uint32_t Edge;
    double EdgeRatio;
    std::uint32_t Focus;
    double FocusRatio;
};

class ThemeTest : public ::testing::TestWithParam<ThemeCase> {};

// The pans are drawn in the ink; a colour button's and a record's edge in the edge colour.
TEST_P(ThemeTest, EdgesPansAndFocusStandOutFromTheFace) {
    const ThemeCase& row = GetParam();
    const ThemeColours& theme = Themes.at(static_cast<std::size_t>(row.Of));
    EXPECT_EQ(theme.Of, row.Of);
    EXPECT_EQ(theme.Name, row.Said);
    EXPECT_EQ(theme.Face, row.Face);
    for (auto [name, drawn, rgb, ratio] :
         {std::tuple{"ink", theme.Ink, row.Ink, row.InkRatio},
          std::tuple{"edge", theme.Edge, row.Edge, row.EdgeRatio},
          std::tuple{"focus", theme.Focus, row.Focus, row.FocusRatio}}) {
        EXPECT_EQ(drawn, rgb) << name;
        EXPECT_NEAR(contrast::Ratio(drawn, theme.Face), ratio, Quoted) << name;
        EXPECT_GE(contrast::Ratio(drawn, theme.Face), 3.0) << name;
    }
}

INSTANTIATE_TEST_SUITE_P(
    BothThemes, ThemeTest,
    ::testing::Values(ThemeCase{"Light", Theme::Light, "light", 0xEFEFEF, 0x000000, 18.26, 0x767676,
                                3.95, 0x000000, 18.26},
                      ThemeCase{"Dark", Theme::Dark, "dark", 0x353535, 0xEEEEEE, 10.57, 0x8C8C8C,
                                3.65, 0xFFFFFF, 12.27}),
    ByName{});

struct FaceCase {
    std::string Name;
    std::uint32_t Face;
    Theme Of;
};

class ThemeOnFaceTest : public ::testing::TestWithParam<FaceCase> {};

// A system's face is dark where white reads better on it than black: 0x767676 reads 4.62:1
// against black and 4.54:1 against white, 0x757575 4.56:1 and 4.61:1.
TEST_P(ThemeOnFaceTest, FollowsTheInkThatReadsBetter) {
    EXPECT_EQ(ThemeOn(GetParam().Face).Of, GetParam().Of);
}

INSTANTIATE_TEST_SUITE_P(Faces, ThemeOnFaceTest,
                         ::testing::Values(FaceCase{"White", 0xFFFFFF, Theme::Light},
                                           FaceCase{"LightFace", 0xEFEFEF, Theme::Light},
                                           FaceCase{"Grey76", 0x767676, Theme::Light},
                                           FaceCase{"Grey75", 0x757575, Theme::Dark},
                                           FaceCase{"DarkFace", 0x353535, Theme::Dark},
                                           FaceCase{"Black", 0x000000, Theme::Dark}),
                         ByName{});

}  // namespace
}  // namespace quindle::testing
