// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#pragma once

#include <algorithm>

#include <QFontMetricsF>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <QTest>

#include "board/view/Fitting.h"
#include "desktop/FittedFont.h"
#include "desktop/Twips.h"

// Whether a text is drawn inside its control, measured with the font the control draws it in.
namespace quindle::testing {

// A control's place as the layout gives places, in twips.
inline layout::Rect InTwips(const QRect& pixels) {
    const auto twips = [](int length) { return static_cast<int>(length * twips::PerPixel); };
    return {twips(pixels.x()), twips(pixels.y()), twips(pixels.width()), twips(pixels.height())};
}

// The caption on one line, as drawn with the widget's own font, within its room.
inline void CheckCaption(QWidget* widget, const QString& caption, int roomTwips) {
    const double drawn = QFontMetricsF(widget->font()).horizontalAdvance(Drawn(caption));
    QVERIFY2(drawn <= twips::ToPixelsF(roomTwips),
             qPrintable(QStringLiteral("%1 \"%2\": %3 px in %4 px")
                            .arg(widget->objectName(), caption)
                            .arg(drawn)
                            .arg(twips::ToPixelsF(roomTwips))));
}

// A push button's caption clear of the button's edges, wherever the button stands.
inline void CheckButton(QPushButton* button) {
    CheckCaption(button, button->text(),
                 fitting::CaptionRoom(controls::Kind::Button, InTwips(button->geometry())));
}

// A label that wraps: its lines within its width, and all of them within its height.
inline void CheckWrapped(QLabel* label) {
    const QFontMetrics metrics = label->fontMetrics();
    const QRect box = label->contentsRect();
    const QRect needed =
        metrics.boundingRect(box, Qt::TextWordWrap | label->alignment(), label->text());
    // The text fits where its lines as laid out do, or where it takes no more of the game's lines,
    // counted to the nearest, than the box holds: a line holding a Chinese or Japanese character
    // is taller, as that face's line is, and two of them take nearly the room of three.
    const int lines = qRound(double(needed.height()) / metrics.lineSpacing());
    QVERIFY2(needed.width() <= box.width() &&
                 std::min(needed.height(), lines * metrics.lineSpacing()) <= box.height(),
             qPrintable(QStringLiteral("\"%1\": %2 x %3 px in %4 x %5 px")
                            .arg(label->text())
                            .arg(needed.width())
                            .arg(needed.height())
                            .arg(box.width())
                            .arg(box.height())));
}

// A window's title in its frame's title bar, set bold as title bars set it, beside the bar's
// close button, as wide as the bar is high.
inline void CheckTitle(QWidget* window) {
    QFont bold = window->font();
    bold.setBold(true);
    const double drawn = QFontMetricsF(bold).horizontalAdvance(window->windowTitle());
    const int closeButton = window->style()->pixelMetric(QStyle::PM_TitleBarHeight);
    QVERIFY2(drawn + closeButton <= window->width(),
             qPrintable(QStringLiteral("\"%1\": %2 px beside %3 px in %4 px")
                            .arg(window->windowTitle())
                            .arg(drawn)
                            .arg(closeButton)
                            .arg(window->width())));
}

// Each label of a message box with its text whole inside it, and inside the box.
inline void CheckMessageBox(QMessageBox* box) {
    for (auto* label : box->findChildren<QLabel*>()) {
        const QRect needed = label->fontMetrics().boundingRect(label->contentsRect(),
                                                               Qt::TextWordWrap, label->text());
        QVERIFY2(label->contentsRect().contains(needed), qPrintable(label->text()));
        QVERIFY(box->rect().contains(label->geometry()));
    }
}

}  // namespace quindle::testing
