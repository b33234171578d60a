// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#include "desktop/BoardColours.h"

namespace quindle {

QColor ToQColor(Colour colour, const QPalette& palette) {
    if (colour == Colour::ButtonFace) {
        return palette.color(QPalette::Button);
    }
    return QColor::fromRgb(FixedRgb(colour));
}

}  // namespace quindle
