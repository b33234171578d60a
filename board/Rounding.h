// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#pragma once

#include <cmath>
#include <cstdint>

namespace quindle {

// Remembered positions are whole twips. Halves go to the even neighbour (837.5 becomes 838),
// which is what nearbyint does in the default rounding mode.
inline std::int16_t RoundToTwips(double value) {
    return static_cast<std::int16_t>(std::nearbyint(value));
}

}  // namespace quindle
