// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#include "desktop/ResultsPanelView.h"

#include <QPainter>

#include "board/Layout.h"
#include "board/view/Fitting.h"
#include "board/view/SpokenWords.h"
#include "desktop/BoardColours.h"
#include "desktop/FittedFont.h"
#include "desktop/GameFont.h"
#include "desktop/Twips.h"

namespace quindle {

ResultsPanelView::ResultsPanelView(QWidget* parent) : QFrame(parent) {
    // A one-pixel edge of its own, where a sunken panel's light side would vanish on a light face.
    setContentsMargins(1, 1, 1, 1);
    setFocusPolicy(Qt::StrongFocus);
}

void ResultsPanelView::Show(const ResultsPanel& panel) {
    if (panel.Background != shown_.Background || panel.Lines() != shown_.Lines()) {
        shown_ = panel;
        setAccessibleDescription(QString::fromStdString(spoken::PanelDescription(shown_)));
        update();
    }
}

void ResultsPanelView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), EdgeColour(palette()));
    painter.fillRect(contentsRect(), ToQColor(shown_.Background, palette()));
    // Cyan is cyan in every theme, so what is printed on it stays black.
    const QColor print = shown_.Background == Colour::ButtonFace
                             ? palette().color(QPalette::ButtonText)
                             : QColor(Qt::black);
    painter.setPen(print);
    const QFontMetrics metrics = fontMetrics();
    const QPoint origin = contentsRect().topLeft();
    double baseline = origin.y() + metrics.ascent();
    const std::vector<PrintedLine>& lines = shown_.Lines();
    // Five lines, one more than the panel holds, are drawn closer, by the board's rule.
    const double pitch = twips::ToPixelsF(fitting::RecordLinePitch(lines.size()));
    for (std::size_t row = 0; row < lines.size(); ++row) {
        for (std::size_t at = 0; at < lines[row].size(); ++at) {
            const PrintedText& printed = lines[row][at];
            const int x =
                origin.x() + twips::ToPixels((printed.Column - 1) * layout::ResultsColumnWidth);
            DrawFitted(painter, QPointF(x, baseline), QString::fromStdString(printed.Text),
                       twips::ToPixelsF(shown_.Room(row, at)));
        }
        baseline += pitch;
    }
    // The focus mark lies inside the edge, in the print's colour, which reads on the record.
    if (hasFocus()) {
        painter.setPen(QPen(print, 1, Qt::DotLine));
        painter.drawRect(contentsRect().adjusted(0, 0, -1, -1));
    }
}

}  // namespace quindle
