// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <source_location>

#include "tests/desktop/Patience.h"

namespace quindle::testing {

// A headless Wayland compositor has no seat, so nothing there ever receives the keyboard focus
// that a desktop's compositor gives the window it shows. On Wayland the tests give it instead.
inline bool OnWayland() {
    return QGuiApplication::platformName().startsWith("wayland");
}

// What the platform does when its compositor focuses a window. activateWindow() only asks the
// compositor, which has no seat to give; this older call, deprecated since Qt 6.5, is the one
// public way to stand in for it.
inline void FocusAsTheDesktopWould(QWidget* window) {
    if (OnWayland() && window != nullptr && window->isVisible()) {
        QT_WARNING_PUSH
        QT_WARNING_DISABLE_DEPRECATED
        QApplication::setActiveWindow(window);
        QT_WARNING_POP
    }
}

// Waits until a shown window has the focus, as a player sees it.
inline bool WaitUntilActive(QWidget* window) {
    if (!OnWayland()) {
        return QTest::qWaitForWindowActive(window, PatienceMs);
    }
    if (!QTest::qWaitForWindowExposed(window, PatienceMs)) {
        return false;
    }
    FocusAsTheDesktopWould(window);
    return QApplication::activeWindow() == window;
}

// Answers the next modal window from inside the nested event loop that shows it: polls for the
// active modal widget and hands it to the answer once. The wait is measured in time, not in the
// poll's ticks, which a loaded machine spaces out; when no modal window has come by then, the
// test fails at once, naming the line that awaited it, rather than hanging when one comes late.
inline void AnswerNextModal(std::function<void(QWidget*)> answer,
                            std::source_location awaited = std::source_location::current()) {
    auto* poll = new QTimer(qApp);
    QElapsedTimer waited;
    waited.start();
    QObject::connect(poll, &QTimer::timeout, poll, [poll, answer, waited, awaited] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal != nullptr && modal->isVisible()) {
            poll->stop();
            poll->deleteLater();
            QWidget* owner =
                modal->parentWidget() != nullptr ? modal->parentWidget()->window() : nullptr;
            FocusAsTheDesktopWould(modal);
            answer(modal);
            // Closing a modal window hands the focus back to the window it belongs to.
            FocusAsTheDesktopWould(owner);
        } else if (waited.hasExpired(PatienceMs)) {
            poll->stop();
            poll->deleteLater();
            QTest::qFail(
                qPrintable(
                    QStringLiteral("no modal window came within %1 s").arg(PatienceMs / 1000)),
                awaited.file_name(), static_cast<int>(awaited.line()));
        }
    });
    poll->start(10);
}

// Runs the action and names the class of the modal window it opened, closed as soon as it shows
// ("no window" for none): a window the action opens runs its own loop within the action.
inline QString ModalOpenedBy(const std::function<void()>& action) {
    QString opened = "no window";
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&opened] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal != nullptr && modal->isVisible()) {
            opened = modal->metaObject()->className();
            modal->close();
        }
    });
    closer.start(10);
    action();
    return opened;
}

}  // namespace quindle::testing
