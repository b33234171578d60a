// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#pragma once

#include <array>

#include "board/Records.h"
#include "board/view/RecordsWords.h"
#include "desktop/HelpWindow.h"

class QLabel;
class QListWidget;

namespace quindle {

// The Records window: each mode's figures side by side, each mode's last games as a row of marks
// that a screen reader reads as a list, and Reset, which asks first. It shows the records it is
// handed and changes nothing itself: a confirmed Reset is the main window's to carry out.
class frmRecords final : public HelpWindow {
    Q_OBJECT

  public:
    explicit frmRecords(QWidget* parent);

    void ShowRecords(const Records& records);

  signals:
    void resetConfirmed();

  private:
    void AskReset();
    void ShowLastGames(QListWidget* picture, const ModeRecords& mode);

    std::array<std::array<QLabel*, records_words::FigureCount>, 2> values_{};
    std::array<QLabel*, 2> captions_{};
    std::array<QListWidget*, 2> pictures_{};
    std::array<QLabel*, 3> keyMarks_{};
};

}  // namespace quindle
