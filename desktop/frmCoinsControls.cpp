// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#include <QLabel>
#include <QPushButton>
#include <type_traits>

#include "board/view/Controls.h"
#include "board/view/Fitting.h"
#include "board/view/Keys.h"
#include "desktop/CoinBox.h"
#include "desktop/ColourButton.h"
#include "desktop/FitWhenShown.h"
#include "desktop/GameFont.h"
#include "desktop/PanBar.h"
#include "desktop/ResultsPanelView.h"
#include "desktop/Twips.h"
#include "desktop/frmCoins.h"

namespace quindle {

namespace {

using controls::Kind;

QWidget* Made(const controls::Control& control, QWidget* parent) {
    const QString caption = QString::fromStdString(control.Caption);
    switch (control.Is) {
        case Kind::Label:
            return new QLabel(caption, parent);
        case Kind::CentredLabel: {
            auto* label = new QLabel(caption, parent);
            label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
            label->setWordWrap(true);
            return label;
        }
        case Kind::Coin:
            return new CoinBox(control.OnClick.Coin, parent);
        case Kind::Pan:
            return new PanBar(parent);
        case Kind::Button:
            return new QPushButton(caption, parent);
        case Kind::ColourButton:
            return new ColourButton(control.Face, control.Place, parent);
        case Kind::ResultsPanel:
            break;
    }
    return new ResultsPanelView(parent);
}

}  // namespace

// Every control from the board's table, in its order, which is the order Tab follows.
void frmCoins::BuildControls() {
    client = new QWidget(this);
    client->setObjectName("client");
    // Opaque, so a moving coin uncovers only the client's background, not the window's too.
    client->setAutoFillBackground(true);
    setCentralWidget(client);
    QWidget* previous = nullptr;
    for (const controls::Control& control : controls::MainWindow()) {
        QWidget* widget = Made(control, client);
        widget->setObjectName(QString::fromStdString(control.Name));
        widget->setGeometry(twips::Rect(control.Place));
        if (control.Bold) {
            widget->setFont(GameFont(true));
        }
        if (!control.Caption.empty() && control.Is != Kind::CentredLabel) {
            FitWhenShown(widget, fitting::CaptionRoom(control.Is, control.Place));
        }
        if (!control.Spoken.empty()) {
            widget->setAccessibleName(QString::fromStdString(control.Spoken));
        }
        Wire(widget, control.OnClick);
        if (controls::TakesFocus(control.Is)) {
            if (previous != nullptr) {
                setTabOrder(previous, widget);
            }
            previous = widget;
        }
    }
    FindControls();
}

// A click reaches the board through Handle, as every event does.
void frmCoins::Wire(QWidget* widget, const controls::Click& click) {
    const auto send = [click](CoinBoard& board) { controls::Send(board, click); };
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        Forward(button, send);
    } else if (auto* coin = qobject_cast<CoinBox*>(widget)) {
        connect(coin, &CoinBox::clicked, this, [this, send] { Handle(send); });
        connect(coin, &CoinBox::arrowPressed, this, &frmCoins::FocusCoinAfter);
    }
}

// The controls Redraw brings in line with the board. Coins are raised last, so a coin on a pan
// is drawn over whatever it passes.
void frmCoins::FindControls() {
    const auto find = [this](auto*& control, const char* name) {
        control = client->findChild<std::remove_reference_t<decltype(control)>>(name);
    };
    find(lblDirections, controls::named::Directions);
    find(picBaseLeft, controls::named::LeftPan);
    find(picBaseRight, controls::named::RightPan);
    find(cmdLeft, controls::named::Left);
    find(cmdOff, controls::named::Off);
    find(cmdRight, controls::named::Right);
    find(cmdWeigh, controls::named::Weigh);
    find(cmdResetScale, controls::named::ResetScale);
    find(cmdGuess, controls::named::Guess);
    // Made in the table's order: the first weighing's first.
    const QList<ResultsPanelView*> panels = client->findChildren<ResultsPanelView*>();
    for (int p = 0; p < WeighingsPerGame; ++p) {
        picResults(p) = panels[p];
    }
    for (CoinBox* coin : client->findChildren<CoinBox*>()) {
        picCoin(coin->Coin()) = coin;
        coin->raise();
    }
}

void frmCoins::FocusCoinAfter(CoinIndex coin, keys::Arrow arrow) {
    const CoinIndex target = keys::CoinAfterArrow(coin, arrow);
    if (IsCoin(target)) {
        picCoin(target)->setFocus(Qt::TabFocusReason);
    }
}

}  // namespace quindle
