// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "tests/support/BoardFixture.h"

namespace quindle::testing {
namespace {

// Checks what choosing an action changes on the board, and what clicks on coins then do under it.
// A table of cases drives one parameterised test of the buttons, and plain fixture tests go on to
// single clicks and to colouring a whole side. They act through the board and read the outcome
// back from the game state, the view or the host.
struct ActionCase {
    const char* Name;
    ClickAction Action;
    const char* Directions;
    const char* BoldButton;  // the caption that turns bold, or nullptr
    // GoogleTest finds this overload by argument lookup and prints the case's name in a failure,
    // where it would otherwise dump the struct's raw bytes.
    friend void PrintTo(const ActionCase& c, std::ostream* os) { *os << c.Name; }
};

// BoardFixture already brings in the test base class, so only the parameter interface is added
// here.
class ActionButtonTest : public BoardFixture, public ::testing::WithParamInterface<ActionCase> {};

TEST_P(ActionButtonTest, SetsTheActionTheDirectionsAndAtMostItsOwnBoldCaption) {
    // Starting from Off gives the colour cases a bold caption to clear; without it they could pass
    // on a board where nothing had been bold.
    board.ChooseAction(ClickAction::Off);
    board.ChooseAction(GetParam().Action);
    EXPECT_EQ(game().Action, GetParam().Action);
    EXPECT_EQ(view().Directions, GetParam().Directions);
    // Gathering each bold caption lets one comparison catch both a missing bold button and a
    // second one left over.
    std::vector<std::string> bold;
    for (const ButtonView* button : {&view().LeftButton, &view().RightButton, &view().OffButton}) {
        if (button->Bold) {
            bold.push_back(button->Caption);
        }
    }
    if (GetParam().BoldButton != nullptr) {
        EXPECT_EQ(bold, std::vector<std::string>{GetParam().BoldButton});
    } else {
        EXPECT_TRUE(bold.empty());
        EXPECT_EQ(view().OffButton.Caption, "Off");
    }
}

INSTANTIATE_TEST_SUITE_P(
    EachButton, ActionButtonTest,
    ::testing::Values(
        ActionCase{"Left", ClickAction::Left,
                   "Click on a coin to place it on the left side of the scale", "LEFT"},
        ActionCase{"Right", ClickAction::Right,
                   "Click on a coin to place it on the right side of the scale", "RIGHT"},
        ActionCase{"Off", ClickAction::Off, "Click on a coin to remove it from the scale", "OFF"},
        ActionCase{"Red", ClickAction::Red, "Click on a coin to make it red", nullptr},
        ActionCase{"Yellow", ClickAction::Yellow, "Click on a coin to make it yellow", nullptr},
        ActionCase{"Green", ClickAction::Green, "Click on a coin to make it green", nullptr},
        ActionCase{"Blue", ClickAction::Blue, "Click on a coin to make it blue", nullptr}),
    ByName());

using CoinClickTest = BoardFixture;

TEST_F(CoinClickTest, ASecondClickOnACoinAlreadyThereDoesNothing) {
    // Were the second click counted again, LeftCount would be 2.
    Put(ClickAction::Left, {3, 3});
    EXPECT_EQ(game().LeftCount, 1);
    EXPECT_EQ(game().StackPos(3), 1);
}

TEST_F(CoinClickTest, NoActionAtAllLeavesTheClickedCoinAsItIs) {
    board.CoinClick(4);
    EXPECT_EQ(game().Side(4), CoinSide::Off);
    EXPECT_EQ(view().Coin(4).Fill, Colour::Yellow);
    EXPECT_TRUE(host.Messages.empty());
}

TEST_F(CoinClickTest, ColourActionsPaintOnlyTheClickedCoinAndKeepTheAction) {
    Put(ClickAction::Red, {2});
    Put(ClickAction::Blue, {3});
    Put(ClickAction::Green, {4});
    // Coin 2 goes from red back to yellow, while coin 5, never clicked, shows that the painting
    // did not spread.
    Put(ClickAction::Yellow, {2});
    EXPECT_EQ(view().Coin(2).Fill, Colour::Yellow);
    EXPECT_EQ(view().Coin(3).Fill, Colour::Blue);
    EXPECT_EQ(view().Coin(4).Fill, Colour::Green);
    EXPECT_EQ(view().Coin(5).Fill, Colour::Yellow);
    EXPECT_EQ(game().Action, ClickAction::Yellow);
    EXPECT_EQ(view().Directions, "Click on a coin to make it yellow");
}

TEST_F(CoinClickTest, RedThenLeftLeavesLeftBoldAndRedAgainMakesItPlain) {
    board.ChooseAction(ClickAction::Red);
    board.ChooseAction(ClickAction::Left);
    EXPECT_EQ(view().LeftButton.Caption, "LEFT");
    EXPECT_TRUE(view().LeftButton.Bold);
    board.ChooseAction(ClickAction::Red);
    EXPECT_EQ(view().LeftButton.Caption, "Left");
    EXPECT_FALSE(view().LeftButton.Bold);
}

TEST_F(CoinClickTest, GroupColourPaintsOnlyThatSideAndKeepsTheAction) {
    Lay({1, 2}, {3});
    // Taken after the coins are laid, so that the difference at the end counts just the two group
    // clicks, one focus move for each.
    const int focused = host.ResultsFocused;
    board.GroupColourClick(CoinSide::Left, Colour::Blue);
    board.GroupColourClick(CoinSide::Off, Colour::Green);
    EXPECT_EQ(view().Coin(1).Fill, Colour::Blue);
    EXPECT_EQ(view().Coin(2).Fill, Colour::Blue);
    EXPECT_EQ(view().Coin(3).Fill, Colour::Yellow);
    EXPECT_EQ(view().Coin(4).Fill, Colour::Green);
    EXPECT_EQ(view().Coin(12).Fill, Colour::Green);
    // Laying the coins ended with the right pan, and colouring a group must leave that action
    // chosen.
    EXPECT_EQ(game().Action, ClickAction::Right);
    EXPECT_EQ(view().RightButton.Caption, "RIGHT");
    EXPECT_EQ(host.ResultsFocused, focused + 2);
}

}  // namespace
}  // namespace quindle::testing
