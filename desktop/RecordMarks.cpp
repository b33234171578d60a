// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#include "desktop/RecordMarks.h"

#include <QPainter>
#include <QPen>

namespace quindle {

QPixmap RecordMark(GameResult result, const QColor& ink, int side, qreal pixelRatio) {
    QPixmap mark(QSize(side, side) * pixelRatio);
    mark.setDevicePixelRatio(pixelRatio);
    mark.fill(Qt::transparent);
    QPainter painter(&mark);
    painter.setRenderHint(QPainter::Antialiasing);
    // A stroke a sixth of the mark wide, inset by half of it so that it stays inside.
    const qreal stroke = side / 6.0;
    const QRectF box =
        QRectF(0, 0, side, side).adjusted(stroke / 2, stroke / 2, -stroke / 2, -stroke / 2);
    painter.setPen(QPen(ink, stroke, Qt::SolidLine, Qt::RoundCap));
    switch (result) {
        case GameResult::Proved:
            painter.setBrush(ink);
            painter.drawEllipse(box);
            break;
        case GameResult::Lucky:
            painter.drawEllipse(box);
            break;
        case GameResult::Missed:
            painter.drawLine(box.topLeft(), box.bottomRight());
            painter.drawLine(box.topRight(), box.bottomLeft());
            break;
    }
    return mark;
}

}  // namespace quindle
