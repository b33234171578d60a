// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QHeaderView>
#include <QImage>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTableWidget>
#include <QTest>

// Whether a picture of the possibilities draws each header's words and each cell's mark inside
// its place, and the words written on a mark inside the mark.
namespace quindle::testing {

// Each column header's words, wrapped as the header wraps them, within its section.
inline void CheckHeaders(QTableWidget* table) {
    QHeaderView* header = table->horizontalHeader();
    const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    const QFontMetrics metrics(header->font());
    for (int column = 0; column < table->columnCount(); ++column) {
        const QString words = table->horizontalHeaderItem(column)->text();
        const QRect room(margin, 0, header->sectionSize(column) - 2 * margin, header->height());
        const QRect needed = metrics.boundingRect(room, Qt::AlignCenter | Qt::TextWordWrap, words);
        QVERIFY2(needed.width() <= room.width() && needed.height() <= room.height(),
                 qPrintable(QStringLiteral("\"%1\": %2 x %3 px in %4 x %5 px")
                                .arg(words)
                                .arg(needed.width())
                                .arg(needed.height())
                                .arg(room.width())
                                .arg(room.height())));
    }
}

// One cell's mark as the table's own delegate paints it, in black ink on a white ground, alone
// on a clear image with a cell's room all round it: the ground's ink shows wherever it falls,
// inside the mark or outside it. The cell's place on the image is in the image's pixels.
struct PaintedCell {
    QImage Image;
    QRect Cell;
};

inline PaintedCell PaintedAlone(QTableWidget* table, int row, int column) {
    const QModelIndex index = table->model()->index(row, column);
    const QSize cell = table->visualRect(index).size();
    const qreal ratio = table->devicePixelRatioF();
    QImage image(cell * 3 * ratio, QImage::Format_ARGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    QStyleOptionViewItem option;
    option.rect = QRect(QPoint(cell.width(), cell.height()), cell);
    option.font = table->font();
    option.palette.setColor(QPalette::Text, Qt::black);
    option.palette.setColor(QPalette::Base, Qt::white);
    option.state = QStyle::State_Enabled;
    option.widget = table;
    QPainter painter(&image);
    table->itemDelegate()->paint(&painter, option, index);
    painter.end();
    return {image, QRect(option.rect.topLeft() * ratio, option.rect.size() * ratio)};
}

// What a pixel of the painted cell holds: nothing, the text's ink, the ground's, or a blend.
enum class PixelInk { None, Text, Ground, Between };

inline PixelInk InkAt(const QImage& image, int x, int y) {
    const QColor colour = image.pixelColor(x, y);
    if (colour.alpha() == 0) {
        return PixelInk::None;
    }
    if (colour.lightness() < 96) {
        return PixelInk::Text;
    }
    // The ground's ink at least half covering its pixel: the faintest edge of a faded line keeps
    // too little of its colour to tell.
    return colour.lightness() > 160 && colour.alpha() >= 128 ? PixelInk::Ground : PixelInk::Between;
}

// Where the cell's painting breaks the rule, or an empty string: nothing drawn outside the cell;
// and the ground's ink (a pan's name or a coin's number written on its filled mark, a coin's
// face) only where the text's ink of the mark's outline or fill stands on both sides of it,
// across and down, never spilling past the mark.
inline QString FaultOf(const PaintedCell& painted) {
    const QImage& image = painted.Image;
    QList<int> leftmost(image.height(), image.width());
    QList<int> rightmost(image.height(), -1);
    QList<int> topmost(image.width(), image.height());
    QList<int> bottommost(image.width(), -1);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const PixelInk ink = InkAt(image, x, y);
            if (ink != PixelInk::None && !painted.Cell.contains(x, y)) {
                return QStringLiteral("drawn outside its cell at %1, %2").arg(x).arg(y);
            }
            if (ink == PixelInk::Text) {
                leftmost[y] = qMin(leftmost[y], x);
                rightmost[y] = qMax(rightmost[y], x);
                topmost[x] = qMin(topmost[x], y);
                bottommost[x] = qMax(bottommost[x], y);
            }
        }
    }
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const bool inside =
                leftmost[y] < x && x < rightmost[y] && topmost[x] < y && y < bottommost[x];
            if (InkAt(image, x, y) == PixelInk::Ground && !inside) {
                return QStringLiteral("written past its mark at %1, %2").arg(x).arg(y);
            }
        }
    }
    return {};
}

// Every cell of the picture, named by its row and column for a failure.
inline void CheckMarks(QTableWidget* table) {
    for (int row = 0; row < table->rowCount(); ++row) {
        for (int column = 0; column < table->columnCount(); ++column) {
            const QString fault = FaultOf(PaintedAlone(table, row, column));
            QVERIFY2(fault.isEmpty(), qPrintable(QStringLiteral("%1, row %2, column %3: %4")
                                                     .arg(table->accessibleName())
                                                     .arg(row + 1)
                                                     .arg(column + 1)
                                                     .arg(fault)));
        }
    }
}

}  // namespace quindle::testing
