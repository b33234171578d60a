// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

// The texts of the help pages in the player's language, one entry a printed line; an empty entry
// is an empty line. Every front end prints them as they stand.
namespace quindle::texts {

std::vector<std::string> WhatIsLines();
std::vector<std::string> HowLines();

// A page's printed lines read as the prose they print, for a screen too narrow for them: each
// paragraph, and each numbered step with the lines that carry it on, is one block that may flow
// as a whole. Every block keeps its lines exactly as printed.
struct HelpBlock {
    bool AfterGap = false;  // an empty line stands before it
    // A step's own indent and number ("     " and "1 - "), which begin its first line; both are
    // empty for a paragraph.
    std::string Indent;
    std::string Marker;
    std::vector<std::string> Lines;

    bool operator==(const HelpBlock&) const = default;
};

// A line indented is a step, and a line indented deeper than the step above carries it on; a line
// at the margin goes on with the paragraph above, or begins one after a step or an empty line.
std::vector<HelpBlock> BlocksOf(const std::vector<std::string>& lines);

}  // namespace quindle::texts
