// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#pragma once

#include "BoardTypes.h"

// The layout of the parts of the main window that the board moves, in twips from the client
// area's top-left corner. The board captures its home positions from here and the window places
// its controls from here, so the two can never disagree.
namespace quindle::layout {

struct Rect {
    int Left;
    int Top;
    int Width;
    int Height;
};

constexpr int CoinBoxWidth = 700;
constexpr int CoinBoxHeight = 250;

// Four coins to a row in the tray: 1-4, 5-8, 9-12.
constexpr Rect CoinBox(CoinIndex coin) {
    const int column = (coin - 1) % 4;
    const int row = (coin - 1) / 4;
    return {960 + 720 * column, 480 + 360 * row, CoinBoxWidth, CoinBoxHeight};
}

// The oval inside its box. Coin 9's was drawn a little narrower and taller than the rest.
constexpr Rect CoinOval(CoinIndex coin) {
    return coin == 9 ? Rect{0, 0, 495, 255} : Rect{0, 0, 500, 250};
}

// The number inside its box; two-digit numbers get a wider label.
constexpr Rect CoinNumber(CoinIndex coin) {
    return coin < 10 ? Rect{200, 30, 100, 200} : Rect{150, 30, 200, 200};
}

constexpr Rect LeftPan{600, 4200, 975, 135};
constexpr Rect RightPan{3000, 4200, 975, 135};

// A stacked coin stands 1.2 box heights above the one below it: 300 twips.
constexpr double LevelStep = 1.2 * CoinBoxHeight;

}  // namespace quindle::layout
