// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#include "desktop/PossibilitiesPicture.h"

#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

#include "desktop/PictureMarks.h"

namespace quindle {

namespace {

namespace words = analysis::picture;

QTableWidgetItem* Cell(const char* words, Mark mark) {
    auto* item = new QTableWidgetItem(QString::fromUtf8(words));
    item->setData(MarkRole, QVariant::fromValue(mark));
    item->setFlags(Qt::ItemIsEnabled);
    return item;
}

QTableWidgetItem* CoinCell(CoinIndex coin, const Possibilities& open) {
    auto* item = new QTableWidgetItem(QString::number(coin));
    const bool genuine = Holds(open.Genuine(), coin);
    item->setData(MarkRole, QVariant::fromValue(genuine ? Mark::GenuineCoin : Mark::OpenCoin));
    item->setFlags(Qt::ItemIsEnabled);
    return item;
}

QTableWidgetItem* PanCell(CoinIndex coin, const Pans& suggested) {
    if (Holds(suggested.Left, coin)) {
        return Cell(words::OnLeft(), Mark::LeftPan);
    }
    if (Holds(suggested.Right, coin)) {
        return Cell(words::OnRight(), Mark::RightPan);
    }
    return Cell(words::No(), Mark::OffTheScale);
}

// Only the hint's picture shows a weighing on it.
bool ShowsAWeighing(const analysis::Picture& picture) {
    return picture.Suggested != Pans{};
}

QStringList Headers(const analysis::Picture& picture) {
    QStringList headers{words::CoinHeader(), words::LightHeader(), words::HeavyHeader()};
    if (ShowsAWeighing(picture)) {
        headers << words::SuggestedHeader();
    }
    return headers;
}

void FillRows(QTableWidget& table, const analysis::Picture& picture) {
    const Possibilities& open = picture.Open;
    for (CoinIndex coin = FirstCoin; coin < FirstCoin + CoinCount; ++coin) {
        const int row = coin - FirstCoin;
        table.setItem(row, 0, CoinCell(coin, open));
        table.setItem(row, 1,
                      Holds(open.Light, coin) ? Cell(words::Yes(), Mark::MayBeLight)
                                              : Cell(words::No(), Mark::NotLight));
        table.setItem(row, 2,
                      Holds(open.Heavy, coin) ? Cell(words::Yes(), Mark::MayBeHeavy)
                                              : Cell(words::No(), Mark::NotHeavy));
        if (ShowsAWeighing(picture)) {
            table.setItem(row, 3, PanCell(coin, picture.Suggested));
        }
    }
}

// The headers wrap to two lines, so each column is about as wide as its longest word; the
// table is as large as its cells, and never scrolls.
void SizeToCells(QTableWidget& table) {
    QHeaderView* header = table.horizontalHeader();
    header->setDefaultAlignment(Qt::Alignment(Qt::AlignCenter | Qt::TextWordWrap));
    const QFontMetrics metrics(table.font());
    const int rowHeight = metrics.height() + 4;
    table.verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table.verticalHeader()->setDefaultSectionSize(rowHeight);
    header->setSectionResizeMode(QHeaderView::Fixed);
    for (int column = 0; column < table.columnCount(); ++column) {
        const QString words = table.horizontalHeaderItem(column)->text();
        const int halfWay = words.indexOf(' ', words.size() / 2);
        const QString widerHalf = halfWay < 0 ? words : words.left(halfWay);
        header->resizeSection(column, qMax(metrics.horizontalAdvance(widerHalf),
                                           metrics.horizontalAdvance(words.mid(halfWay + 1))) +
                                          metrics.height());
    }
    header->setFixedHeight(2 * metrics.height() + 6);
    const int frame = 2 * table.frameWidth();
    table.setFixedSize(header->length() + frame,
                       header->height() + table.rowCount() * rowHeight + frame);
}

}  // namespace

PossibilitiesPicture::PossibilitiesPicture(const analysis::Picture& picture, QWidget* parent)
    : QWidget(parent) {
    const QString caption = QString::fromStdString(picture.Caption);
    auto* label = new QLabel(caption, this);
    label->setWordWrap(true);

    const QStringList headers = Headers(picture);
    table_ = new QTableWidget(CoinCount, static_cast<int>(headers.size()), this);
    table_->setAccessibleName(caption);
    table_->setHorizontalHeaderLabels(headers);
    table_->verticalHeader()->hide();
    table_->setItemDelegate(new PictureMarks(table_));
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionMode(QAbstractItemView::NoSelection);
    table_->setShowGrid(false);
    table_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table_->setTabKeyNavigation(false);
    FillRows(*table_, picture);
    SizeToCells(*table_);

    label->setFixedWidth(table_->width());
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(label);
    column->addWidget(table_);
    column->setSizeConstraint(QLayout::SetFixedSize);
}

}  // namespace quindle
