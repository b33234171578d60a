// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#include "desktop/ButtonEdgeStyle.h"

#include <QPainter>
#include <QStyleOption>

#include "desktop/BoardColours.h"

namespace quindle {

namespace {

// Over the system's own frame, on the button's outermost pixels, rounded as the system rounds it.
void DrawFrame(const QStyleOption& option, QPainter& painter) {
    const bool focused = (option.state & QStyle::State_HasFocus) != 0;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(focused ? FocusColour(option.palette) : EdgeColour(option.palette));
    painter.drawRoundedRect(QRectF(option.rect).adjusted(0.5, 0.5, -0.5, -0.5), 2.0, 2.0);
    painter.restore();
}

}  // namespace

void ButtonEdgeStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                    QPainter* painter, const QWidget* widget) const {
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    if (element == PE_PanelButtonCommand) {
        DrawFrame(*option, *painter);
    }
}

}  // namespace quindle
