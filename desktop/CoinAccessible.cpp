// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#include "desktop/CoinAccessible.h"

#include "desktop/CoinBox.h"

namespace quindle {

// Presents a coin to assistive technology as a button. The press action it adds to the widget's
// own goes through CoinBox::Click, and so emits the same signal as a mouse click or a key.
CoinAccessible::CoinAccessible(QWidget* coin) : QAccessibleWidget(coin, QAccessible::Button) {}

QStringList CoinAccessible::actionNames() const {
    return QAccessibleWidget::actionNames() << pressAction();
}

void CoinAccessible::doAction(const QString& action) {
    if (action == pressAction()) {
        static_cast<CoinBox*>(widget())->Click();
    } else {
        QAccessibleWidget::doAction(action);
    }
}

QAccessibleInterface* CoinAccessible::Factory(const QString& className, QObject* object) {
    // This match is what makes the cast to CoinBox in doAction valid.
    if (className == QLatin1String("quindle::CoinBox") && object->isWidgetType()) {
        return new CoinAccessible(static_cast<QWidget*>(object));
    }
    return nullptr;
}

}  // namespace quindle
