// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QStringList>
#include <QWidget>

namespace quindle {

// pic1 of the help pages: a borderless panel that lines are printed on, one under another from
// its top-left corner, once, when its window is loaded; it keeps what was printed.
class PrintedPage final : public QWidget {
    Q_OBJECT

  public:
    explicit PrintedPage(QWidget* parent);

    void Print(const QStringList& lines);
    const QStringList& Printed() const { return printed_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QStringList printed_;
};

}  // namespace quindle
