// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#pragma once

#include "desktop/HelpWindow.h"

namespace quindle {

// "How To Play Quindle": the playing instructions.
class frmHow final : public HelpWindow {
    Q_OBJECT

  public:
    explicit frmHow(QWidget* parent);
};

}  // namespace quindle
