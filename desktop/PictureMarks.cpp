// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#include "desktop/PictureMarks.h"

#include <QApplication>
#include <QPainter>
#include <QPolygonF>

#include "board/BoardTypes.h"
#include "desktop/BoardColours.h"

namespace quindle {

namespace {

// A mark fills this share of its cell's height, so that marks of neighbouring rows never touch.
constexpr qreal MarkShare = 0.7;

// What is ruled out is drawn halfway between the text's colour and the background's, so that it
// recedes yet stays plain in the light, dark and high-contrast looks alike.
QColor Faded(const QPalette& palette) {
    const QColor text = palette.color(QPalette::WindowText);
    const QColor base = palette.color(QPalette::Base);
    return QColor::fromRgbF((text.redF() + base.redF()) / 2, (text.greenF() + base.greenF()) / 2,
                            (text.blueF() + base.blueF()) / 2);
}

QRectF Centred(const QRectF& cell, qreal width, qreal height) {
    return {cell.center().x() - width / 2, cell.center().y() - height / 2, width, height};
}

// The game's coin: an oval outlined in the text's colour on the button face, its number inside.
void DrawCoin(QPainter& painter, const QRectF& cell, const QStyleOptionViewItem& option,
              const QString& number, bool genuine) {
    const qreal height = cell.height() * MarkShare + 2;
    const QRectF oval = Centred(cell, height * 1.8, height);
    const QPalette& palette = option.palette;
    painter.setPen(QPen(genuine ? Faded(palette) : palette.color(QPalette::WindowText), 1));
    painter.setBrush(genuine ? Qt::NoBrush : QBrush(ToQColor(Colour::ButtonFace, palette)));
    painter.drawEllipse(oval);
    painter.setPen(genuine ? Faded(palette) : palette.color(QPalette::ButtonText));
    painter.drawText(oval, Qt::AlignCenter, number);
}

// A light coin rises and a heavy one sinks: the marks point that way.
void DrawWeightMark(QPainter& painter, const QRectF& cell, const QPalette& palette, bool light,
                    bool open) {
    const qreal size = cell.height() * MarkShare;
    const QRectF box = Centred(cell, size, size);
    const QPolygonF triangle = light ? QPolygonF{{box.left(), box.bottom()},
                                                 {box.right(), box.bottom()},
                                                 {box.center().x(), box.top()}}
                                     : QPolygonF{{box.left(), box.top()},
                                                 {box.right(), box.top()},
                                                 {box.center().x(), box.bottom()}};
    if (open) {
        painter.setPen(QPen(palette.color(QPalette::WindowText), 1));
        painter.setBrush(ToQColor(light ? Colour::Cyan : Colour::Red, palette));
        painter.drawPolygon(triangle);
        return;
    }
    painter.setPen(QPen(Faded(palette), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawPolygon(triangle);
    painter.drawLine(box.bottomLeft(), box.topRight());
}

// The pan a coin of the good weighing goes on, named as the game names its sides.
void DrawPan(QPainter& painter, const QRectF& cell, const QPalette& palette, CoinSide side) {
    const QString name = QString::fromUtf8(SideName(side).data(), SideName(side).size());
    const QFontMetricsF metrics(painter.font());
    const QRectF pill = Centred(cell, metrics.horizontalAdvance(name) + metrics.height(),
                                cell.height() * MarkShare + 2);
    painter.setPen(QPen(palette.color(QPalette::WindowText), 1));
    painter.setBrush(ToQColor(Colour::Green, palette));
    painter.drawRoundedRect(pill, pill.height() / 2, pill.height() / 2);
    // Dark on the fixed green, in every look.
    painter.setPen(Qt::black);
    painter.drawText(pill, Qt::AlignCenter, name);
}

}  // namespace

void PictureMarks::paint(QPainter* painter, const QStyleOptionViewItem& option,
                         const QModelIndex& index) const {
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setFont(option.font);
    const QRectF cell = option.rect;
    const Mark mark = index.data(MarkRole).value<Mark>();
    switch (mark) {
        case Mark::OpenCoin:
        case Mark::GenuineCoin:
            DrawCoin(*painter, cell, option, index.data().toString(), mark == Mark::GenuineCoin);
            break;
        case Mark::MayBeLight:
            DrawWeightMark(*painter, cell, option.palette, true, true);
            break;
        case Mark::NotLight:
            DrawWeightMark(*painter, cell, option.palette, true, false);
            break;
        case Mark::MayBeHeavy:
            DrawWeightMark(*painter, cell, option.palette, false, true);
            break;
        case Mark::NotHeavy:
            DrawWeightMark(*painter, cell, option.palette, false, false);
            break;
        case Mark::LeftPan:
            DrawPan(*painter, cell, option.palette, CoinSide::Left);
            break;
        case Mark::RightPan:
            DrawPan(*painter, cell, option.palette, CoinSide::Right);
            break;
        case Mark::OffTheScale:
            break;
    }
    painter->restore();
    if ((option.state & QStyle::State_HasFocus) != 0) {
        QStyleOptionFocusRect focus;
        focus.QStyleOption::operator=(option);
        focus.rect = option.rect.adjusted(1, 1, -1, -1);
        const QWidget* view = option.widget;
        QStyle* style = view != nullptr ? view->style() : QApplication::style();
        style->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, view);
    }
}

}  // namespace quindle
