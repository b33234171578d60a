// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QDialog>

#include "board/Layout.h"

class QPushButton;

namespace quindle {

// What the help and About windows share: an ordinary sizable frame, the game's font, a client
// area of a given size in twips, and an OK button that only hides the window. Closed from its
// frame, such a window is destroyed, so its next showing loads it afresh.
class HelpWindow : public QDialog {
    Q_OBJECT

  protected:
    HelpWindow(QWidget* parent, const char* name, const char* caption, int clientWidth,
               int clientHeight);

    QPushButton* AddOkButton(QWidget* parent, const layout::Rect& rect);

    void closeEvent(QCloseEvent* event) override;
};

}  // namespace quindle
