// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
// What the game knows of each colour, written out: the name a player reads, the value both front
// ends draw, and the colour button that paints it.
#include <gtest/gtest.h>

#include "board/BoardTypes.h"
#include "tests/support/BoardFixture.h"

namespace quindle::testing {
namespace {

// Checks one row of expected facts per colour against the board's colour functions: its name, its
// RGB value and the click action that paints it. One test body runs for each row and also goes
// back from action to colour, so the two directions must agree. A second test covers numbers and
// actions that stand for no paint.
struct ColourCase {
    std::string Name;
    Colour Of;
    std::string_view Said;
    std::optional<std::uint32_t> Rgb;
    ClickAction Button;
};

class ColourFactsTest : public ::testing::TestWithParam<ColourCase> {};

TEST_P(ColourFactsTest, NameValueAndButton) {
    const ColourCase& colour = GetParam();
    EXPECT_EQ(ColourName(colour.Of), colour.Said);
    EXPECT_EQ(FactsOf(colour.Of).Rgb, colour.Rgb);
    EXPECT_EQ(PaintAction(colour.Of), colour.Button);
    EXPECT_EQ(IsPaint(colour.Of), colour.Button != ClickAction::None);
    // Cyan and the button face have no button to map back. PaintOf answers Yellow for None, so
    // without this guard their rows would fail.
    if (colour.Button != ClickAction::None) {
        EXPECT_EQ(PaintOf(colour.Button), colour.Of);
    }
}

INSTANTIATE_TEST_SUITE_P(
    EveryColour, ColourFactsTest,
    ::testing::Values(ColourCase{"Red", Colour::Red, "red", 0xFF0000, ClickAction::Red},
                      ColourCase{"Yellow", Colour::Yellow, "yellow", 0xFFFF00, ClickAction::Yellow},
                      ColourCase{"Green", Colour::Green, "green", 0x00FF00, ClickAction::Green},
                      ColourCase{"Blue", Colour::Blue, "blue", 0x0000FF, ClickAction::Blue},
                      ColourCase{"Cyan", Colour::Cyan, "cyan", 0x00FFFF, ClickAction::None},
                      ColourCase{"ButtonFace", Colour::ButtonFace, "button face", std::nullopt,
                                 ClickAction::None}),
    ByName{});

TEST(ColourFacts, NoOtherNumberIsAPaintAndNoOtherActionPaints) {
    for (int number : {-1, 6, 1000}) {
        EXPECT_FALSE(IsPaint(static_cast<Colour>(number))) << number;
    }
    for (ClickAction action : {ClickAction::None, ClickAction::Left, ClickAction::Right,
                               ClickAction::Off, ClickAction::Guess}) {
        // Yellow is also the answer for ClickAction::Yellow, so the result alone does not tell
        // whether an action paints.
        EXPECT_EQ(PaintOf(action), Colour::Yellow);
    }
}

}  // namespace
}  // namespace quindle::testing
