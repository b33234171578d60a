// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QFrame>

#include "board/ResultsPanel.h"

namespace quindle {

// picResults(p): draws one of the board's results panels, its lines at their columns on its
// background. It keeps no picture of its own, so covering and uncovering loses nothing.
class ResultsPanelView final : public QFrame {
    Q_OBJECT

  public:
    explicit ResultsPanelView(QWidget* parent);

    void Show(const ResultsPanel& panel);
    const ResultsPanel& Shown() const { return shown_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    ResultsPanel shown_;
};

}  // namespace quindle
