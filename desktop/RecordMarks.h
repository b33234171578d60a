// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QPixmap>

#include "board/Records.h"

namespace quindle {

// A game's mark in the Records window's picture of the last games, in the ink of the text around
// it, so that it follows the light and the dark look and forced colours: a disc for a coin found
// with proof, a ring for one found by luck, a cross for a miss. Told apart by shape alone.
QPixmap RecordMark(GameResult result, const QColor& ink, int side, qreal pixelRatio);

}  // namespace quindle
