// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>

#include "board/analysis/WeighingAnalysis.h"

class QTableWidget;

namespace quindle {

// The small picture of the possibilities beside a part of the account, as the board gives it:
// its caption over a table with a row for each coin, whose cells are drawn as marks and read to
// a screen reader in the board's words (coin, may be light, may be heavy, and on the hint's
// picture the pan of the good weighing).
class PossibilitiesPicture final : public QWidget {
    Q_OBJECT

  public:
    PossibilitiesPicture(const analysis::Picture& picture, QWidget* parent);

    // The table, which takes the focus for the keyboard and a screen reader.
    QTableWidget* Table() const { return table_; }

  private:
    QTableWidget* table_ = nullptr;
};

}  // namespace quindle
