// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdint>

#include "board/BoardTypes.h"

namespace quindle {

// A coin's number is etched, as a disabled label is drawn: a grey with a shadow one device pixel
// down and to the right. Each paint has its own pair, so that the grey reads at 4.5:1 or better
// on it: a dark grey over a light shadow on the light paints, a light grey over a dark one on
// blue. Red, too dark for a middle grey either way, takes a grey close to black. The paints are
// the same in every theme, so these are too.
struct EtchedNumber {
    Colour Paint;
    std::uint32_t Ink;     // 0xRRGGBB
    std::uint32_t Shadow;  // 0xRRGGBB
};

// One row a paint, in the order of Colour.
inline constexpr std::array<EtchedNumber, 4> CoinNumbers{{
    {Colour::Red, 0x101010, 0xFF8080},
    {Colour::Yellow, 0x505050, 0xFFFFFF},
    {Colour::Green, 0x505050, 0xFFFFFF},
    {Colour::Blue, 0xD0D0D0, 0x000000},
}};

// The number on a coin of this paint; an unpainted coin is yellow, and so is anything else.
constexpr const EtchedNumber& NumberOn(Colour paint) {
    for (const EtchedNumber& number : CoinNumbers) {
        if (number.Paint == paint) {
            return number;
        }
    }
    return NumberOn(Colour::Yellow);
}

}  // namespace quindle
