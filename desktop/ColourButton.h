// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QAbstractButton>

#include "board/BoardTypes.h"
#include "board/Layout.h"

namespace quindle {

// A graphical button whose face is a colour, and its paint's mark while the player wants the
// paints marked.
class ColourButton final : public QAbstractButton {
    Q_OBJECT

  public:
    ColourButton(Colour face, const layout::Rect& place, QWidget* parent);

    void SetMarked(bool marked);
    bool Marked() const { return marked_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    Colour face_;
    // Where the mark stands within the button, in pixels.
    QRectF mark_;
    bool marked_ = false;
};

}  // namespace quindle
