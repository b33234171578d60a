// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#include "board/view/HelpPages.h"

#include <algorithm>
#include <initializer_list>
#include <string_view>

#include "board/language/Translated.h"

namespace quindle::texts {

namespace {

// A translator gets each paragraph whole, broken into lines as the page prints it; the printed
// page is the paragraphs one line each, an empty line between them.
std::vector<std::string> Printed(std::initializer_list<const char*> paragraphs) {
    std::vector<std::string> lines;
    for (const char* paragraph : paragraphs) {
        if (!lines.empty()) {
            lines.emplace_back();
        }
        std::string_view rest(paragraph);
        for (std::size_t end = rest.find('\n'); end != std::string_view::npos;
             end = rest.find('\n')) {
            lines.emplace_back(rest.substr(0, end));
            rest.remove_prefix(end + 1);
        }
        lines.emplace_back(rest);
    }
    return lines;
}

std::size_t IndentOf(std::string_view line) {
    const std::size_t text = line.find_first_not_of(' ');
    return text == std::string_view::npos ? line.size() : text;
}

// A step's number is what stands before its first word: digits and the marks around them, up to
// the first letter of any alphabet (every byte of a character past ASCII is one of its letters).
std::size_t MarkerLength(std::string_view text) {
    const auto letter = [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte >= 0x80 || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    };
    const auto first = std::find_if(text.begin(), text.end(), letter);
    return static_cast<std::size_t>(first - text.begin());
}

HelpBlock StepOf(const std::string& line, bool afterGap) {
    const std::size_t indent = IndentOf(line);
    const std::string_view text = std::string_view(line).substr(indent);
    return HelpBlock{
        afterGap, line.substr(0, indent), std::string(text.substr(0, MarkerLength(text))), {line}};
}

}  // namespace

std::vector<HelpBlock> BlocksOf(const std::vector<std::string>& lines) {
    std::vector<HelpBlock> blocks;
    bool gap = false;
    for (const std::string& line : lines) {
        const std::size_t indent = IndentOf(line);
        if (indent == line.size()) {
            gap = !blocks.empty();
            continue;
        }
        const bool goesOn =
            !gap && !blocks.empty() &&
            (blocks.back().Indent.empty() ? indent == 0 : indent > blocks.back().Indent.size());
        if (goesOn) {
            blocks.back().Lines.push_back(line);
            continue;
        }
        blocks.push_back(indent == 0 ? HelpBlock{gap, "", "", {line}} : StepOf(line, gap));
        gap = false;
    }
    return blocks;
}

std::vector<std::string> WhatIsLines() {
    return Printed({
        // TRANSLATORS: a paragraph of the help window "The Game", printed line by line in a fixed
        // box: break its lines where they stay as short as the English ones (about 60 characters);
        // the puzzle.
        Translated("Before you lie 12 coins, all of identical appearance and\n"
                   "condition.  All but one weigh exactly the same and the odd\n"
                   "coin could weigh less OR more than the others."),
        // TRANSLATORS: a paragraph of the help window "The Game", printed line by line in a fixed
        // box: break its lines where they stay as short as the English ones (about 60 characters);
        // the puzzle's goal.
        Translated("Your job is to, with the aid of a simple balancing scale, \n"
                   "discover which is the odd coin.  You don't need  to know\n"
                   "whether it is heavier or lighter, nor the actual weight of\n"
                   "any of the coins.  Simply place some coins on the left side\n"
                   "of the scale and an equal number on the right and then\n"
                   "weigh them.  The results will lead you to rule some of the\n"
                   "coins out.  Through a series of weighings and by process of\n"
                   "elimination, you must determine which is the odd coin."),
    });
}

std::vector<std::string> HowLines() {
    return Printed({
        // TRANSLATORS: a paragraph of the help window "How To Play Quindle", printed line by line
        // in a fixed box: break its lines where they stay as short as the English ones (about 60
        // characters); how a game goes.
        Translated("First, place the coins you wish to compare on the two sides\n"
                   "of the scale, as explained below.  Next, click the Weigh\n"
                   "Coins button.  The results will appear on the right.  After\n"
                   "examining the results select a new set of coins to compare\n"
                   "and weigh them.  After the third weighing you will be\n"
                   "asked to guess which is the odd coin."),
        // TRANSLATORS: a paragraph of the help window "How To Play Quindle", printed line by line
        // in a fixed box: break its lines where they stay as short as the English ones (about 60
        // characters); why colouring helps.
        Translated("Color coding the coins, as explained below, will help you\n"
                   "to keep track of the coins as you begin to rule some out."),
        // TRANSLATORS: a paragraph of the help window "How To Play Quindle", printed line by line
        // in a fixed box: break its lines where they stay as short as the English ones (about 60
        // characters); what is dealt.
        Translated("In each new game, a new coin is selected at random and it's\n"
                   "weight is assigned at random as well.  Regardless of which\n"
                   "coin is the odd one and whether it is lighter or heavier\n"
                   "than the others, it IS possible to discover the odd coin\n"
                   "after three weighings.  Good luck."),
        // TRANSLATORS: a paragraph of the help window "How To Play Quindle", printed line by line
        // in a fixed box: break its lines where they stay as short as the English ones (about 60
        // characters); moving coins: keep the numbered steps and their indent.
        Translated("To move coins to and from the scale:\n"
                   "     1 - Click the Left, Right, Off, or All Off button.\n"
                   "     2 - Click the coin(s) that you wish to move."),
        // TRANSLATORS: a paragraph of the help window "How To Play Quindle", printed line by line
        // in a fixed box: break its lines where they stay as short as the English ones (about 60
        // characters); colouring coins: keep the numbered steps and their indent.
        Translated("To color code individual coins:\n"
                   "     1 - Click on any of the colored buttons on the upper.\n"
                   "         right.\n"
                   "     2 - Click on the coin(s) you wish to change to that color."),
        // TRANSLATORS: a paragraph of the help window "How To Play Quindle", printed line by line
        // in a fixed box: break its lines where they stay as short as the English ones (about 60
        // characters); the small colour buttons.
        Translated("You can color code all the coins on the left side of the\n"
                   "scale by clicking on the colored buttons that lie just\n"
                   "above the left button.  The colored buttons above the Right\n"
                   "and Off buttons function similarly."),
    });
}

}  // namespace quindle::texts
