// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#include "desktop/PrintedPage.h"

#include <QPainter>

#include "desktop/FittedFont.h"

namespace quindle {

PrintedPage::PrintedPage(QWidget* parent) : QWidget(parent) {
    setObjectName("pic1");
}

void PrintedPage::Print(const QStringList& lines) {
    printed_ += lines;
    update();
}

void PrintedPage::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    const QFontMetrics metrics = fontMetrics();
    int baseline = metrics.ascent();
    for (const QString& line : printed_) {
        // The pages were written for a slightly narrower font: a line a few pixels too wide
        // for the page is condensed by the board's rule rather than cut off, as a caption is.
        DrawFitted(painter, QPointF(0, baseline), line, width());
        baseline += metrics.lineSpacing();
    }
}

}  // namespace quindle
