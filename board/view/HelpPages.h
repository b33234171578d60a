// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <string_view>

// The texts of the help pages, one entry a printed line; an empty entry is an empty line. Every
// front end prints them as they stand.
namespace quindle::texts {

constexpr std::array<std::string_view, 12> WhatIsLines{
    "Before you lie 12 coins, all of identical appearance and",
    "condition.  All but one weigh exactly the same and the odd",
    "coin could weigh less OR more than the others.",
    "",
    "Your job is to, with the aid of a simple balancing scale, ",
    "discover which is the odd coin.  You don't need  to know",
    "whether it is heavier or lighter, nor the actual weight of",
    "any of the coins.  Simply place some coins on the left side",
    "of the scale and an equal number on the right and then",
    "weigh them.  The results will lead you to rule some of the",
    "coins out.  Through a series of weighings and by process of",
    "elimination, you must determine which is the odd coin.",
};

constexpr std::array<std::string_view, 29> HowLines{
    "First, place the coins you wish to compare on the two sides",
    "of the scale, as explained below.  Next, click the Weigh",
    "Coins button.  The results will appear on the right.  After",
    "examining the results select a new set of coins to compare",
    "and weigh them.  After the third weighing you will be",
    "asked to guess which is the odd coin.",
    "",
    "Color coding the coins, as explained below, will help you",
    "to keep track of the coins as you begin to rule some out.",
    "",
    "In each new game, a new coin is selected at random and it's",
    "weight is assigned at random as well.  Regardless of which",
    "coin is the odd one and whether it is lighter or heavier",
    "than the others, it IS possible to discover the odd coin",
    "after three weighings.  Good luck.",
    "",
    "To move coins to and from the scale:",
    "     1 - Click the Left, Right, Off, or All Off button.",
    "     2 - Click the coin(s) that you wish to move.",
    "",
    "To color code individual coins:",
    "     1 - Click on any of the colored buttons on the upper.",
    "         right.",
    "     2 - Click on the coin(s) you wish to change to that color.",
    "",
    "You can color code all the coins on the left side of the",
    "scale by clicking on the colored buttons that lie just",
    "above the left button.  The colored buttons above the Right",
    "and Off buttons function similarly.",
};

}  // namespace quindle::texts
