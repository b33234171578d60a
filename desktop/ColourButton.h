// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QAbstractButton>

#include "board/BoardTypes.h"

namespace quindle {

// A graphical button whose face is a colour and nothing else.
class ColourButton final : public QAbstractButton {
    Q_OBJECT

  public:
    ColourButton(Colour face, QWidget* parent);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    Colour face_;
};

}  // namespace quindle
