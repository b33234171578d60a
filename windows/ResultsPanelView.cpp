// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#include "ResultsPanelView.h"

#include <QPainter>

#include "BoardColours.h"
#include "GameFont.h"
#include "MainLayout.h"
#include "SpokenWords.h"
#include "Twips.h"

namespace quindle {

ResultsPanelView::ResultsPanelView(QWidget* parent) : QFrame(parent) {
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(1);
    // A QFrame takes no focus by default; this lets Tab and a click reach the panel.
    setFocusPolicy(Qt::StrongFocus);
}

void ResultsPanelView::Show(const ResultsPanel& panel) {
    // A panel with the same background and lines as the kept copy changes nothing, so redrawing
    // after an event neither repaints it nor sets its description again.
    if (panel.Background != shown_.Background || panel.Lines() != shown_.Lines()) {
        shown_ = panel;
        setAccessibleDescription(QString::fromStdString(spoken::PanelDescription(shown_)));
        update();
    }
}

void ResultsPanelView::paintEvent(QPaintEvent* event) {
    {
        // The inner braces end this painter before QFrame opens its own, since a widget can have
        // only one active painter at a time.
        QPainter painter(this);
        painter.fillRect(contentsRect(), ToQColor(shown_.Background, palette()));
        // Cyan is cyan in every theme, so what is printed on it stays black.
        painter.setPen(shown_.Background == Colour::ButtonFace
                           ? palette().color(QPalette::ButtonText)
                           : QColor(Qt::black));
        const QFontMetrics metrics = fontMetrics();
        const QPoint origin = contentsRect().topLeft();
        int baseline = origin.y() + metrics.ascent();
        for (const PrintedLine& line : shown_.Lines()) {
            for (const PrintedText& printed : line) {
                // Columns count from 1: column 1 starts at the left edge, column 3 two column
                // widths further right. The whole distance is converted at once, so rounding does
                // not add up across columns.
                const int x =
                    origin.x() + twips::ToPixels((printed.Column - 1) * layout::ResultsColumnWidth);
                painter.drawText(x, baseline, QString::fromStdString(printed.Text));
            }
            baseline += metrics.lineSpacing();
        }
    }
    QFrame::paintEvent(event);
}

}  // namespace quindle
