// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "board/view/Controls.h"
#include "tests/support/BoardFixture.h"

namespace quindle::testing {
namespace {

using controls::Click;
using controls::Kind;
using Does = Click::Does;

// Searches the list in order and returns a reference into it, so callers rely on MainWindow()
// handing out a list that outlives the call. An unknown name records a failure without stopping
// the test, then falls back to the first control, since a reference must refer to something; later
// mismatches in that test may come from the fallback.
const controls::Control& Named(const std::string& name) {
    for (const controls::Control& control : controls::MainWindow()) {
        if (control.Name == name) {
            return control;
        }
    }
    ADD_FAILURE() << "no control named " << name;
    return controls::MainWindow().front();
}

// What a control shows and says, as the window was made; the places are LayoutTest's.
struct Words {
    const char* Name;
    Kind Is;
    const char* Caption;
    const char* Spoken;
    bool Bold;
};

TEST(MainWindowControls, EachShowsItsCaptionAndSaysItsName) {
    // An empty string in a row is itself an expectation: the control has no caption, or no spoken
    // name, in the list. So cmdLeft is blank here, while the text the button shows is kept in the
    // board's view, as LeftButton.Caption.
    const Words table[] = {
        {"lblDirections", Kind::Label, "", "", true},
        {"picCoin(1)", Kind::Coin, "", "Coin 1", false},
        {"picCoin(12)", Kind::Coin, "", "Coin 12", false},
        {"cmdLeftRed", Kind::ColourButton, "", "Color the coins on the left pan red", false},
        {"cmdOffGreen", Kind::ColourButton, "", "Color the coins in the tray green", false},
        {"cmdRightBlue", Kind::ColourButton, "", "Color the coins on the right pan blue", false},
        {"cmdLeft", Kind::Button, "", "", false},
        {"cmdOff", Kind::Button, "", "", false},
        {"cmdRight", Kind::Button, "", "", false},
        {"cmdReset", Kind::Button, "&All Off Scale", "", false},
        {"picBaseLeft", Kind::Pan, "", "Left pan", false},
        {"picBaseRight", Kind::Pan, "", "Right pan", false},
        {"cmdWeigh", Kind::Button, "&Weigh Coins", "", false},
        {"cmdResetScale", Kind::Button, "Reset &Scale", "", false},
        {"cmdGuess", Kind::Button, "&GUESS", "", true},
        {"lblColors", Kind::CentredLabel, "Use these buttons to color individual coins.", "",
         false},
        {"cmdYellow", Kind::ColourButton, "", "Yellow: click coins to color them yellow", false},
        {"lblFirst", Kind::Label, "First Weighing", "", false},
        {"picResults(0)", Kind::ResultsPanel, "", "First Weighing", false},
        {"lblThird", Kind::Label, "Third Weighing", "", false},
        {"picResults(2)", Kind::ResultsPanel, "", "Third Weighing", false},
    };
    for (const Words& words : table) {
        const controls::Control control = Named(words.Name);
        EXPECT_EQ(control.Is, words.Is) << words.Name;
        EXPECT_EQ(control.Caption, words.Caption) << words.Name;
        EXPECT_EQ(control.Spoken, words.Spoken) << words.Name;
        EXPECT_EQ(control.Bold, words.Bold) << words.Name;
    }
}

// insert() gives false in second when the name is already in the set. Named() stops at the first
// match, so a duplicate would hide the later control from the tests that look it up.
TEST(MainWindowControls, NoTwoShareAName) {
    std::set<std::string> names;
    for (const controls::Control& control : controls::MainWindow()) {
        EXPECT_TRUE(names.insert(control.Name).second) << control.Name;
    }
}

// Only the small colour buttons move when the page draws the window larger; colour buttons show
// their paint.
TEST(MainWindowControls, TheSmallColourButtonsAloneHaveALargerPlace) {
    int larger = 0;
    for (const controls::Control& control : controls::MainWindow()) {
        larger += control.Larger.has_value();
    }
    // Three groups (left, off and right) times four paints make 12.
    EXPECT_EQ(larger, 12);
    // Stops the test if the place is absent, as the next line dereferences the optional.
    ASSERT_TRUE(Named("cmdRightYellow").Larger.has_value());
    EXPECT_EQ(Named("cmdRightYellow").Larger->Left, 3240);
    EXPECT_EQ(Named("cmdRightYellow").Face, Colour::Yellow);
    EXPECT_EQ(Named("cmdBlue").Face, Colour::Blue);
    EXPECT_FALSE(Named("cmdBlue").Larger.has_value());
}

using ControlClickTest = BoardFixture;

// Each click, sent as a front end sends it, does its own operation on the board.
TEST_F(ControlClickTest, EachControlsClickDoesItsOperation) {
    const auto send = [this](const char* name) { controls::Send(board, Named(name).OnClick); };
    Deal(7, true);
    // A pan button sets the action and the coin click after it carries it out, so the two are sent
    // in this order.
    send("cmdRight");
    EXPECT_EQ(game().Action, ClickAction::Right);
    send("picCoin(7)");
    EXPECT_EQ(game().Side(7), CoinSide::Right);
    send("cmdLeft");
    send("picCoin(2)");
    EXPECT_EQ(game().Side(2), CoinSide::Left);
    // Coin 2 lies on the left pan and coin 7 on the right, so the group button paints one and
    // leaves the other yellow.
    send("cmdLeftBlue");
    EXPECT_EQ(view().Coin(2).Fill, Colour::Blue);
    EXPECT_EQ(view().Coin(7).Fill, Colour::Yellow);
    send("cmdGreen");
    EXPECT_EQ(game().Action, ClickAction::Green);
    send("cmdOff");
    EXPECT_EQ(game().Action, ClickAction::Off);
    // The click starts the timer; the weighing is counted once RunTilt() has finished the tilt.
    // One coin lies on each pan, as uneven pans bring a message instead.
    send("cmdWeigh");
    EXPECT_TRUE(host.TimerOn);
    RunTilt();
    EXPECT_EQ(game().Weighings, 1);
    send("cmdResetScale");
    // Coin 7 is the heavy one, so the weighing tipped the pans; 4200 is the height of a level pan.
    EXPECT_EQ(view().LeftPanTop, 4200);
    send("cmdReset");
    EXPECT_EQ(game().Side(2), CoinSide::Off);
    EXPECT_EQ(game().Side(7), CoinSide::Off);
    // A copy, not a reference, so that the comparison below sets the old state against the new.
    const BoardView before = view();
    for (const char* still : {"lblDirections", "picBaseLeft", "lblColors", "picResults(0)"}) {
        send(still);
    }
    EXPECT_TRUE(view() == before);
}

// Compares the stored click without sending it, so no board is needed.
TEST(MainWindowControls, GuessChoosesTheGuess) {
    const Click click = Named("cmdGuess").OnClick;
    EXPECT_EQ(click.What, Does::ChooseAction);
    EXPECT_EQ(click.Action, ClickAction::Guess);
}

}  // namespace
}  // namespace quindle::testing
