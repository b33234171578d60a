// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#include <QMenuBar>
#include <QShortcut>
#include <map>

#include "board/analysis/WeighingAnalysis.h"
#include "board/analysis/WholePlan.h"
#include "board/view/Menus.h"
#include "desktop/CoinBox.h"
#include "desktop/ColourButton.h"
#include "desktop/PlayerSettings.h"
#include "desktop/frmAbout.h"
#include "desktop/frmCoins.h"
#include "desktop/frmHow.h"
#include "desktop/frmRecords.h"
#include "desktop/frmWeighings.h"
#include "desktop/frmWhatIs.h"
#include "desktop/frmWholePlan.h"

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

// The window reads the board as it stands when it opens; it changes nothing in the game. Each
// opening starts without the hint: a good weighing is shown only when asked for there and then.
void frmCoins::ShowWeighings() {
    if (weighings_.isNull()) {
        weighings_ = new frmWeighings(this);
        connect(weighings_, &frmWeighings::goodWeighingAsked, this,
                [this] { weighings_->ShowSections(analysis::WhatTheWeighingsShow(board_, true)); });
        connect(weighings_, &frmWeighings::wholePlanAsked, this, &frmCoins::ShowWholePlan);
    }
    weighings_->ShowSections(analysis::WhatTheWeighingsShow(board_));
    weighings_->exec();
}

// The plan opens over the weighings window, as the game stands, and closes back to it.
void frmCoins::ShowWholePlan() {
    if (wholePlan_.isNull()) {
        wholePlan_ = new frmWholePlan(weighings_);
    }
    wholePlan_->ShowPlan(analysis::PlanOf(board_.Game()));
    wholePlan_->exec();
}

// The paints' marks on every coin and colour button, or on none.
void frmCoins::ShowMarks(bool shown) {
    for (CoinIndex i = FirstCoin; i <= LastCoin; ++i) {
        picCoin(i)->SetMarked(shown);
    }
    for (ColourButton* button : client->findChildren<ColourButton*>()) {
        button->SetMarked(shown);
    }
}

// The marks as the player left them at the last run; the item shows whether they are on.
void frmCoins::RestoreMarks() {
    const bool shown = player_settings::MarksShown();
    findChild<QAction*>("mnuMarks")->setChecked(shown);
    ShowMarks(shown);
}

// The item has already turned itself on or off when it runs; the choice is kept at once, as it
// would be lost with a crash.
void frmCoins::MarksChosen() {
    const bool shown = findChild<QAction*>("mnuMarks")->isChecked();
    player_settings::KeepMarksShown(shown);
    ShowMarks(shown);
}

// As the marks are: the setting as the player left it, for the games dealt from now on. The
// first game, dealt after this, takes it; a game dealt back keeps its own.
void frmCoins::RestoreProofMode() {
    const bool on = player_settings::ProofMode();
    findChild<QAction*>("mnuProofMode")->setChecked(on);
    board_.SetProofMode(on);
}

void frmCoins::ProofModeChosen() {
    const bool on = findChild<QAction*>("mnuProofMode")->isChecked();
    player_settings::KeepProofMode(on);
    board_.SetProofMode(on);
}

// The window shows the records as the board holds them; Reset, once confirmed there, is an event
// of the main window's like any other, so the emptied records are kept as it ends.
void frmCoins::ShowRecords() {
    if (records_.isNull()) {
        records_ = new frmRecords(this);
        connect(records_, &frmRecords::resetConfirmed, this, [this] {
            Handle([](CoinBoard& board) { board.SetRecords({}); });
            records_->ShowRecords(board_.GameRecords());
        });
    }
    records_->ShowRecords(board_.GameRecords());
    records_->exec();
}

// What each item of the menu bar does, by its name.
std::function<void()> frmCoins::MenuCommand(const std::string& item) {
    const std::map<std::string, std::function<void()>> commands{
        {"mnuWhatIs", [this] { ShowModally(whatIs_); }},
        {"mnuHow", [this] { ShowModally(how_); }},
        {"mnuAbout", [this] { ShowModally(about_); }},
        {"mnuWeighings", [this] { ShowWeighings(); }},
        {"mnuNewGame", [this] { Handle(&CoinBoard::NewGame); }},
        {"mnuMarks", [this] { MarksChosen(); }},
        {"mnuProofMode", [this] { ProofModeChosen(); }},
        {"mnuRecords", [this] { ShowRecords(); }},
        {"mnuQuit", [this] { EndProgram(); }},
        {"mnuSFW", [this] { Handle(&CoinBoard::StandardFirstWeighing); }},
        {"mnuSSW1", [this] { Handle(&CoinBoard::StandardSecondWeighingOne); }},
        {"mnuSSW2", [this] { Handle(&CoinBoard::StandardSecondWeighingTwo); }},
    };
    return commands.at(item);
}

// An item never shown is a shortcut of the window itself: a hidden menu item's shortcut never
// fires.
void frmCoins::BuildMenus() {
    for (const menus::Menu& menu : menus::MenuBar()) {
        QMenu* shown = menuBar()->addMenu(menu.Caption);
        shown->setObjectName(menu.Name);
        for (const menus::Item& item : menu.Items) {
            if (item.SeparatorAbove) {
                shown->addSeparator();
            }
            if (item.Caption != nullptr) {
                QAction* action = shown->addAction(item.Caption, this, MenuCommand(item.Name));
                action->setObjectName(item.Name);
                action->setCheckable(item.Checkable);
                if (item.Description != nullptr) {
                    action->setStatusTip(item.Description);
                }
            }
            if (item.CtrlFunctionKey != 0) {
                auto* shortcut = new QShortcut(
                    QKeySequence(Qt::CTRL | Qt::Key(Qt::Key_F1 + item.CtrlFunctionKey - 1)), this);
                shortcut->setObjectName(item.Name);
                connect(shortcut, &QShortcut::activated, this, MenuCommand(item.Name));
            }
        }
    }
}

}  // namespace quindle
