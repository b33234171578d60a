// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#include "desktop/ColourButton.h"

#include <qdrawutil.h>
#include <QPainter>

#include "desktop/BoardColours.h"
#include "desktop/PaintMarkDrawing.h"
#include "desktop/Twips.h"

namespace quindle {

ColourButton::ColourButton(Colour face, const layout::Rect& place, QWidget* parent)
    : QAbstractButton(parent), face_(face), mark_(twips::RectF(layout::MarkWithin(place))) {
    setFocusPolicy(Qt::TabFocus);
}

void ColourButton::SetMarked(bool marked) {
    if (marked != marked_) {
        marked_ = marked;
        update();
    }
}

void ColourButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QBrush faceBrush(ToQColor(face_, palette()));
    qDrawShadePanel(&painter, rect(), palette(), isDown(), 1, &faceBrush);
    if (marked_) {
        DrawPaintMark(painter, face_, mark_);
    }
    if (hasFocus()) {
        painter.setPen(QPen(palette().color(QPalette::WindowText), 1, Qt::DotLine));
        painter.drawRect(rect().adjusted(2, 2, -3, -3));
    }
}

}  // namespace quindle
