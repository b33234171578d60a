// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

// How far apart two colours read, as WCAG 2 measures it: text wants 4.5:1 against what lies
// behind it, and a control's edge 3:1 against what surrounds it.
namespace quindle::contrast {

// The relative luminance of an sRGB colour 0xRRGGBB: 0 for black, 1 for white.
double RelativeLuminance(std::uint32_t rgb);

// From 1 (the same luminance) to 21 (black on white), whichever of the two is lighter.
double Ratio(std::uint32_t one, std::uint32_t other);

}  // namespace quindle::contrast
