// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QPainter>
#include <QStyledItemDelegate>

#include "board/analysis/Marks.h"

namespace quindle {

// A cell of the picture of the possibilities keeps the board's mark under MarkRole and the
// lettering drawn on it under LetteringRole; its text is what a screen reader hears.
constexpr int MarkRole = Qt::UserRole;
constexpr int LetteringRole = Qt::UserRole + 1;

// Draws a mark as the board's table of marks describes it, centred in a cell a line of text
// high, in the inks of the palette in use.
void DrawPictureMark(QPainter& painter, const QRectF& cell, const QPalette& palette,
                     analysis::Mark mark, const QString& lettering);

// Draws each cell's mark as the board's table of marks describes it, in the inks of the palette
// in use, instead of its words.
class PictureMarks final : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
};

}  // namespace quindle
