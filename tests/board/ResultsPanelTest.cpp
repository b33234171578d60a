// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "NumberText.h"
#include "ResultsPanel.h"

namespace quindle {
namespace {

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
    EXPECT_EQ(panel.Lines()[0], (PrintedLine{{1, "abc"}, {4, "de"}, {8, "x"}}));
    EXPECT_EQ(panel.LineText(0), "abcde  x");
}

TEST(ResultsPanel, TabAtTheCurrentColumnStaysOnTheLine) {
    ResultsPanel panel;
    panel.PrintLine({"1234", Tab{5}, "z"});
    ASSERT_EQ(panel.Lines().size(), 1u);
    EXPECT_EQ(panel.LineText(0), "1234z");
}

TEST(ResultsPanel, TabBehindThePrintPositionGoesToThatColumnOfTheNextLine) {
    ResultsPanel panel;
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

TEST(ResultsPanel, ClearPanelForgetsLinesAndPrintPosition) {
    ResultsPanel panel;
    panel.PrintLine({"old"});
    panel.ClearPanel();
    EXPECT_TRUE(panel.Lines().empty());
    panel.PrintLine({"new"});
    EXPECT_EQ(panel.Lines()[0], (PrintedLine{{1, "new"}}));
}

}  // namespace
}  // namespace quindle
