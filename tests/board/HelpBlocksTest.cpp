// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "board/view/HelpPages.h"

namespace quindle::testing {
namespace {

using texts::BlocksOf;
using texts::HelpBlock;

TEST(HelpBlocks, TheGameIsTwoParagraphs) {
    const std::vector<HelpBlock> blocks = BlocksOf(texts::WhatIsLines());
    ASSERT_EQ(blocks.size(), 2U);
    EXPECT_EQ(blocks[0], (HelpBlock{false,
                                    "",
                                    "",
                                    {"Before you lie 12 coins, all of identical appearance and",
                                     "condition.  All but one weigh exactly the same and the odd",
                                     "coin could weigh less OR more than the others."}}));
    EXPECT_TRUE(blocks[1].AfterGap);
    EXPECT_EQ(blocks[1].Lines.size(), 8U);
    EXPECT_EQ(blocks[1].Lines.front(),
              "Your job is to, with the aid of a simple balancing scale, ");
    EXPECT_EQ(blocks[1].Lines.back(), "elimination, you must determine which is the odd coin.");
}

// The steps stand apart from the paragraph that leads into them, with no empty line between, and
// the step whose words run onto a second line keeps that line.
TEST(HelpBlocks, HowToPlayHasItsStepsApart) {
    const std::vector<HelpBlock> blocks = BlocksOf(texts::HowLines());
    ASSERT_EQ(blocks.size(), 10U);
    const auto shape = [](const HelpBlock& block) {
        return std::to_string(block.AfterGap) + "|" + block.Indent + "|" + block.Marker + "|" +
               std::to_string(block.Lines.size());
    };
    std::vector<std::string> shapes;
    for (const HelpBlock& block : blocks) {
        shapes.push_back(shape(block));
    }
    EXPECT_EQ(shapes, (std::vector<std::string>{"0|||6", "1|||2", "1|||5", "1|||1",
                                                "0|     |1 - |1", "0|     |2 - |1", "1|||1",
                                                "0|     |1 - |2", "0|     |2 - |1", "1|||4"}));
    EXPECT_EQ(blocks[7].Lines, (std::vector<std::string>{
                                   "     1 - Click on any of the colored buttons on the upper.",
                                   "         right."}));
    EXPECT_EQ(blocks[8].Lines,
              (std::vector<std::string>{
                  "     2 - Click on the coin(s) you wish to change to that color."}));
}

// Lines as a translation might print them: empty lines at the ends or two together make one gap,
// a line of spaces is empty, a step after an empty line, a paragraph straight after a step, a
// step numbered otherwise and one in another alphabet.
TEST(HelpBlocks, WhatEachLineBegins) {
    const std::vector<std::string> lines{"",           "One.",        "  ",    "",
                                         "  a) first", "    on.",     "Then.", "  10. Zehn",
                                         "  2 - Шаг",  "        two."};
    EXPECT_EQ(BlocksOf(lines),
              (std::vector<HelpBlock>{{false, "", "", {"One."}},
                                      {true, "  ", "", {"  a) first", "    on."}},
                                      {false, "", "", {"Then."}},
                                      {false, "  ", "10. ", {"  10. Zehn"}},
                                      {false, "  ", "2 - ", {"  2 - Шаг", "        two."}}}));
}

}  // namespace
}  // namespace quindle::testing
