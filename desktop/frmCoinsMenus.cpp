// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#include <QMenuBar>
#include <QShortcut>
#include <variant>

#include "board/analysis/WeighingAnalysis.h"
#include "board/analysis/WholePlan.h"
#include "board/view/Menus.h"
#include "desktop/CoinBox.h"
#include "desktop/ColourButton.h"
#include "desktop/MenuLetterKeys.h"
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

// The board runs its own procedures on the one path of every event; the windows and the
// settings are the window's to draw.
void frmCoins::Carry(menus::Procedure procedure) {
    Handle([procedure](CoinBoard& board) { menus::Run(board, procedure); });
}

void frmCoins::Carry(menus::Window window) {
    switch (window) {
        case menus::Window::WhatIs:
            ShowModally(whatIs_);
            break;
        case menus::Window::How:
            ShowModally(how_);
            break;
        case menus::Window::About:
            ShowModally(about_);
            break;
        case menus::Window::Weighings:
            ShowWeighings();
            break;
        case menus::Window::Records:
            ShowRecords();
            break;
    }
}

void frmCoins::Carry(menus::Setting setting) {
    switch (setting) {
        case menus::Setting::Marks:
            MarksChosen();
            break;
        case menus::Setting::ProofMode:
            ProofModeChosen();
            break;
    }
}

void frmCoins::Carry(menus::EndProgram) {
    EndProgram();
}

// What a chosen item does, carried out by its kind.
void frmCoins::Choose(const menus::Command& command) {
    std::visit([this](auto does) { Carry(does); }, command);
}

// An item never shown is a shortcut of the window itself: a hidden menu item's shortcut never
// fires.
void frmCoins::BuildMenus() {
    for (const menus::Menu& menu : menus::MenuBar()) {
        QMenu* shown = menuBar()->addMenu(menu.Caption);
        shown->setObjectName(menu.Name);
        TakeLettersByKey(shown);
        for (const menus::Item& item : menu.Items) {
            if (item.SeparatorAbove) {
                shown->addSeparator();
            }
            if (item.Caption != nullptr) {
                QAction* action = shown->addAction(
                    item.Caption, this, [this, command = item.Does] { Choose(command); });
                action->setObjectName(item.Name);
                action->setCheckable(menus::Checkable(item));
                if (item.Description != nullptr) {
                    action->setStatusTip(item.Description);
                }
            }
            if (item.CtrlFunctionKey != 0) {
                auto* shortcut = new QShortcut(
                    QKeySequence(Qt::CTRL | Qt::Key(Qt::Key_F1 + item.CtrlFunctionKey - 1)), this);
                shortcut->setObjectName(item.Name);
                connect(shortcut, &QShortcut::activated, this,
                        [this, command = item.Does] { Choose(command); });
            }
        }
    }
}

}  // namespace quindle
