// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QDialog>
#include <functional>

namespace quindle {

// Asked after every judged guess. Yes deals a new game and hides the dialog, which is kept for
// the next time; No ends the program. Closed from its frame, it only goes away.
class frmPlayAgain final : public QDialog {
    Q_OBJECT

  public:
    frmPlayAgain(std::function<void()> newGame, std::function<void()> endProgram, QWidget* parent);
};

}  // namespace quindle
