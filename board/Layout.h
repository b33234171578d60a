// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstddef>

#include "board/BoardTypes.h"
#include "board/Rounding.h"

// The layout of the main window, in twips from the client area's top-left corner: the coins and
// pans that the board moves, and the controls that stand still. The board captures its home
// positions from here and both front ends place their controls from here, so none can disagree.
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

// A paint's mark on a coin stands each side of its number, halfway up its oval.
constexpr int CoinMarkSide = 105;

constexpr std::array<Rect, 2> CoinMarks(CoinIndex coin) {
    const Rect oval = CoinOval(coin);
    const int top = (oval.Height - CoinMarkSide) / 2;
    const int inset = oval.Width * 19 / 100 - CoinMarkSide / 2;
    return {Rect{inset, top, CoinMarkSide, CoinMarkSide},
            Rect{oval.Width - inset - CoinMarkSide, top, CoinMarkSide, CoinMarkSide}};
}

// A paint's mark on its colour button: centred, three fifths of the button's height, within the
// button.
constexpr Rect MarkWithin(const Rect& button) {
    const int side = button.Height * 3 / 5;
    return {(button.Width - side) / 2, (button.Height - side) / 2, side, side};
}

constexpr Rect LeftPan{600, 4200, 975, 135};
constexpr Rect RightPan{3000, 4200, 975, 135};

// A stacked coin stands 1.2 box heights above the one below it: 300 twips.
constexpr double LevelStep = 1.2 * CoinBoxHeight;

// The controls that stand still.
constexpr Rect Directions{120, 120, 4815, 255};

// The small colour buttons, red, yellow, green, blue from the left, above each side's button.
constexpr int GroupButtonTop = 1560;
constexpr int GroupButtonWidth = 255;
constexpr int GroupButtonHeight = 195;
constexpr int GroupButtonStep = 240;

// The three groups from the left, each above its side's button and starting where it starts.
inline constexpr std::array GroupSides{CoinSide::Left, CoinSide::Off, CoinSide::Right};
constexpr int GroupLeft(CoinSide side) {
    return side == CoinSide::Left ? 600 : side == CoinSide::Off ? 1800 : 3000;
}

// The four paints of the colour buttons, red, yellow, green, blue from the left.
inline constexpr std::array Paints{Colour::Red, Colour::Yellow, Colour::Green, Colour::Blue};

// The small button of the nth paint in the group of a side.
constexpr Rect GroupButtonRect(CoinSide side, std::size_t n) {
    return {GroupLeft(side) + static_cast<int>(n) * GroupButtonStep, GroupButtonTop,
            GroupButtonWidth, GroupButtonHeight};
}

constexpr Rect LeftButton{600, 1800, 975, 375};
constexpr Rect OffButton{1800, 1800, 975, 375};
constexpr Rect RightButton{3000, 1800, 975, 375};
constexpr Rect AllOffButton{1680, 2280, 1215, 375};
// Weigh Coins, Reset Scale and GUESS share one place; at most one is shown.
constexpr Rect LowerButton{1680, 4080, 1215, 495};

constexpr Rect ColoursLabel{5160, 120, 2175, 375};
constexpr int ColourButtonTop = 600;
constexpr int ColourButtonWidth = 615;
constexpr int ColourButtonHeight = 255;
constexpr std::array<int, 4> ColourButtonLefts{5040, 5640, 6240, 6840};

// The large button of the nth paint.
constexpr Rect ColourButtonRect(std::size_t n) {
    return {ColourButtonLefts[n], ColourButtonTop, ColourButtonWidth, ColourButtonHeight};
}

constexpr std::array<Rect, 3> WeighingLabels{
    Rect{4920, 1080, 1695, 255}, Rect{4920, 2280, 1935, 255}, Rect{4920, 3480, 1935, 255}};
constexpr std::array<Rect, 3> ResultsPanels{
    Rect{4920, 1320, 2655, 855}, Rect{4920, 2520, 2655, 855}, Rect{4920, 3720, 2655, 855}};
// Results panels place text at character columns of this width: the average character width
// of the font the layout was designed in. The game's font is wider, so a list of two-digit coins
// can run into the next text or past the panel's edge: ResultsPanel::Room says how wide each text
// may be drawn, and a front end condenses a text that would not fit by the least amount that fits.
constexpr int ResultsColumnWidth = 75;
// The panels' sunken frame, one pixel on each side; text is printed inside it.
constexpr int ResultsFrameWidth = 15;
// A record's lines are printed this far apart: the line spacing of the game's font at its size,
// 13 pixels.
constexpr int ResultsLineHeight = 195;

// The window stands at (200, 200) on the screen with this outer size, frame and menu included.
constexpr int WindowLeft = 200;
constexpr int WindowTop = 200;
constexpr int WindowWidth = 7890;
constexpr int WindowHeight = 5475;
// The client area may never be smaller than the controls reach.
constexpr int ClientNeedsWidth = 7575;
constexpr int ClientNeedsHeight = 4575;
// A window with no frame of its own (the page's) leaves round the controls the margin the
// directions keep from its top-left corner.
constexpr int UnframedMargin = 120;

// On a screen too narrow for the window, or under a finger, the page parts the window in two
// and scales each part up to the screen's width: the scale, with its coins and buttons, and the
// colour buttons with the records. Each keeps room round its controls for the focus ring.
constexpr Rect ScaleRegion{555, 435, 3465, 4185};
constexpr Rect RecordsRegion{4875, 75, 2745, 4545};
// Wherever the page draws the window larger than laid out (under a finger, on a narrow screen,
// on a large one) the small colour buttons grow taller, into the free space above them, and
// stand edge to edge, so that each is a target of its own.
constexpr int LargeGroupButtonTop = 1470;
constexpr int LargeGroupButtonHeight = 300;

constexpr Rect LargeGroupButtonRect(CoinSide side, std::size_t n) {
    return {GroupLeft(side) + static_cast<int>(n) * GroupButtonStep, LargeGroupButtonTop,
            GroupButtonStep, LargeGroupButtonHeight};
}

}  // namespace quindle::layout

namespace quindle {

inline const layout::Rect& PanRect(CoinSide pan) {
    return pan == CoinSide::Left ? layout::LeftPan : layout::RightPan;
}

// A coin on a pan stands centred on it, by its oval rather than its wider box.
inline float PanColumn(CoinSide pan, CoinIndex i) {
    const layout::Rect& rect = PanRect(pan);
    return RoundToTwips(rect.Left + rect.Width / 2.0 - layout::CoinOval(i).Width / 2.0);
}

}  // namespace quindle
