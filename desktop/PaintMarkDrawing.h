// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QPainter>
#include <QRectF>

#include "board/BoardTypes.h"

namespace quindle {

// Draws a paint's mark, as the board shapes it, filling the square given; a colour with no mark
// draws nothing.
void DrawPaintMark(QPainter& painter, Colour paint, const QRectF& square);

}  // namespace quindle
