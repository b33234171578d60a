// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QDialog>

#include "board/BoardHost.h"

namespace quindle {

// Asked after every judged guess; kept for the next time. It only answers: what the answer
// does is the board's.
class frmPlayAgain final : public QDialog {
    Q_OBJECT

  public:
    explicit frmPlayAgain(QWidget* parent);

    // Shows the dialog modally until it is answered, or closed from its frame.
    PlayAgainAnswer Ask();
};

}  // namespace quindle
