// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <functional>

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
        return QTest::qWaitForWindowActive(window);
    }
    if (!QTest::qWaitForWindowExposed(window)) {
        return false;
    }
    FocusAsTheDesktopWould(window);
    return QApplication::activeWindow() == window;
}

// Answers the next modal window from inside the nested event loop that shows it: polls for the
// active modal widget and hands it to the answer once. Gives up after a few seconds, so a test
// that expected a modal window that never came fails instead of hanging.
inline void AnswerNextModal(std::function<void(QWidget*)> answer) {
    auto* poll = new QTimer(qApp);
    auto waited = std::make_shared<int>(0);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, answer, waited] {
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
        } else if (++*waited > 500) {
            poll->stop();
            poll->deleteLater();
        }
    });
    poll->start(10);
}

}  // namespace quindle::testing
