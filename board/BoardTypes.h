// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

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

// The four paints a player colours coins with.
constexpr bool IsPaint(Colour colour) {
    return colour >= Colour::Red && colour <= Colour::Blue;
}

// 0xRRGGBB of a fixed colour; ButtonFace has none and gives 0.
constexpr std::uint32_t FixedRgb(Colour colour) {
    switch (colour) {
        case Colour::Red:
            return 0xFF0000;
        case Colour::Yellow:
            return 0xFFFF00;
        case Colour::Green:
            return 0x00FF00;
        case Colour::Blue:
            return 0x0000FF;
        case Colour::Cyan:
            return 0x00FFFF;
        case Colour::ButtonFace:
            break;
    }
    return 0;
}

// The colour as the game names it to a player: "red", "yellow", ..., "button face".
constexpr std::string_view ColourName(Colour colour) {
    switch (colour) {
        case Colour::Red:
            return "red";
        case Colour::Yellow:
            return "yellow";
        case Colour::Green:
            return "green";
        case Colour::Blue:
            return "blue";
        case Colour::Cyan:
            return "cyan";
        case Colour::ButtonFace:
            break;
    }
    return "button face";
}

// The action of the colour button of a paint; no other colour has one.
constexpr ClickAction PaintAction(Colour paint) {
    switch (paint) {
        case Colour::Red:
            return ClickAction::Red;
        case Colour::Yellow:
            return ClickAction::Yellow;
        case Colour::Green:
            return ClickAction::Green;
        case Colour::Blue:
            return ClickAction::Blue;
        case Colour::Cyan:
        case Colour::ButtonFace:
            break;
    }
    return ClickAction::None;
}

// A coin's number is etched: this grey over a white shadow, in every theme, as the coins keep
// their colours in every theme.
constexpr std::uint32_t CoinNumberRgb = 0x606060;
constexpr std::uint32_t CoinNumberShadowRgb = 0xFFFFFF;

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

// "Left" for "left": as a word appears in control names and at the start of a sentence.
inline std::string Capitalised(std::string_view word) {
    std::string name(word);
    name[0] = static_cast<char>(name[0] - 'a' + 'A');
    return name;
}

// "Red" for Colour::Red.
inline std::string CapitalName(Colour colour) {
    return Capitalised(ColourName(colour));
}

}  // namespace quindle
