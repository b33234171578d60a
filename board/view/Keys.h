// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

#include "board/BoardTypes.h"

// How the keyboard moves about the main window, alike in both front ends.
namespace quindle::keys {

enum class Arrow { Left, Right, Up, Down };

// The coin an arrow key on a coin moves the focus to, or 0 where it stops. Left and Right step
// through the numbers, round from 12 to 1; Up and Down step a row of four and stop at the first
// and last rows.
CoinIndex CoinAfterArrow(CoinIndex coin, Arrow arrow);

// The controls Tab visits, by object name, in the order the window reads (Controls.h): the coins
// row by row, the small colour buttons, Left, Off, Right, All Off Scale, the buttons below the
// scale, the colour buttons on the right and the three records of weighings.
const std::vector<std::string>& ReadingOrder();

}  // namespace quindle::keys
