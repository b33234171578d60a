// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QPalette>

#include "board/BoardTypes.h"

namespace quindle {

// The board's colours on screen; the system colours come from the palette in use.
QColor ToQColor(Colour colour, const QPalette& palette);

// The edge of a control with no text of its own, at 3:1 against the palette's face.
QColor EdgeColour(const QPalette& palette);

// The ring round the control with the focus, at 3:1 against the palette's face.
QColor FocusColour(const QPalette& palette);

}  // namespace quindle
