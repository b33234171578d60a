// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#include "desktop/FittedFont.h"

#include <QFontMetricsF>
#include <QPainter>
#include <cmath>

#include "board/view/Fitting.h"
#include "desktop/GameFont.h"
#include "desktop/Twips.h"

namespace quindle {

// Fits text to a width by narrowing it, never widening it: FittedFont stretches the font a control
// will use, and DrawFitted scales the painter for one drawing. Both compare the text's natural
// width with the room.
QFont FittedFont(const QString& caption, bool bold, int roomTwips) {
    QFont font = GameFont(bold);
    const double width = QFontMetricsF(font).horizontalAdvance(Drawn(caption));
    const double share = fitting::Share(width, twips::ToPixelsF(roomTwips));
    if (share < 1) {
        // Qt stretches in whole percents: rounded down, the caption stays inside its room.
        font.setStretch(static_cast<int>(std::floor(share * 100)));
    }
    return font;
}

void DrawFitted(QPainter& painter, QPointF at, const QString& text, double room) {
    const double share = fitting::Share(painter.fontMetrics().horizontalAdvance(text), room);
    if (share >= 1) {
        painter.drawText(at, text);
        return;
    }
    painter.save();
    // The origin moves to the text's start before the scaling, so the text narrows towards that
    // point and its position stays put.
    painter.translate(at);
    painter.scale(share, 1.0);
    painter.drawText(0, 0, text);
    painter.restore();
}

QString Drawn(const QString& caption) {
    // remove edits in place, hence the copy: "&Help" gives "Help".
    return QString(caption).remove('&');
}

}  // namespace quindle
