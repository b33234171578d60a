// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QStyledItemDelegate>

namespace quindle {

// What a cell of the picture of the possibilities shows, kept in the cell under MarkRole; its
// text is what a screen reader hears.
enum class Mark {
    OpenCoin,
    GenuineCoin,
    MayBeLight,
    NotLight,
    MayBeHeavy,
    NotHeavy,
    OffTheScale,
    LeftPan,
    RightPan
};
constexpr int MarkRole = Qt::UserRole;

// Draws the marks of the picture instead of their words: a coin as the game draws it (faded
// once proved genuine), a light mark pointing up and a heavy mark pointing down in the game's
// colours (faded and struck out once ruled out), and the pan of a coin in the good weighing.
class PictureMarks final : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
};

}  // namespace quindle
