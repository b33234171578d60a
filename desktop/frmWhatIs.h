// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#pragma once

#include "desktop/HelpWindow.h"

namespace quindle {

// "The Game": what the puzzle is.
class frmWhatIs final : public HelpWindow {
    Q_OBJECT

  public:
    explicit frmWhatIs(QWidget* parent);
};

}  // namespace quindle
