// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QFont>
#include <QPointF>
#include <QString>

class QPainter;

namespace quindle {

// The game's font for a caption in a room of this many twips: condensed as the board's fitting
// rule says (board/view/Fitting.h), and the game's own font where the caption fits.
QFont FittedFont(const QString& caption, bool bold, int roomTwips);

// A text drawn with its baseline's left end at a point, narrowed by the same rule where it is
// wider than its room in pixels, and as it is where it fits: a record's words, a help page's line.
void DrawFitted(QPainter& painter, QPointF at, const QString& text, double room);

// A caption as drawn: without the "&" that marks its mnemonic.
QString Drawn(const QString& caption);

}  // namespace quindle
