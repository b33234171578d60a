// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#include "desktop/frmWholePlan.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "board/view/Captions.h"
#include "desktop/Twips.h"

namespace quindle {

namespace {

constexpr int PlanMarginTwips = 120;
// The heading wraps at the width of the weighings window's text.
constexpr int HeadingWidthTwips = 6600;
// What the window needs beside its tree: the frame and margins across, and down the title bar,
// the heading's lines, the margins and the button.
constexpr int PlanFrameAndMarginsTwips = 600;
constexpr int TitleHeadingAndButtonTwips = 3000;
constexpr layout::Rect PlanOkRect{0, 0, 1215, 495};

// The player's own game stands out in bold, besides the words that name it, so that the eye
// finds its path down the tree at once.
QTreeWidgetItem* Item(const analysis::PlanRow& row, const QFont& font) {
    auto* item = new QTreeWidgetItem(QStringList{QString::fromStdString(row.Words)});
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    QFont shown = font;
    shown.setBold(row.Path != analysis::PlayersPath::Elsewhere);
    item->setFont(0, shown);
    for (const analysis::PlanRow& below : row.Below) {
        item->addChild(Item(below, font));
    }
    return item;
}

}  // namespace

frmWholePlan::frmWholePlan(QWidget* parent)
    : HelpWindow(parent, "frmWholePlan", captions::WholePlanTitle(), HeadingWidthTwips, 0) {
    lblHeading = new QLabel(this);
    lblHeading->setObjectName("lblHeading");
    lblHeading->setWordWrap(true);
    treePlan = new QTreeWidget(this);
    treePlan->setObjectName("treePlan");
    treePlan->setColumnCount(1);
    treePlan->setHeaderHidden(true);
    treePlan->setSelectionMode(QAbstractItemView::SingleSelection);
    lblHeading->setBuddy(treePlan);
    cmdOK = AddOkButton(this, PlanOkRect);
    cmdOK->setFixedSize(cmdOK->size());

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addStretch();
    auto* column = new QVBoxLayout(this);
    const int margin = twips::ToPixels(PlanMarginTwips);
    column->setContentsMargins(margin, margin, margin, margin);
    column->setSpacing(margin);
    column->addWidget(lblHeading);
    column->addWidget(treePlan);
    column->addLayout(buttons);
    column->setSizeConstraint(QLayout::SetFixedSize);
}

void frmWholePlan::ShowPlan(const analysis::WholePlan& plan) {
    const QString heading = QString::fromStdString(analysis::PlanHeading(plan));
    lblHeading->setText(heading);
    treePlan->setAccessibleName(heading);
    // Hidden, the header still names the column to a screen reader: as the tree, not "1".
    treePlan->setHeaderLabels({heading});
    treePlan->clear();
    treePlan->addTopLevelItem(Item(analysis::PlanRows(plan), treePlan->font()));
    // Every row with rows below it open; a leaf has nothing to open, and says so.
    for (QTreeWidgetItemIterator row(treePlan, QTreeWidgetItemIterator::HasChildren);
         *row != nullptr; ++row) {
        (*row)->setExpanded(true);
    }
    treePlan->setCurrentItem(treePlan->topLevelItem(0));
    FitToRows();
    treePlan->setFocus();
}

// Every row at full length where the screen has room, and the rest scrolls inside the tree
// alone; the heading wraps to the tree's width, never wider than the account's text.
void frmWholePlan::FitToRows() {
    const QRect screenRoom = screen()->availableGeometry();
    const int frame = 2 * treePlan->frameWidth();
    const int scrollBar = treePlan->verticalScrollBar()->sizeHint().width();
    int rowsWide = 0;
    int rows = 0;
    for (QTreeWidgetItemIterator row(treePlan); *row != nullptr; ++row) {
        int depth = 1;
        for (const QTreeWidgetItem* above = (*row)->parent(); above != nullptr;
             above = above->parent()) {
            ++depth;
        }
        const QFontMetrics metrics((*row)->font(0));
        rowsWide = qMax(rowsWide, depth * treePlan->indentation() +
                                      metrics.horizontalAdvance((*row)->text(0)) +
                                      metrics.averageCharWidth());
        ++rows;
    }
    treePlan->setColumnWidth(0, rowsWide);
    rowsWide += frame + scrollBar;
    const int width = qMin(qMax(rowsWide, twips::ToPixels(HeadingWidthTwips)),
                           screenRoom.width() - twips::ToPixels(PlanFrameAndMarginsTwips));
    const int rowsHigh = rows * treePlan->sizeHintForRow(0) + frame;
    const int height = qMin(rowsHigh + treePlan->horizontalScrollBar()->sizeHint().height(),
                            screenRoom.height() - twips::ToPixels(TitleHeadingAndButtonTwips));
    treePlan->setFixedSize(width, height);
    lblHeading->setFixedWidth(qMin(width, twips::ToPixels(HeadingWidthTwips)));
}

}  // namespace quindle
