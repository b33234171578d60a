// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

#include "desktop/HelpWindow.h"

class QTextEdit;

namespace quindle {

// "What The Weighings Show": the board's account of this game's weighings, as it stood when
// the window opened. The text takes the focus, so that a screen reader reads it and the arrow
// keys move through it; Tab reaches OK.
class frmWeighings final : public HelpWindow {
    Q_OBJECT

  public:
    explicit frmWeighings(QWidget* parent);

    // Shows these lines, one paragraph each, and makes the window tall enough for them, up to
    // what the screen has room for; the rest scrolls.
    void ShowLines(const std::vector<std::string>& lines);

  private:
    QTextEdit* txtWeighings = nullptr;
};

}  // namespace quindle
