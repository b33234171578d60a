// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#include "desktop/FitWhenShown.h"

#include <QAbstractButton>
#include <QEvent>
#include <QLabel>

#include "desktop/FittedFont.h"

namespace quindle {

namespace {

// Puts off fitting a caption until its control first appears: an event filter waits for the Show
// event, sets a font that suits the caption as it then reads, and retires.
QString CaptionOf(const QWidget* control) {
    if (const auto* button = qobject_cast<const QAbstractButton*>(control)) {
        return button->text();
    }
    return qobject_cast<const QLabel*>(control)->text();
}

// Watches one control until it is first shown, then goes.
class Fitter final : public QObject {
  public:
    // The control owns its fitter, so one that is never shown takes the fitter with it.
    Fitter(QWidget* control, int roomTwips) : QObject(control), room_(roomTwips) {
        control->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            auto* control = static_cast<QWidget*>(watched);
            control->setFont(FittedFont(CaptionOf(control), control->font().bold(), room_));
            control->removeEventFilter(this);
            // Deletion waits for the event loop because this object's own method is still running.
            deleteLater();
        }
        // The control must still receive the event.
        return false;
    }

  private:
    int room_;
};

}  // namespace

void FitWhenShown(QWidget* control, int roomTwips) {
    new Fitter(control, roomTwips);
}

}  // namespace quindle
