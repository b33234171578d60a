// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#pragma once

#include "desktop/HelpWindow.h"

namespace quindle {

// "About Quindle": the program, its version and who to write to.
class frmAbout final : public HelpWindow {
    Q_OBJECT

  public:
    explicit frmAbout(QWidget* parent);
};

}  // namespace quindle
