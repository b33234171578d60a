// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QStyledItemDelegate>

namespace quindle {

// A cell of the picture of the possibilities keeps the board's mark under MarkRole and the
// lettering drawn on it under LetteringRole; its text is what a screen reader hears.
constexpr int MarkRole = Qt::UserRole;
constexpr int LetteringRole = Qt::UserRole + 1;

// Draws each cell's mark as the board's table of marks describes it, in the inks of the palette
// in use, instead of its words.
class PictureMarks final : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
};

}  // namespace quindle
