// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QFont>

namespace quindle {

// The font every window of the game was laid out with, 8.25 point at 96 DPI, in the fonts Linux
// has that fit that layout: Liberation Sans, or FreeSans where it is missing; then the face the
// player's language names for the letters they lack.
QFont GameFont(bool bold = false);

}  // namespace quindle
