// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "board/language/Capitals.h"

namespace quindle {

// A coin number, 1 to 12. There is no coin 0.
using CoinIndex = std::int16_t;

constexpr CoinIndex FirstCoin = 1;
constexpr CoinIndex LastCoin = 12;
constexpr int CoinCount = LastCoin - FirstCoin + 1;
constexpr int PanCapacity = 6;
constexpr int WeighingsPerGame = 3;

// Where a coin lies. Unset is the state of every coin before the first game is dealt, and must
// stay distinct from Off: dealing the first game relies on it to send every coin home.
enum class CoinSide { Unset, Off, Left, Right };

// What a click on a coin does.
enum class ClickAction { None, Left, Right, Off, Red, Yellow, Green, Blue, Guess };

// What a front end may pass to the board is checked by the board itself: anything else it is
// given, it refuses and stays as it was.
constexpr bool IsCoin(int coin) {
    return coin >= FirstCoin && coin <= LastCoin;
}

// The eight buttons that choose what a coin click does; None is no button's.
constexpr bool IsButtonAction(ClickAction action) {
    return action >= ClickAction::Left && action <= ClickAction::Guess;
}

// A side a group of colour buttons paints; Unset is no group's.
constexpr bool IsGroupSide(CoinSide side) {
    return side == CoinSide::Off || side == CoinSide::Left || side == CoinSide::Right;
}

// How a coin moves while the pans tip.
enum class CoinMotion { None, Up, Down };

// Direction of the left pan during a tilt.
enum class TiltDirection { Up, Down };

// How often the window's timer calls TiltStep while the pans move.
constexpr std::chrono::milliseconds TiltTickInterval{56};
// How far, in twips, the pans move at each tick, and how far the left pan travels from level
// before a tipped weighing is recorded.
constexpr int TickTwips = 20;
constexpr int TiltTwips = 100;

// The weighing under way: Heavier and Lighter describe the left side.
enum class WeighResult { NotWeighed, Balance, Heavier, Lighter };

// What a coin weighs: every coin is genuine but the odd one, which is light or heavy by one unit.
constexpr std::int16_t LightWeight = 0;
constexpr std::int16_t GenuineWeight = 1;
constexpr std::int16_t HeavyWeight = 2;

// Colours the board asks for. ButtonFace is the platform's system colour, resolved by the
// window; the others are fixed.
enum class Colour { Red, Yellow, Green, Blue, Cyan, ButtonFace };

// What the game knows of a colour.
struct ColourFacts {
    Colour Of;
    std::string_view Name;             // as the game names it to a player
    std::optional<std::uint32_t> Rgb;  // 0xRRGGBB; none for the system's button face
    ClickAction Paints;                // its colour button's action; only the four paints have one
};

// One row a colour, in the order of Colour.
inline constexpr std::array<ColourFacts, 6> Colours{{
    {Colour::Red, "red", 0xFF0000, ClickAction::Red},
    {Colour::Yellow, "yellow", 0xFFFF00, ClickAction::Yellow},
    {Colour::Green, "green", 0x00FF00, ClickAction::Green},
    {Colour::Blue, "blue", 0x0000FF, ClickAction::Blue},
    {Colour::Cyan, "cyan", 0x00FFFF, ClickAction::None},
    {Colour::ButtonFace, "button face", std::nullopt, ClickAction::None},
}};

constexpr bool InColourOrder() {
    for (std::size_t n = 0; n < Colours.size(); ++n) {
        if (Colours[n].Of != static_cast<Colour>(n)) {
            return false;
        }
    }
    return true;
}
static_assert(InColourOrder());

constexpr bool IsColour(Colour colour) {
    return static_cast<std::size_t>(colour) < Colours.size();
}

constexpr const ColourFacts& FactsOf(Colour colour) {
    return Colours.at(static_cast<std::size_t>(colour));
}

// A paint told apart without its colour, for a player who cannot tell the paints apart by
// colour alone: a shape in ink, drawn on its colour buttons and on every coin it paints when the
// player asks for marks. The four shapes differ in outline, so they stay apart in any light, even
// as small as a group's colour button draws them (a diamond there looks like a cross), and each
// ink stands out from its paint. None is a triangle, an oval or a single slanting stroke: the
// pictures of the possibilities keep those for light, heavy, a coin and ruled out, and a mark
// means one thing wherever it is drawn. A point is in hundredths of the square the mark is drawn
// in, from its top-left corner.
struct MarkPoint {
    int X;
    int Y;
};

namespace shapes {
inline constexpr std::array<MarkPoint, 12> Saltire{{{0, 22},
                                                    {22, 0},
                                                    {50, 28},
                                                    {78, 0},
                                                    {100, 22},
                                                    {72, 50},
                                                    {100, 78},
                                                    {78, 100},
                                                    {50, 72},
                                                    {22, 100},
                                                    {0, 78},
                                                    {28, 50}}};
// As thick as an arm of the plus: beside a coin's number it reads as a dash, never as a 1.
inline constexpr std::array<MarkPoint, 4> Bar{{{0, 34}, {100, 34}, {100, 66}, {0, 66}}};
inline constexpr std::array<MarkPoint, 4> Square{{{8, 8}, {92, 8}, {92, 92}, {8, 92}}};
inline constexpr std::array<MarkPoint, 12> Plus{{{34, 0},
                                                 {66, 0},
                                                 {66, 34},
                                                 {100, 34},
                                                 {100, 66},
                                                 {66, 66},
                                                 {66, 100},
                                                 {34, 100},
                                                 {34, 66},
                                                 {0, 66},
                                                 {0, 34},
                                                 {34, 34}}};
}  // namespace shapes

struct PaintMark {
    Colour Of;
    std::span<const MarkPoint> Shape;
    std::uint32_t InkRgb;
};

// One line a paint, in the order of Colour.
inline constexpr std::array<PaintMark, 4> PaintMarks{{
    {Colour::Red, shapes::Saltire, 0x000000},
    {Colour::Yellow, shapes::Bar, 0x000000},
    {Colour::Green, shapes::Square, 0x000000},
    {Colour::Blue, shapes::Plus, 0xFFFFFF},
}};

// The four paints a player colours coins with.
constexpr bool IsPaint(Colour colour) {
    return IsColour(colour) && FactsOf(colour).Paints != ClickAction::None;
}

// The mark of a paint; the other colours have none.
constexpr const PaintMark* MarkOf(Colour colour) {
    for (const PaintMark& mark : PaintMarks) {
        if (mark.Of == colour) {
            return &mark;
        }
    }
    return nullptr;
}

// "red", "yellow", ..., "button face".
constexpr std::string_view ColourName(Colour colour) {
    return FactsOf(colour).Name;
}

// The action of the colour button of a paint; no other colour has one.
constexpr ClickAction PaintAction(Colour paint) {
    return FactsOf(paint).Paints;
}

// The paint a colour button's action puts on a coin; yellow, the coins' own, for any other.
constexpr Colour PaintOf(ClickAction action) {
    for (const ColourFacts& colour : Colours) {
        if (action != ClickAction::None && colour.Paints == action) {
            return colour.Of;
        }
    }
    return Colour::Yellow;
}

// The side as the game's rules name it: "left", "right" or "off"; Unset too is not on a pan.
constexpr std::string_view SideName(CoinSide side) {
    switch (side) {
        case CoinSide::Left:
            return "left";
        case CoinSide::Right:
            return "right";
        case CoinSide::Off:
        case CoinSide::Unset:
            break;
    }
    return "off";
}

// "Red" for Colour::Red.
inline std::string CapitalName(Colour colour) {
    return Capitalised(ColourName(colour));
}

}  // namespace quindle
