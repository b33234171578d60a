// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#include <QLabel>
#include <QPushButton>

#include "board/Layout.h"
#include "board/view/Captions.h"
#include "board/view/ControlNames.h"
#include "board/view/Keys.h"
#include "board/view/SpokenWords.h"
#include "desktop/BoardColours.h"
#include "desktop/CoinBox.h"
#include "desktop/ColourButton.h"
#include "desktop/GameFont.h"
#include "desktop/PanBar.h"
#include "desktop/ResultsPanelView.h"
#include "desktop/Twips.h"
#include "desktop/frmCoins.h"

namespace quindle {

namespace {

template <typename Control>
Control* Place(Control* control, const QString& name, const layout::Rect& rect) {
    control->setObjectName(name);
    control->setGeometry(twips::Rect(rect));
    return control;
}

QPushButton* Button(QWidget* parent, const QString& name, const char* caption,
                    const layout::Rect& rect) {
    return Place(new QPushButton(caption, parent), name, rect);
}

QLabel* Label(QWidget* parent, const QString& name, const char* caption, const layout::Rect& rect) {
    return Place(new QLabel(caption, parent), name, rect);
}

}  // namespace

void frmCoins::BuildControls() {
    client = new QWidget(this);
    client->setObjectName("client");
    // Opaque, so a moving coin uncovers only the client's background, not the window's too.
    client->setAutoFillBackground(true);
    setCentralWidget(client);
    lblDirections = Label(client, "lblDirections", "", layout::Directions);
    lblDirections->setFont(GameFont(true));
    BuildButtons();
    BuildColourButtons();
    BuildResults();
    BuildScale();
    SetReadingOrder();
}

void frmCoins::SetReadingOrder() {
    QWidget* previous = nullptr;
    for (const std::string& name : keys::ReadingOrder()) {
        QWidget* next = client->findChild<QWidget*>(QString::fromStdString(name));
        if (previous != nullptr) {
            setTabOrder(previous, next);
        }
        previous = next;
    }
}

// Coins come last, so a coin on a pan is drawn over whatever it passes.
void frmCoins::BuildScale() {
    picBaseLeft = Place(new PanBar(client), "picBaseLeft", layout::LeftPan);
    picBaseLeft->setAccessibleName(QString::fromStdString(spoken::PanName(CoinSide::Left)));
    picBaseRight = Place(new PanBar(client), "picBaseRight", layout::RightPan);
    picBaseRight->setAccessibleName(QString::fromStdString(spoken::PanName(CoinSide::Right)));
    for (CoinIndex i = FirstCoin; i <= LastCoin; ++i) {
        picCoin(i) = new CoinBox(i, client);
        connect(picCoin(i), &CoinBox::clicked, this, [this](CoinIndex coin) {
            Handle([coin](CoinBoard& board) { board.CoinClick(coin); });
        });
        connect(picCoin(i), &CoinBox::arrowPressed, this, &frmCoins::FocusCoinAfter);
    }
}

void frmCoins::FocusCoinAfter(CoinIndex coin, keys::Arrow arrow) {
    const CoinIndex target = keys::CoinAfterArrow(coin, arrow);
    if (IsCoin(target)) {
        picCoin(target)->setFocus(Qt::TabFocusReason);
    }
}

void frmCoins::BuildButtons() {
    const struct {
        QPushButton*& Button;
        const char* Name;
        const char* Caption;
        const layout::Rect& Rect;
        ClickAction Action;
    } sides[] = {
        {cmdLeft, "cmdLeft", "&Left", layout::LeftButton, ClickAction::Left},
        {cmdOff, "cmdOff", "&Off", layout::OffButton, ClickAction::Off},
        {cmdRight, "cmdRight", "&Right", layout::RightButton, ClickAction::Right},
    };
    for (const auto& side : sides) {
        side.Button = Button(client, side.Name, side.Caption, side.Rect);
        Forward(side.Button,
                [action = side.Action](CoinBoard& board) { board.ChooseAction(action); });
    }
    cmdReset = Button(client, "cmdReset", captions::AllOffScale, layout::AllOffButton);
    Forward(cmdReset, &CoinBoard::AllOffScale);
    cmdWeigh = Button(client, "cmdWeigh", captions::WeighCoins, layout::LowerButton);
    Forward(cmdWeigh, &CoinBoard::Weigh);
    cmdResetScale = Button(client, "cmdResetScale", captions::ResetScale, layout::LowerButton);
    Forward(cmdResetScale, &CoinBoard::ResetScale);
    cmdGuess = Button(client, "cmdGuess", captions::Guess, layout::LowerButton);
    cmdGuess->setFont(GameFont(true));
    Forward(cmdGuess, [](CoinBoard& board) { board.ChooseAction(ClickAction::Guess); });
}

void frmCoins::BuildColourButtons() {
    for (CoinSide side : layout::GroupSides) {
        for (std::size_t n = 0; n < layout::Paints.size(); ++n) {
            const Colour paint = layout::Paints[n];
            auto* button = Place(new ColourButton(paint, client),
                                 QString::fromStdString(names::GroupColourButton(side, paint)),
                                 layout::GroupButtonRect(side, n));
            button->setAccessibleName(
                QString::fromStdString(spoken::GroupColourButtonName(side, paint)));
            Forward(button,
                    [side, paint](CoinBoard& board) { board.GroupColourClick(side, paint); });
        }
    }

    auto* lblColors = Label(client, "lblColors", captions::ColoursLabel, layout::ColoursLabel);
    lblColors->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lblColors->setWordWrap(true);
    for (std::size_t n = 0; n < layout::Paints.size(); ++n) {
        const Colour paint = layout::Paints[n];
        auto* button =
            Place(new ColourButton(paint, client),
                  QString::fromStdString(names::ColourButton(paint)), layout::ColourButtonRect(n));
        button->setAccessibleName(QString::fromStdString(spoken::ColourButtonName(paint)));
        Forward(button,
                [action = PaintAction(paint)](CoinBoard& board) { board.ChooseAction(action); });
    }
}

void frmCoins::BuildResults() {
    const char* const names[] = {"lblFirst", "lblSecond", "lblThird"};
    for (int p = 0; p < WeighingsPerGame; ++p) {
        const auto slot = static_cast<std::size_t>(p);
        Label(client, names[p], captions::Weighings[slot], layout::WeighingLabels[slot]);
        picResults(p) =
            Place(new ResultsPanelView(client), QString::fromStdString(names::ResultsPanel(p)),
                  layout::ResultsPanels[slot]);
        picResults(p)->setAccessibleName(captions::Weighings[slot]);
    }
}

}  // namespace quindle
