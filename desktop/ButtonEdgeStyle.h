// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QProxyStyle>

namespace quindle {

// The system's look for every control, but a push button's frame in the board's edge of the
// look in use, and in its focus colour while the button has the focus: the system's own frame
// fades into a light face.
class ButtonEdgeStyle : public QProxyStyle {
  public:
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
};

}  // namespace quindle
