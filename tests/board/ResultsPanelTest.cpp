// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "board/NumberText.h"
#include "board/ResultsPanel.h"

namespace quindle {
namespace {

// A space stands where the minus would, so 4 and -3 take the same width in signed form.
TEST(NumberText, SignedFormKeepsAPlaceForTheSignPlainFormDoesNot) {
    EXPECT_EQ(SignedForm(4), " 4");
    EXPECT_EQ(SignedForm(0), " 0");
    EXPECT_EQ(SignedForm(12), " 12");
    EXPECT_EQ(SignedForm(-3), "-3");
    EXPECT_EQ(PlainForm(4), "4");
    EXPECT_EQ(PlainForm(12), "12");
}

TEST(ResultsPanel, TextsAdvanceThePrintPositionByTheirLength) {
    ResultsPanel panel;
    panel.PrintLine({"abc", "de", Tab{8}, "x"});
    ASSERT_EQ(panel.Lines().size(), 1u);
    // "abc" fills columns 1 to 3, so "de" starts at 4 and ends at 5. The tab to 8 leaves columns 6
    // and 7 blank, which LineText shows as two spaces.
    EXPECT_EQ(panel.Lines()[0], (PrintedLine{{1, "abc"}, {4, "de"}, {8, "x"}}));
    EXPECT_EQ(panel.LineText(0), "abcde  x");
}

TEST(ResultsPanel, TabAtTheCurrentColumnStaysOnTheLine) {
    ResultsPanel panel;
    // Four characters leave the print position at 5, which is the tab's own column and so not yet
    // behind it.
    panel.PrintLine({"1234", Tab{5}, "z"});
    ASSERT_EQ(panel.Lines().size(), 1u);
    EXPECT_EQ(panel.LineText(0), "1234z");
}

TEST(ResultsPanel, TabBehindThePrintPositionGoesToThatColumnOfTheNextLine) {
    ResultsPanel panel;
    // Six characters leave the print position at 7, past column 3, so "z" moves to a second line.
    panel.PrintLine({"123456", Tab{3}, "z"});
    ASSERT_EQ(panel.Lines().size(), 2u);
    EXPECT_EQ(panel.LineText(0), "123456");
    EXPECT_EQ(panel.Lines()[1], (PrintedLine{{3, "z"}}));
}

TEST(ResultsPanel, EmptyPrintLineAddsAnEmptyLineAndEachLineStartsAtColumnOne) {
    ResultsPanel panel;
    panel.PrintLine({Tab{10}, "a"});
    panel.PrintLine();
    panel.PrintLine({"b"});
    ASSERT_EQ(panel.Lines().size(), 3u);
    EXPECT_TRUE(panel.Lines()[1].empty());
    EXPECT_EQ(panel.Lines()[2], (PrintedLine{{1, "b"}}));
}

// The panels are 2655 twips wide inside a 15-twip frame on each side, and a column is 75 twips.
TEST(ResultsPanel, EachTextMayReachTheNextTextOrElseThePanelsInnerEdge) {
    ResultsPanel panel;
    panel.PrintLine({" 1,  2,  3,  4", Tab{20}, " 5,  6,  7,  8"});
    panel.PrintLine({Tab{20}, " 8,  9,  10,  11,  12"});
    panel.PrintLine({" 1,  2,  10,  11,  12", Tab{20}, " 3,  4,  5,  6,  7"});
    // Three calls give four lines: the left list of the third is 21 characters long, so the print
    // position is 22 and the tab to 20 wraps.
    ASSERT_EQ(panel.Lines().size(), 4u);
    // Column 20 starts 19 * 75 = 1425 twips in. The inner width is 2655 - 30 = 2625, which leaves
    // 2625 - 1425 = 1200 for a text that starts there.
    EXPECT_EQ(panel.Room(0, 0), 1425);
    EXPECT_EQ(panel.Room(0, 1), 1200);
    EXPECT_EQ(panel.Room(1, 0), 1200);
    // A balance whose left list passes column 20 puts the right list on a line of its own.
    EXPECT_EQ(panel.Room(2, 0), 2625);
    EXPECT_EQ(panel.Room(3, 0), 1200);
}

// A Chinese or Japanese character takes two cells, so a list of them keeps the columns after it
// where the English one puts them, and a longer one passes column 20 as a Latin one would.
TEST(ResultsPanel, WideCharactersAdvanceThePrintPositionByTwoCellsEach) {
    ResultsPanel panel;
    panel.PrintLine({"硬貨1、2", Tab{20}, "右"});
    panel.PrintLine({"Münze", "左側", Tab{13}, "x"});
    panel.PrintLine({"硬貨1、2、3、4、5、6", Tab{20}, "右"});
    ASSERT_EQ(panel.Lines().size(), 4u);
    EXPECT_EQ(panel.Lines()[0], (PrintedLine{{1, "硬貨1、2"}, {20, "右"}}));
    EXPECT_EQ(panel.LineText(0), "硬貨1、2           右");
    EXPECT_EQ(panel.Lines()[1], (PrintedLine{{1, "Münze"}, {6, "左側"}, {13, "x"}}));
    EXPECT_EQ(panel.LineText(1), "Münze左側   x");
    EXPECT_EQ(panel.Lines()[3], (PrintedLine{{20, "右"}}));
}

TEST(ResultsPanel, ClearPanelForgetsLinesAndPrintPosition) {
    ResultsPanel panel;
    panel.PrintLine({"old"});
    panel.ClearPanel();
    EXPECT_TRUE(panel.Lines().empty());
    panel.PrintLine({"new"});
    // The new text is at index 0, so no old line, not even an empty one, is left in front of it.
    EXPECT_EQ(panel.Lines()[0], (PrintedLine{{1, "new"}}));
}

}  // namespace
}  // namespace quindle
