// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>
#include <vector>

#include "board/analysis/WeighingAnalysis.h"

namespace quindle {

// The whole game at a glance, above the account: the board's pictures of the start and of each
// weighing, two to a line where there is room, each its caption over the twelve coins in a row, a
// coin's light mark above it and its heavy mark below. For the eye alone: the tables beside the
// account's parts are what a screen reader reads of the same pictures.
class GlanceStrips final : public QWidget {
    Q_OBJECT

  public:
    explicit GlanceStrips(QWidget* parent);

    // Shows these pictures, as many to a line as this width holds, two at most.
    void ShowPictures(const std::vector<analysis::Picture>& pictures, int width);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QSize StripSize() const;

    std::vector<analysis::Picture> pictures_;
    int captionHeight_ = 0;
    int perLine_ = 1;
};

}  // namespace quindle
