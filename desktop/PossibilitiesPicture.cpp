// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#include "desktop/PossibilitiesPicture.h"

#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

#include "board/analysis/Marks.h"
#include "desktop/PictureMarks.h"

namespace quindle {

namespace {

// The spoken words are the item's text, which a screen reader gets, while PictureMarks draws from
// the two roles. The table owns the item once FillRows sets it.
QTableWidgetItem* Item(const analysis::Cell& cell) {
    auto* item = new QTableWidgetItem(QString::fromStdString(cell.Spoken));
    item->setData(MarkRole, static_cast<int>(cell.Shows));
    item->setData(LetteringRole, QString::fromStdString(cell.Lettering));
    // Enabled and nothing more: the cell can be neither selected nor edited.
    item->setFlags(Qt::ItemIsEnabled);
    return item;
}

QStringList HeaderWords(const analysis::Picture& picture) {
    QStringList headers;
    for (const std::string& header : analysis::Headers(picture)) {
        headers << QString::fromStdString(header);
    }
    return headers;
}

// The table must already have a row and a column for each cell, as setItem does not enlarge it.
void FillRows(QTableWidget& table, const analysis::Picture& picture) {
    const std::vector<std::vector<analysis::Cell>> rows = analysis::Rows(picture);
    for (std::size_t row = 0; row < rows.size(); ++row) {
        for (std::size_t column = 0; column < rows[row].size(); ++column) {
            table.setItem(static_cast<int>(row), static_cast<int>(column), Item(rows[row][column]));
        }
    }
}

// The headers wrap to two lines, so each column is about as wide as its longest word; the
// table is as large as its cells, and never scrolls.
void SizeToCells(QTableWidget& table) {
    QHeaderView* header = table.horizontalHeader();
    header->setDefaultAlignment(Qt::Alignment(Qt::AlignCenter | Qt::TextWordWrap));
    const QFontMetrics metrics(table.font());
    // A font 15 high gives rows of 19, in which a mark is 0.7 * 19 = 13.3 high.
    const int rowHeight = metrics.height() + 4;
    table.verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table.verticalHeader()->setDefaultSectionSize(rowHeight);
    header->setSectionResizeMode(QHeaderView::Fixed);
    for (int column = 0; column < table.columnCount(); ++column) {
        const QString words = table.horizontalHeaderItem(column)->text();
        // Looks for the first space from the middle on: "may be light" has 12 letters and spaces,
        // the search starts at 6 and finds the space there, giving "may be" and "light". Without
        // such a space halfWay is -1, and both measurements below take the whole text.
        const int halfWay = words.indexOf(' ', words.size() / 2);
        const QString widerHalf = halfWay < 0 ? words : words.left(halfWay);
        header->resizeSection(column, qMax(metrics.horizontalAdvance(widerHalf),
                                           metrics.horizontalAdvance(words.mid(halfWay + 1))) +
                                          metrics.height());
    }
    header->setFixedHeight(2 * metrics.height() + 6);
    const int frame = 2 * table.frameWidth();
    // The hidden vertical header adds no width. With a font 15 high and a frame of 1, three rows
    // need 36 + 3 * 19 + 2 = 95 pixels of height.
    table.setFixedSize(header->length() + frame,
                       header->height() + table.rowCount() * rowHeight + frame);
}

}  // namespace

PossibilitiesPicture::PossibilitiesPicture(const analysis::Picture& picture, QWidget* parent)
    : QWidget(parent) {
    const QString caption = QString::fromStdString(picture.Caption);
    auto* label = new QLabel(caption, this);
    label->setWordWrap(true);

    const QStringList headers = HeaderWords(picture);
    table_ = new QTableWidget(CoinCount, static_cast<int>(headers.size()), this);
    table_->setAccessibleName(caption);
    // Must come before SizeToCells, which reads each header item's text and would find no item.
    table_->setHorizontalHeaderLabels(headers);
    table_->verticalHeader()->hide();
    // A view does not take ownership of its delegate, so the table is made its parent.
    table_->setItemDelegate(new PictureMarks(table_));
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionMode(QAbstractItemView::NoSelection);
    table_->setShowGrid(false);
    table_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Tab then leaves the table instead of stepping through its cells.
    table_->setTabKeyNavigation(false);
    FillRows(*table_, picture);
    SizeToCells(*table_);

    // Needs the width SizeToCells has just fixed: the caption wraps to the table and cannot widen
    // the picture.
    label->setFixedWidth(table_->width());
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(label);
    column->addWidget(table_);
    // Holds the whole widget at the layout's size hint, so a surrounding layout cannot stretch it.
    column->setSizeConstraint(QLayout::SetFixedSize);
}

}  // namespace quindle
