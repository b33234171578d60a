// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <set>
#include <string>
#include <utility>
#include <variant>

#include "board/view/Keys.h"
#include "board/view/Menus.h"

namespace quindle::keys {

namespace {

// Checks the tables and rules behind keyboard use: where an arrow key leads from a coin, the order
// in which controls are read, and the menus with their mnemonics and function keys. The arrow
// cases are rows of start, key and destination run through one loop. The menu tests read the same
// MenuBar table, in which Help comes first and Game second.
struct ArrowCase {
    CoinIndex From;
    Arrow Key;
    CoinIndex To;
};

// The coins stand in rows of four. Left and right step by number and wrap, so 4 leads to 5 in the
// next row and 12 leads to 1. Up and down move by four and stop at the edge: 8 goes down to 12,
// but 9 would reach 13 and gives 0, which is no coin.
TEST(CoinAfterArrow, StepsByNumberRoundTheEndsAndByRowsUpToTheEdges) {
    const ArrowCase cases[] = {
        {1, Arrow::Right, 2}, {4, Arrow::Right, 5}, {12, Arrow::Right, 1}, {1, Arrow::Left, 12},
        {5, Arrow::Left, 4},  {1, Arrow::Down, 5},  {8, Arrow::Down, 12},  {9, Arrow::Down, 0},
        {12, Arrow::Down, 0}, {5, Arrow::Up, 1},    {12, Arrow::Up, 8},    {1, Arrow::Up, 0},
        {4, Arrow::Up, 0},
    };
    for (const ArrowCase& c : cases) {
        EXPECT_EQ(CoinAfterArrow(c.From, c.Key), c.To)
            << "from coin " << c.From << " by arrow " << static_cast<int>(c.Key);
    }
}

TEST(ReadingOrder, CoinsThenGroupsThenSidesThenLowerButtonsThenColoursThenRecords) {
    // The whole list is compared, so an added, missing or moved control fails here. Weigh, Reset
    // Scale and Guess are all listed, whichever of them is shown at the time.
    const std::vector<std::string> expected{
        "picCoin(1)",    "picCoin(2)",     "picCoin(3)",    "picCoin(4)",    "picCoin(5)",
        "picCoin(6)",    "picCoin(7)",     "picCoin(8)",    "picCoin(9)",    "picCoin(10)",
        "picCoin(11)",   "picCoin(12)",    "cmdLeftRed",    "cmdLeftYellow", "cmdLeftGreen",
        "cmdLeftBlue",   "cmdOffRed",      "cmdOffYellow",  "cmdOffGreen",   "cmdOffBlue",
        "cmdRightRed",   "cmdRightYellow", "cmdRightGreen", "cmdRightBlue",  "cmdLeft",
        "cmdOff",        "cmdRight",       "cmdReset",      "cmdWeigh",      "cmdResetScale",
        "cmdGuess",      "cmdRed",         "cmdYellow",     "cmdGreen",      "cmdBlue",
        "picResults(0)", "picResults(1)",  "picResults(2)"};
    EXPECT_EQ(ReadingOrder(), expected);
}

TEST(MenuBar, HelpThenGameWithTheDemonstrationsHiddenOnCtrlF5ToF7) {
    const std::vector<menus::Menu>& bar = menus::MenuBar();
    ASSERT_EQ(bar.size(), 2U);
    EXPECT_STREQ(bar[0].Name, "frmHelp");
    EXPECT_STREQ(bar[0].Caption, "&Help");
    EXPECT_STREQ(bar[1].Name, "mnuGame");
    EXPECT_STREQ(bar[1].Caption, "Ga&me");
    ASSERT_EQ(bar[1].Items.size(), 8U);
    const char* const hidden[] = {"mnuSFW", "mnuSSW1", "mnuSSW2"};
    for (int n = 0; n < 3; ++n) {
        const menus::Item& item = bar[1].Items[static_cast<std::size_t>(5 + n)];
        EXPECT_STREQ(item.Name, hidden[n]);
        EXPECT_EQ(item.Caption, nullptr);
        EXPECT_EQ(item.CtrlFunctionKey, 5 + n);
    }
}

// A mnemonic letter opens one thing only: one menu of the bar, one item of its menu.
TEST(MenuBar, NoTwoMnemonicsClashWithinAMenuOrAcrossTheBar) {
    // Gives the letter after the ampersand in lower case, since a mnemonic clashes whatever its
    // case: Ga&me gives m. A caption without an ampersand gives the null character.
    const auto letter = [](const char* caption) {
        const char* at = std::strchr(caption, '&');
        return at == nullptr ? '\0' : static_cast<char>(std::tolower(at[1]));
    };
    std::string titles;
    for (const menus::Menu& menu : menus::MenuBar()) {
        titles += letter(menu.Caption);
        std::string items;
        for (const menus::Item& item : menu.Items) {
            // Hidden items must be skipped, because strchr may not be given a null pointer.
            if (item.Caption != nullptr) {
                items += letter(item.Caption);
            }
        }
        // A set drops repeats, so it is as large as the string only when no letter occurs twice.
        EXPECT_EQ(std::set<char>(items.begin(), items.end()).size(), items.size()) << items;
        // The string can hold null characters, so finding none proves that each captioned item has
        // a mnemonic.
        EXPECT_EQ(items.find('\0'), std::string::npos) << menu.Name;
    }
    EXPECT_EQ(titles, "hm");
}

// The paints' marks follow New Game, then Proof Mode and the records: the two settings that are
// on or off, and no other item is; only Proof Mode says more to a screen reader.
TEST(MenuBar, MarkColorsAndProofModeFollowNewGameAndAreTheItemsOnOrOff) {
    const std::vector<menus::Item>& game = menus::MenuBar().at(1).Items;
    EXPECT_STREQ(game[0].Name, "mnuNewGame");
    EXPECT_STREQ(game[1].Name, "mnuMarks");
    EXPECT_STREQ(game[1].Caption, "Mark &Colors");
    EXPECT_STREQ(game[2].Name, "mnuProofMode");
    EXPECT_STREQ(game[2].Caption, "&Proof Mode");
    EXPECT_STREQ(game[2].Description,
                 "The scale hides the odd coin as long as the weighings allow, so only a plan that"
                 " is sure of the coin finds it. A change applies from the next new game.");
    EXPECT_STREQ(game[3].Name, "mnuRecords");
    EXPECT_STREQ(game[3].Caption, "&Records");
    EXPECT_STREQ(game[4].Name, "mnuQuit");
    for (const menus::Menu& menu : menus::MenuBar()) {
        for (const menus::Item& item : menu.Items) {
            const std::string name = item.Name;
            EXPECT_EQ(menus::Checkable(item), name == "mnuMarks" || name == "mnuProofMode") << name;
            EXPECT_EQ(item.Description != nullptr, name == "mnuProofMode") << name;
        }
    }
}

// The account of the weighings comes last in Help, set apart, on a letter of its own.
TEST(MenuBar, WhatTheWeighingsShowEndsTheHelpMenuAfterASeparator) {
    const std::vector<menus::Item>& help = menus::MenuBar().at(0).Items;
    // This has to stop the test on a wrong size, as the lines below index up to item 3.
    ASSERT_EQ(help.size(), 4U);
    EXPECT_STREQ(help[3].Name, "mnuWeighings");
    EXPECT_STREQ(help[3].Caption, "What The Weighings &Show");
    EXPECT_TRUE(help[3].SeparatorAbove);
    EXPECT_FALSE(help[0].SeparatorAbove || help[1].SeparatorAbove || help[2].SeparatorAbove);
}

// Every item's command, written out: the board's own procedures for New Game and the hidden
// demonstrations, a window for each help window and the records, a setting for each item on or
// off, and the end of the program for Quit. A row added without a command of its kind, or two
// items wired to each other's, fails here.
TEST(MenuBar, EachItemDoesTheCommandOfItsKind) {
    using menus::Procedure;
    using menus::Setting;
    using menus::Window;
    const std::vector<std::pair<std::string, menus::Command>> expected{
        {"mnuWhatIs", Window::WhatIs},
        {"mnuHow", Window::How},
        {"mnuAbout", Window::About},
        {"mnuWeighings", Window::Weighings},
        {"mnuNewGame", Procedure::NewGame},
        {"mnuMarks", Setting::Marks},
        {"mnuProofMode", Setting::ProofMode},
        {"mnuRecords", Window::Records},
        {"mnuQuit", menus::EndProgram{}},
        {"mnuSFW", Procedure::StandardFirstWeighing},
        {"mnuSSW1", Procedure::StandardSecondWeighingOne},
        {"mnuSSW2", Procedure::StandardSecondWeighingTwo},
    };
    std::vector<std::pair<std::string, menus::Command>> rows;
    for (const menus::Menu& menu : menus::MenuBar()) {
        for (const menus::Item& item : menu.Items) {
            rows.emplace_back(item.Name, item.Does);
            // An item is reached by its caption in a menu, by Ctrl and its key, or both.
            EXPECT_TRUE(item.Caption != nullptr || item.CtrlFunctionKey != 0) << item.Name;
        }
    }
    ASSERT_EQ(rows.size(), expected.size());
    for (std::size_t n = 0; n < rows.size(); ++n) {
        EXPECT_EQ(rows[n].first, expected[n].first);
        EXPECT_EQ(rows[n].second.index(), expected[n].second.index()) << rows[n].first;
        EXPECT_TRUE(rows[n].second == expected[n].second) << rows[n].first;
    }
}

}  // namespace

}  // namespace quindle::keys
