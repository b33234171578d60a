// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#pragma once

#include "board/analysis/WholePlan.h"
#include "desktop/HelpWindow.h"

class QLabel;
class QPushButton;
class QTreeWidget;

namespace quindle {

// "The Whole Plan": the board's tree of a plan that always finds the odd coin, with the
// player's game marked on it, as expandable rows a screen reader reads as a tree, every row open.
// It opens over What The Weighings Show; OK goes back there.
class frmWholePlan final : public HelpWindow {
    Q_OBJECT

  public:
    explicit frmWholePlan(QWidget* parent);

    // Shows this plan, as wide and as tall as its rows up to what the screen has room for; the
    // rest scrolls inside the tree.
    void ShowPlan(const analysis::WholePlan& plan);

  private:
    void FitToRows();

    QLabel* lblHeading = nullptr;
    QTreeWidget* treePlan = nullptr;
    QPushButton* cmdOK = nullptr;
};

}  // namespace quindle
