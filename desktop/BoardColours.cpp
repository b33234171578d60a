// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#include "desktop/BoardColours.h"

#include "board/view/Themes.h"

namespace quindle {

// The one colour with no value of its own is the system's button face.
QColor ToQColor(Colour colour, const QPalette& palette) {
    const std::optional<std::uint32_t> rgb = FactsOf(colour).Rgb;
    return rgb ? QColor::fromRgb(*rgb) : palette.color(QPalette::Button);
}

namespace {

// The board's colours for the theme the system's face belongs to.
const ThemeColours& ThemeOf(const QPalette& palette) {
    return ThemeOn(palette.color(QPalette::Window).rgb() & 0xFFFFFF);
}

}  // namespace

QColor EdgeColour(const QPalette& palette) {
    return QColor::fromRgb(ThemeOf(palette).Edge);
}

QColor FocusColour(const QPalette& palette) {
    return QColor::fromRgb(ThemeOf(palette).Focus);
}

}  // namespace quindle
