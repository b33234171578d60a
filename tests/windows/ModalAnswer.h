#pragma once

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace quindle::testing {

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
            answer(modal);
        } else if (++*waited > 500) {
            poll->stop();
            poll->deleteLater();
        }
    });
    poll->start(10);
}

}  // namespace quindle::testing
