// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#include "board/view/Contrast.h"

#include <algorithm>
#include <cmath>

namespace quindle::contrast {

namespace {

// One channel's light, undoing the sRGB curve; the cut and the straight part are WCAG's own.
double Linear(std::uint32_t channel) {
    const double value = static_cast<double>(channel & 0xFF) / 255.0;
    return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
}

}  // namespace

double RelativeLuminance(std::uint32_t rgb) {
    return 0.2126 * Linear(rgb >> 16) + 0.7152 * Linear(rgb >> 8) + 0.0722 * Linear(rgb);
}

double Ratio(std::uint32_t one, std::uint32_t other) {
    const double first = RelativeLuminance(one);
    const double second = RelativeLuminance(other);
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

}  // namespace quindle::contrast
