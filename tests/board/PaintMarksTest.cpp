// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
// Each paint's mark, written out: its shape, its ink and where it is drawn, for a player who
// cannot tell the paints apart by their colours.
#include <gtest/gtest.h>

#include <vector>

#include "board/BoardTypes.h"
#include "board/Layout.h"
#include "board/view/Contrast.h"
#include "tests/support/BoardFixture.h"

namespace quindle::testing {
namespace {

// Holds the paints' marks to written-out values and checks that they can be seen where they are
// drawn. The shapes and inks come from MarkOf and are compared row by row, then each ink is
// measured against its paint. The last tests take the mark rectangles from the layout functions
// and check their place on coins and on the three kinds of colour button.
struct Point {
    int X;
    int Y;
    bool operator==(const Point&) const = default;
};

// Shape lists the corners in drawing order, on a square that runs from 0 to 100 both ways, so one
// shape serves marks of different sizes.
struct MarkCase {
    std::string Name;
    Colour Of;
    std::vector<Point> Shape;
    std::uint32_t Ink;
};

// Copies the corners into Point, which has the equality the comparison needs. The paint must have
// a mark, because the pointer is followed without a test.
std::vector<Point> ShapeOf(Colour paint) {
    std::vector<Point> points;
    for (const MarkPoint& point : MarkOf(paint)->Shape) {
        points.push_back({point.X, point.Y});
    }
    return points;
}

class PaintMarkTest : public ::testing::TestWithParam<MarkCase> {};

TEST_P(PaintMarkTest, ShapeAndInk) {
    const MarkCase& mark = GetParam();
    // Stops the test on a paint without a mark, before the lines below follow the pointer.
    ASSERT_NE(MarkOf(mark.Of), nullptr);
    EXPECT_EQ(MarkOf(mark.Of)->Of, mark.Of);
    EXPECT_EQ(ShapeOf(mark.Of), mark.Shape);
    EXPECT_EQ(MarkOf(mark.Of)->InkRgb, mark.Ink);
}

INSTANTIATE_TEST_SUITE_P(
    EveryPaint, PaintMarkTest,
    ::testing::Values(
        MarkCase{"RedSaltire",
                 Colour::Red,
                 {{0, 22},
                  {22, 0},
                  {50, 28},
                  {78, 0},
                  {100, 22},
                  {72, 50},
                  {100, 78},
                  {78, 100},
                  {50, 72},
                  {22, 100},
                  {0, 78},
                  {28, 50}},
                 0x000000},
        MarkCase{"YellowBar", Colour::Yellow, {{0, 34}, {100, 34}, {100, 66}, {0, 66}}, 0x000000},
        MarkCase{"GreenSquare", Colour::Green, {{8, 8}, {92, 8}, {92, 92}, {8, 92}}, 0x000000},
        MarkCase{"BluePlus",
                 Colour::Blue,
                 {{34, 0},
                  {66, 0},
                  {66, 34},
                  {100, 34},
                  {100, 66},
                  {66, 66},
                  {66, 100},
                  {34, 100},
                  {34, 66},
                  {0, 66},
                  {0, 34},
                  {34, 34}},
                 0xFFFFFF}),
    ByName{});

// The pictures of the possibilities draw a coin as an oval, light and heavy as triangles and
// ruled out as one slanting stroke: a paint's mark is none of them, so no shape means two things.
TEST(PaintMarks, NoneIsAShapeThePicturesUse) {
    for (const PaintMark& mark : PaintMarks) {
        SCOPED_TRACE(ColourName(mark.Of));
        EXPECT_GE(mark.Shape.size(), 4U) << "a triangle, or a stroke";
    }
}

// Null is the answer for a colour that has no mark, so a caller that may hold such a colour has to
// test for it.
TEST(PaintMarks, OnlyThePaintsHaveOne) {
    EXPECT_EQ(MarkOf(Colour::Cyan), nullptr);
    EXPECT_EQ(MarkOf(Colour::ButtonFace), nullptr);
    EXPECT_EQ(MarkOf(static_cast<Colour>(6)), nullptr);
}

// A mark is a graphic a player must see: 3:1 against its paint at least (WCAG 1.4.11). The
// values are those of black on red, yellow and green and of white on blue.
TEST(PaintMarks, EachInkStandsOutFromItsPaint) {
    // Red comes nearest to the limit, at 5.25 to 1.
    const std::pair<Colour, double> least[] = {
        {Colour::Red, 5.25}, {Colour::Yellow, 19.56}, {Colour::Green, 15.3}, {Colour::Blue, 8.59}};
    for (auto [paint, contrast] : least) {
        EXPECT_NEAR(contrast::Ratio(MarkOf(paint)->InkRgb, *FactsOf(paint).Rgb), contrast, 0.01)
            << ColourName(paint);
    }
}

void ExpectRect(const layout::Rect& actual, const layout::Rect& expected) {
    EXPECT_EQ(actual.Left, expected.Left);
    EXPECT_EQ(actual.Top, expected.Top);
    EXPECT_EQ(actual.Width, expected.Width);
    EXPECT_EQ(actual.Height, expected.Height);
}

TEST(PaintMarks, OnACoinOneStandsEachSideOfItsNumberWithinTheOval) {
    for (CoinIndex coin = FirstCoin; coin <= LastCoin; ++coin) {
        SCOPED_TRACE(coin);
        const auto [left, right] = layout::CoinMarks(coin);
        // Coin 9 has an oval of 495 by 255 where the others have 500 by 250, so its marks stand
        // elsewhere. The two marks mirror each other: 495 - 42 - 105 = 348 here, and 500 - 43 -
        // 105 = 352 on the rest.
        if (coin == 9) {
            ExpectRect(left, {42, 75, 105, 105});
            ExpectRect(right, {348, 75, 105, 105});
        } else {
            ExpectRect(left, {43, 72, 105, 105});
            ExpectRect(right, {352, 72, 105, 105});
        }
        const layout::Rect number = layout::CoinNumber(coin);
        // Two-digit numbers leave the least room. They run from 150 to 350, while the left mark
        // ends at 43 + 105 = 148 and the right one starts at 352.
        EXPECT_LE(left.Left + left.Width, number.Left);
        EXPECT_GE(right.Left, number.Left + number.Width);
        // Every corner of each mark's square lies inside the oval.
        const layout::Rect oval = layout::CoinOval(coin);
        // An oval is convex, so when all four corners lie inside it the whole square does.
        for (const layout::Rect& mark : {left, right}) {
            for (int x : {mark.Left, mark.Left + mark.Width}) {
                for (int y : {mark.Top, mark.Top + mark.Height}) {
                    // Distances from the centre are scaled by the half width and half height,
                    // which puts the oval's edge at 1. For the corner 43, 72 on a 500 by 250 oval,
                    // dx is -0.828 and dy is -0.424, and their squares add up to about 0.87.
                    // Dividing by 2.0 keeps the half in 495 / 2.
                    const double dx = (x - oval.Width / 2.0) / (oval.Width / 2.0);
                    const double dy = (y - oval.Height / 2.0) / (oval.Height / 2.0);
                    EXPECT_LT(dx * dx + dy * dy, 1.0) << x << ", " << y;
                }
            }
        }
    }
}

// Places are measured from the button's own corner, not the window's. A colour button is 615 by
// 255, so the mark is 255 * 3 / 5 = 153 on a side, with (615 - 153) / 2 = 231 to its left and (255
// - 153) / 2 = 51 above. The larger button is 240 wide and 300 high, and its 180 mark still fits
// the width.
TEST(PaintMarks, OnAColourButtonItStandsInTheMiddleThreeFifthsOfItsHeight) {
    ExpectRect(layout::MarkWithin(layout::ColourButtonRect(0)), {231, 51, 153, 153});
    ExpectRect(layout::MarkWithin(layout::GroupButtonRect(CoinSide::Off, 2)), {69, 39, 117, 117});
    ExpectRect(layout::MarkWithin(layout::LargeGroupButtonRect(CoinSide::Right, 3)),
               {30, 60, 180, 180});
}

}  // namespace
}  // namespace quindle::testing
