// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#include <QMenuBar>
#include <QShortcut>

#include "Captions.h"
#include "frmAbout.h"
#include "frmCoins.h"
#include "frmHow.h"
#include "frmWhatIs.h"

namespace quindle {

// The help windows are built on their first showing. OK only hides one, so it keeps what it
// printed; one closed from its frame is gone and is built afresh next time.
template <typename Window>
void frmCoins::ShowModally(QPointer<Window>& window) {
    if (window.isNull()) {
        window = new Window(this);
    }
    window->exec();
}

void frmCoins::BuildMenus() {
    QMenu* frmHelp = menuBar()->addMenu(captions::HelpMenu);
    frmHelp->setObjectName("frmHelp");
    frmHelp->addAction(captions::WhatIsItem, this, [this] { ShowModally(whatIs_); })
        ->setObjectName("mnuWhatIs");
    frmHelp->addAction(captions::HowItem, this, [this] { ShowModally(how_); })
        ->setObjectName("mnuHow");
    frmHelp->addAction(captions::AboutItem, this, [this] { ShowModally(about_); })
        ->setObjectName("mnuAbout");

    QMenu* mnuGame = menuBar()->addMenu(captions::GameMenu);
    mnuGame->setObjectName("mnuGame");
    mnuGame->addAction(captions::NewGameItem, this, [this] { Handle(&CoinBoard::NewGame); })
        ->setObjectName("mnuNewGame");
    mnuGame->addAction(captions::QuitItem, this, [this] { EndProgram(); })
        ->setObjectName("mnuQuit");

    // The demonstration weighings are never shown in the menu. A hidden menu item's shortcut
    // never fires, so each is a shortcut of the window itself.
    const struct {
        const char* Name;
        QKeyCombination Keys;
        void (CoinBoard::*Operation)();
    } demonstrations[] = {
        {"mnuSFW", Qt::CTRL | Qt::Key_F5, &CoinBoard::StandardFirstWeighing},
        {"mnuSSW1", Qt::CTRL | Qt::Key_F6, &CoinBoard::StandardSecondWeighingOne},
        {"mnuSSW2", Qt::CTRL | Qt::Key_F7, &CoinBoard::StandardSecondWeighingTwo},
    };
    for (const auto& demonstration : demonstrations) {
        auto* shortcut = new QShortcut(QKeySequence(demonstration.Keys), this);
        shortcut->setObjectName(demonstration.Name);
        connect(shortcut, &QShortcut::activated, this,
                [this, operation = demonstration.Operation] { Handle(operation); });
    }
}

}  // namespace quindle
