// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QAccessibleWidget>

namespace quindle {

// Tells assistive technology that a coin is a button, with a press action that clicks it.
class CoinAccessible final : public QAccessibleWidget {
  public:
    explicit CoinAccessible(QWidget* coin);

    QStringList actionNames() const override;
    void doAction(const QString& action) override;

    // Answers for the coin boxes; the main window installs it.
    static QAccessibleInterface* Factory(const QString& className, QObject* object);
};

}  // namespace quindle
