// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#include "desktop/PictureMarks.h"

#include <QApplication>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include "board/analysis/Marks.h"

namespace quindle {

namespace {

using analysis::Figure;
using analysis::Ink;
using analysis::MarkLook;

// A mark fills this share of its cell's height, so that marks of neighbouring rows never touch.
constexpr qreal MarkShare = 0.7;

// The faded ink is halfway between the text's colour and the ground's, so that what is ruled out
// recedes yet stays plain in the light, dark and high-contrast looks alike.
QColor Faded(const QPalette& palette) {
    const QColor text = palette.color(QPalette::Text);
    const QColor ground = palette.color(QPalette::Base);
    // Each channel is averaged on its own: black text (0) on a white ground (1) gives 0.5
    // throughout, a middle grey.
    return QColor::fromRgbF((text.redF() + ground.redF()) / 2,
                            (text.greenF() + ground.greenF()) / 2,
                            (text.blueF() + ground.blueF()) / 2);
}

QColor InkOf(Ink ink, const QPalette& palette) {
    switch (ink) {
        case Ink::Text:
            return palette.color(QPalette::Text);
        case Ink::Ground:
            return palette.color(QPalette::Base);
        case Ink::Faded:
            return Faded(palette);
        case Ink::None:
            break;
    }
    // Transparent is a fallback for letters without an ink; DrawPictureMark tests the line and the
    // fill for None itself and turns the pen or brush off.
    return Qt::transparent;
}

QRectF Centred(const QRectF& cell, qreal width, qreal height) {
    return {cell.center().x() - width / 2, cell.center().y() - height / 2, width, height};
}

// The figure's outline in a box as high as a line of text, and as wide as it needs.
QPainterPath Outline(Figure figure, const QRectF& cell, const QString& lettering,
                     const QFont& font) {
    // In a cell 20 high this is 14, so an oval comes out 25.2 wide and 16 high.
    const qreal height = cell.height() * MarkShare;
    QPainterPath path;
    if (figure == Figure::Oval) {
        path.addEllipse(Centred(cell, height * 1.8, height + 2));
    } else if (figure == Figure::Pill) {
        const QFontMetricsF metrics(font);
        // The lettering's own width plus one font height leaves room for the two round ends. The
        // font has to be the one the lettering is later drawn in, or the pill won't fit it.
        const QRectF pill =
            Centred(cell, metrics.horizontalAdvance(lettering) + metrics.height(), height + 2);
        path.addRoundedRect(pill, pill.height() / 2, pill.height() / 2);
    } else if (figure != Figure::Nothing) {
        const QRectF box = Centred(cell, height, height);
        // Y grows downwards, so a tip at the top points up. Every figure still left here other
        // than PointingUp points down.
        const qreal tip = figure == Figure::PointingUp ? box.top() : box.bottom();
        const qreal base = figure == Figure::PointingUp ? box.bottom() : box.top();
        path.addPolygon(
            QPolygonF{{box.left(), base}, {box.right(), base}, {box.center().x(), tip}});
        // addPolygon leaves the path open; without closing it the pen would miss the side from the
        // tip back to the base.
        path.closeSubpath();
    }
    return path;
}

}  // namespace

// Measures and letters with the font already set on the painter, and leaves its pen and brush
// changed, so the caller sets the first and restores the others.
void DrawPictureMark(QPainter& painter, const QRectF& cell, const QPalette& palette,
                     analysis::Mark mark, const QString& lettering) {
    const MarkLook& look = analysis::LookOf(mark);
    const QPainterPath outline = Outline(look.Drawn, cell, lettering, painter.font());
    QPen line(InkOf(look.Line, palette), look.Bold ? 2 : 1);
    line.setStyle(look.Dashed ? Qt::DashLine : Qt::SolidLine);
    painter.setPen(look.Line == Ink::None ? QPen(Qt::NoPen) : line);
    painter.setBrush(look.Fill == Ink::None ? QBrush(Qt::NoBrush)
                                            : QBrush(InkOf(look.Fill, palette)));
    painter.drawPath(outline);
    const QRectF box = outline.boundingRect();
    if (look.Struck) {
        // The strike shares the outline's pen, with its colour, width and dashes, so it must come
        // before the pen is changed for the letters.
        painter.drawLine(box.bottomLeft(), box.topRight());
    }
    if (!lettering.isEmpty()) {
        painter.setPen(InkOf(look.Letters, palette));
        painter.drawText(box, Qt::AlignCenter, lettering);
    }
}

// The base class's paint is not called, so the item's text isn't drawn and the focus frame has to
// be drawn here.
void PictureMarks::paint(QPainter* painter, const QStyleOptionViewItem& option,
                         const QModelIndex& index) const {
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setFont(option.font);
    // A cell with nothing under MarkRole reads as 0 and is drawn as the mark of that value.
    const auto mark = static_cast<analysis::Mark>(index.data(MarkRole).toInt());
    DrawPictureMark(*painter, option.rect, option.palette, mark,
                    index.data(LetteringRole).toString());
    // Restored before the focus frame, so that the style gets the view's painter as it came.
    painter->restore();
    if ((option.state & QStyle::State_HasFocus) != 0) {
        QStyleOptionFocusRect focus;
        // The two option types are siblings, so only their common QStyleOption part, such as state
        // and palette, is copied; the rectangle is then set a pixel inside the cell.
        focus.QStyleOption::operator=(option);
        focus.rect = option.rect.adjusted(1, 1, -1, -1);
        const QWidget* view = option.widget;
        QStyle* style = view != nullptr ? view->style() : QApplication::style();
        style->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, view);
    }
}

}  // namespace quindle
