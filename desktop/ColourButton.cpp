// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#include "desktop/ColourButton.h"

#include <qdrawutil.h>
#include <QPainter>

#include "desktop/BoardColours.h"

namespace quindle {

ColourButton::ColourButton(Colour face, QWidget* parent) : QAbstractButton(parent), face_(face) {
    setFocusPolicy(Qt::TabFocus);
}

void ColourButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QBrush faceBrush(ToQColor(face_, palette()));
    qDrawShadePanel(&painter, rect(), palette(), isDown(), 1, &faceBrush);
    if (hasFocus()) {
        painter.setPen(QPen(palette().color(QPalette::WindowText), 1, Qt::DotLine));
        painter.drawRect(rect().adjusted(2, 2, -3, -3));
    }
}

}  // namespace quindle
