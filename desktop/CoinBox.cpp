// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#include "desktop/CoinBox.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "board/Layout.h"
#include "board/view/CoinNumbers.h"
#include "desktop/BoardColours.h"
#include "desktop/PaintMarkDrawing.h"
#include "desktop/Twips.h"

namespace quindle {

CoinBox::CoinBox(CoinIndex coin, QWidget* parent) : QWidget(parent), coin_(coin) {
    // Keyboard only: a mouse click must not leave a focus mark on the coin.
    setFocusPolicy(Qt::TabFocus);
}

void CoinBox::SetFill(Colour fill) {
    if (fill != fill_) {
        fill_ = fill;
        update();
    }
}

void CoinBox::SetMarked(bool marked) {
    if (marked != marked_) {
        marked_ = marked;
        update();
    }
}

void CoinBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Half a pixel in, so the one-pixel outline falls on whole device pixels at scale 1.
    const QRectF oval = twips::RectF(layout::CoinOval(coin_)).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.setPen(QPen(palette().color(QPalette::WindowText), 1));
    painter.setBrush(ToQColor(fill_, palette()));
    painter.drawEllipse(oval);
    if (marked_) {
        for (const layout::Rect& mark : layout::CoinMarks(coin_)) {
            DrawPaintMark(painter, fill_, twips::RectF(mark));
        }
    }

    // The number is drawn as a disabled label is: etched, its paint's grey over its shadow one
    // device pixel away.
    const EtchedNumber& etched = NumberOn(fill_);
    const QRectF number = twips::RectF(layout::CoinNumber(coin_));
    const QString text = QString::number(coin_);
    const qreal devicePixel = 1.0 / devicePixelRatioF();
    painter.setPen(QColor::fromRgb(etched.Shadow));
    painter.drawText(number.translated(devicePixel, devicePixel), Qt::AlignLeft | Qt::AlignTop,
                     text);
    painter.setPen(QColor::fromRgb(etched.Ink));
    painter.drawText(number, Qt::AlignLeft | Qt::AlignTop, text);

    // Drawn within the box, which is wider than its oval, so focus neither moves nor resizes it.
    if (hasFocus()) {
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(palette().color(QPalette::WindowText), 1, Qt::DotLine));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void CoinBox::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Space:
        case Qt::Key_Return:
        case Qt::Key_Enter:
            Click();
            break;
        case Qt::Key_Right:
            emit arrowPressed(coin_, keys::Arrow::Right);
            break;
        case Qt::Key_Left:
            emit arrowPressed(coin_, keys::Arrow::Left);
            break;
        case Qt::Key_Down:
            emit arrowPressed(coin_, keys::Arrow::Down);
            break;
        case Qt::Key_Up:
            emit arrowPressed(coin_, keys::Arrow::Up);
            break;
        default:
            QWidget::keyPressEvent(event);
    }
}

void CoinBox::mousePressEvent(QMouseEvent* event) {
    event->accept();
}

void CoinBox::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        Click();
    }
}

}  // namespace quindle
