// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#include "desktop/frmRecords.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "desktop/GameFont.h"
#include "desktop/RecordMarks.h"
#include "desktop/Twips.h"

namespace quindle {

namespace {

// Builds the window's widgets once, empty, and fills them anew each time it is handed records. The
// constructor lays out a grid of figures, two rows of marks with captions, a key and the buttons,
// and keeps pointers to whatever changes. ShowRecords then writes texts and draws marks through
// those pointers, so it has to run before the window is shown. Both use one index for the mode, 0
// for normal and 1 for proof. Reset only emits a signal once confirmed; the main window empties
// the records and calls ShowRecords again.
constexpr int RecordsMarginTwips = 120;
constexpr layout::Rect RecordsButtonRect{0, 0, 1215, 495};
// The order of the key, left to right. keyMarks_ has one label for each entry, so a fourth result
// needs a longer array there, or at() throws.
constexpr std::array Results{GameResult::Proved, GameResult::Lucky, GameResult::Missed};

QLabel* Text(const QString& text, QWidget* parent, bool bold = false) {
    auto* label = new QLabel(text, parent);
    label->setFont(GameFont(bold));
    return label;
}

// A mark as tall as a line of the text, a quarter of one apart.
int MarkSide(const QWidget* widget) {
    return widget->fontMetrics().height();
}

int MarkGap(const QWidget* widget) {
    // A font 16 pixels high gives a gap of 4; one 7 pixels high would give 1, so the floor of 2
    // applies.
    return std::max(2, MarkSide(widget) / 4);
}

// One row of marks, oldest first, room for the most it shows; the arrow keys step through them
// and a screen reader hears each game as an item of the list.
QListWidget* LastGamesPicture(QWidget* parent, const char* name) {
    auto* picture = new QListWidget(parent);
    picture->setObjectName(name);
    picture->setViewMode(QListView::IconMode);
    picture->setFlow(QListView::LeftToRight);
    picture->setWrapping(false);
    picture->setMovement(QListView::Static);
    picture->setSelectionMode(QAbstractItemView::NoSelection);
    picture->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    picture->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    const int side = MarkSide(picture);
    const int cell = side + MarkGap(picture);
    picture->setIconSize(QSize(side, side));
    picture->setGridSize(QSize(cell, cell));
    const int frame = 2 * picture->frameWidth();
    // With a side of 16 and a gap of 4 a cell is 20, so the width is 20 for each of LastShown
    // games, plus both frame edges and 4 spare. Wrapping and scroll bars are off, so a mark past
    // that width would be out of sight.
    picture->setFixedSize(LastShown * cell + frame + MarkGap(picture), cell + frame);
    return picture;
}

}  // namespace

frmRecords::frmRecords(QWidget* parent)
    : HelpWindow(parent, "frmRecords", records_words::Title(), 0, 0) {
    auto* figures = new QGridLayout;
    figures->setHorizontalSpacing(twips::ToPixels(2 * RecordsMarginTwips));
    // Only the labels are used from these figures of empty records; the values are written by
    // ShowRecords.
    const std::array<records_words::Figure, records_words::FigureCount> labels =
        records_words::Figures({});
    for (int mode = 0; mode < 2; ++mode) {
        QLabel* heading = Text(records_words::ModeName(mode == 1), this, true);
        figures->addWidget(heading, 0, mode + 1, Qt::AlignRight);
        for (std::size_t row = 0; row < labels.size(); ++row) {
            // A reference to the array's slot, so the assignment below stores the label where
            // ShowRecords looks for it.
            QLabel*& value = values_.at(static_cast<std::size_t>(mode)).at(row);
            value = Text({}, this);
            value->setObjectName(QStringLiteral("lblRecord%1_%2").arg(mode).arg(row));
            figures->addWidget(value, static_cast<int>(row) + 1, mode + 1, Qt::AlignRight);
        }
    }
    for (std::size_t row = 0; row < labels.size(); ++row) {
        figures->addWidget(Text(QString::fromStdString(labels.at(row).Label), this),
                           static_cast<int>(row) + 1, 0);
    }

    auto* column = new QVBoxLayout(this);
    const int margin = twips::ToPixels(RecordsMarginTwips);
    column->setContentsMargins(margin, margin, margin, margin);
    column->setSpacing(margin);
    column->addLayout(figures);
    for (int mode = 0; mode < 2; ++mode) {
        const auto m = static_cast<std::size_t>(mode);
        captions_.at(m) = Text({}, this);
        pictures_.at(m) = LastGamesPicture(this, mode == 0 ? "lstLastNormal" : "lstLastProof");
        column->addWidget(captions_.at(m));
        column->addWidget(pictures_.at(m));
    }
    auto* key = new QHBoxLayout;
    key->setSpacing(MarkGap(this));
    for (std::size_t n = 0; n < Results.size(); ++n) {
        keyMarks_.at(n) = new QLabel(this);
        key->addWidget(keyMarks_.at(n));
        key->addWidget(Text(records_words::KeyWord(Results.at(n)), this));
        key->addSpacing(margin);
    }
    key->addStretch();
    column->addLayout(key);

    auto* cmdReset = new QPushButton(records_words::Reset(), this);
    cmdReset->setObjectName("cmdReset");
    cmdReset->setFixedHeight(twips::ToPixels(RecordsButtonRect.Height));
    connect(cmdReset, &QPushButton::clicked, this, &frmRecords::AskReset);
    QPushButton* cmdOK = AddOkButton(this, RecordsButtonRect);
    // Holds the button at the size it already has; the layout would otherwise resize it.
    cmdOK->setFixedSize(cmdOK->size());
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdReset);
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    column->addLayout(buttons);
    // The window keeps to the layout's size hint, so it grows or shrinks as ShowRecords changes
    // the texts, and can't be resized by hand.
    column->setSizeConstraint(QLayout::SetFixedSize);
    cmdOK->setFocus();
}

void frmRecords::ShowRecords(const Records& records) {
    for (int mode = 0; mode < 2; ++mode) {
        const auto m = static_cast<std::size_t>(mode);
        const ModeRecords& shown = records.Of(mode == 1);
        const std::array<records_words::Figure, records_words::FigureCount> figures =
            records_words::Figures(shown);
        for (std::size_t row = 0; row < figures.size(); ++row) {
            values_.at(m).at(row)->setText(QString::fromStdString(figures.at(row).Value));
        }
        const QString caption =
            QString::fromStdString(records_words::LastGamesCaption(shown, mode == 1));
        captions_.at(m)->setText(caption);
        pictures_.at(m)->setAccessibleName(caption);
        ShowLastGames(pictures_.at(m), shown);
    }
    // Drawn at each showing, not in the constructor, so the key follows the palette and pixel
    // ratio of the moment, as the rows do.
    for (std::size_t n = 0; n < Results.size(); ++n) {
        keyMarks_.at(n)->setPixmap(RecordMark(Results.at(n), palette().color(QPalette::WindowText),
                                              MarkSide(this), devicePixelRatioF()));
    }
}

void frmRecords::ShowLastGames(QListWidget* picture, const ModeRecords& mode) {
    // Deletes the previous showing's items; without it each showing would append its games to the
    // old ones.
    picture->clear();
    const QColor ink = picture->palette().color(QPalette::Text);
    int number = 0;
    for (GameResult result : mode.Last) {
        auto* game = new QListWidgetItem(
            QIcon(RecordMark(result, ink, MarkSide(picture), devicePixelRatioF())), QString(),
            picture);
        // Counts from 1 at the oldest mark in the row, not from the first game ever played.
        const QString spoken = QString::fromStdString(records_words::SpokenGame(++number, result));
        game->setData(Qt::AccessibleTextRole, spoken);
        game->setToolTip(spoken);
        // Enabled alone: the arrow keys can reach the item, but it can't be selected, edited or
        // dragged.
        game->setFlags(Qt::ItemIsEnabled);
    }
}

// Nothing is forgotten unless the player says so, and the default answer keeps.
void frmRecords::AskReset() {
    QMessageBox box(QMessageBox::NoIcon, records_words::ResetTitle(),
                    records_words::ResetQuestion(), QMessageBox::Ok | QMessageBox::Cancel, this);
    // New words only: the buttons keep their standard identities, which the default button and the
    // test of the answer rely on.
    box.button(QMessageBox::Ok)->setText(records_words::ResetAnswer());
    box.button(QMessageBox::Cancel)->setText(records_words::KeepAnswer());
    box.setDefaultButton(QMessageBox::Cancel);
    if (box.exec() == QMessageBox::Ok) {
        // The main window's handler runs before this returns and refills this window, so the
        // emptied figures appear while it is still open.
        emit resetConfirmed();
    }
}

}  // namespace quindle
