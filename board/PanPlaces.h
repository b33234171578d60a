// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#pragma once

#include "BoardTypes.h"
#include "Layout.h"
#include "Rounding.h"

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
