// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#pragma once

#include <array>

#include "board/view/Version.h"

// The words on the game's windows, "&" before each mnemonic letter: the desktop and the page show
// the same. Left, Off and Right take theirs from the view; the menus' are in Menus.h.
namespace quindle::captions {

constexpr const char* AllOffScale = "&All Off Scale";
constexpr const char* WeighCoins = "&Weigh Coins";
constexpr const char* ResetScale = "Reset &Scale";
constexpr const char* Guess = "&GUESS";
constexpr const char* ColoursLabel = "Use these buttons to color individual coins.";
constexpr std::array<const char*, 3> Weighings{"First Weighing", "Second Weighing",
                                               "Third Weighing"};

constexpr const char* PlayAgainTitle = "Play Again?";
constexpr const char* Yes = "&Yes";
constexpr const char* No = "&No";

constexpr const char* WhatIsTitle = "The Game";
constexpr const char* HowTitle = "How To Play Quindle";
constexpr const char* AboutTitle = "About Quindle";
constexpr const char* WeighingsTitle = "What The Weighings Show";
// Adds a good weighing from where the game stands to that window; its letter is free there.
constexpr const char* ShowAGoodWeighing = "Show A &Good Weighing";
constexpr const char* Ok = "OK";
// The About box's lines, top to bottom.
constexpr std::array<const char*, 3> AboutLines{version::AboutLine, "Written by the Quindle team",
                                                version::ContactLine};

}  // namespace quindle::captions
