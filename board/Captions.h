// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#pragma once

#include <array>

// The captions of the main window's fixed controls and of its menus, "&" before each mnemonic
// letter: the window and the page show the same. Left, Off and Right take theirs from the view.
namespace quindle::captions {

constexpr const char* AllOffScale = "&All Off Scale";
constexpr const char* WeighCoins = "&Weigh Coins";
constexpr const char* ResetScale = "Reset &Scale";
constexpr const char* Guess = "&GUESS";
constexpr const char* ColoursLabel = "Use these buttons to color individual coins.";
constexpr std::array<const char*, 3> Weighings{"First Weighing", "Second Weighing",
                                               "Third Weighing"};

constexpr const char* HelpMenu = "&Help";
constexpr const char* WhatIsItem = "&What Is Quindle?";
constexpr const char* HowItem = "&How to play";
constexpr const char* AboutItem = "&About Quindle";
constexpr const char* GameMenu = "Ga&me";
constexpr const char* NewGameItem = "&New Game";
constexpr const char* QuitItem = "&Quit";

}  // namespace quindle::captions
