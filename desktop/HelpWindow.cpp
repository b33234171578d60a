// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#include "desktop/HelpWindow.h"

#include <QCloseEvent>
#include <QPushButton>

#include "board/view/Captions.h"
#include "desktop/GameFont.h"
#include "desktop/GameIcon.h"
#include "desktop/Twips.h"

namespace quindle {

// With Qt::Window the parent still owns this window and deletes it with itself.
HelpWindow::HelpWindow(QWidget* parent, const char* name, const char* caption, int clientWidth,
                       int clientHeight)
    : QDialog(parent, Qt::Window) {
    setObjectName(name);
    setWindowTitle(caption);
    setFont(GameFont());
    setWindowIcon(GameIcon());
    resize(twips::Size(clientWidth, clientHeight));
}

QPushButton* HelpWindow::AddOkButton(QWidget* parent, const layout::Rect& rect) {
    auto* cmdOK = new QPushButton(captions::Ok(), parent);
    cmdOK->setObjectName("cmdOK");
    cmdOK->setGeometry(twips::Rect(rect));
    cmdOK->setDefault(true);
    // Hiding sends no close event, so OK never reaches closeEvent and the window lives on for its
    // next showing.
    connect(cmdOK, &QPushButton::clicked, this, &QWidget::hide);
    return cmdOK;
}

// Not WA_DeleteOnClose: a modal exec() would then delete the window after OK too.
void HelpWindow::closeEvent(QCloseEvent* event) {
    // The base class may ignore the event, so its verdict is read only afterwards.
    QDialog::closeEvent(event);
    if (event->isAccepted()) {
        // Deferred to the event loop, because this object's own handler is still running.
        deleteLater();
    }
}

}  // namespace quindle
