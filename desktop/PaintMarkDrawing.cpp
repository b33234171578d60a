// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#include "desktop/PaintMarkDrawing.h"

#include <QPolygonF>

namespace quindle {

void DrawPaintMark(QPainter& painter, Colour paint, const QRectF& square) {
    const PaintMark* mark = MarkOf(paint);
    if (mark == nullptr) {
        return;
    }
    QPolygonF shape;
    // Points are percentages of the square, measured from its top-left corner: X 25 in a square 40
    // wide whose left is 10 lands at 10 + 40 * 25 / 100 = 20.
    for (const MarkPoint& point : mark->Shape) {
        shape << QPointF(square.left() + square.width() * point.X / 100.0,
                         square.top() + square.height() * point.Y / 100.0);
    }
    // Saved so that the caller's pen, brush and hints survive.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor::fromRgb(mark->InkRgb));
    painter.drawPolygon(shape);
    painter.restore();
}

}  // namespace quindle
