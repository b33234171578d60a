// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#include "desktop/ColourButton.h"

#include <QPainter>

#include "board/view/CoinNumbers.h"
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

// A one-pixel edge that stands out from the face around it, where a bevel's light side would
// vanish on a light face; pressed, the edge takes the text's colour. The focus mark lies on the
// paint, in the ink the paint's numbers read in.
void ColourButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(),
                     isDown() ? palette().color(QPalette::WindowText) : EdgeColour(palette()));
    painter.fillRect(rect().adjusted(1, 1, -1, -1), ToQColor(face_, palette()));
    if (marked_) {
        DrawPaintMark(painter, face_, mark_);
    }
    if (hasFocus()) {
        painter.setPen(QPen(QColor::fromRgb(NumberOn(face_).Ink), 1, Qt::DotLine));
        painter.drawRect(rect().adjusted(2, 2, -3, -3));
    }
}

}  // namespace quindle
