// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QLabel>
#include <QPushButton>
#include <QString>

#include "desktop/CoinBox.h"
#include "desktop/ResultsPanelView.h"
#include "desktop/Twips.h"
#include "desktop/frmCoins.h"

namespace quindle::testing {

// Compares every control of the main window with the board's view. Returns what disagrees,
// or an empty string.
inline QString WindowMismatch(const frmCoins& window) {
    const BoardView& view = window.Board().View();
    // The checks run in a fixed order, coins, pans, buttons, directions, results, and the first
    // mismatch is returned, so later ones may go unreported.
    for (CoinIndex i = FirstCoin; i <= LastCoin; ++i) {
        const auto* coin = window.findChild<CoinBox*>(QStringLiteral("picCoin(%1)").arg(i));
        // The view holds twips and the widgets hold pixels, so the view's values are converted
        // before comparing.
        if (coin->pos() != twips::Point(view.Coin(i).Left, view.Coin(i).Top) ||
            coin->Fill() != view.Coin(i).Fill) {
            return QStringLiteral("coin %1").arg(i);
        }
    }
    if (window.findChild<QWidget*>("picBaseLeft")->y() != twips::ToPixels(view.LeftPanTop) ||
        window.findChild<QWidget*>("picBaseRight")->y() != twips::ToPixels(view.RightPanTop)) {
        return "pans";
    }
    // The entries refer to buttons inside the view and copy nothing, so the table is good only
    // while the view is.
    const struct {
        const char* Name;
        const ButtonView& Shown;
    } sides[] = {
        {"cmdLeft", view.LeftButton}, {"cmdRight", view.RightButton}, {"cmdOff", view.OffButton}};
    for (const auto& side : sides) {
        const auto* button = window.findChild<QPushButton*>(side.Name);
        if (button->text() != QString::fromStdString(side.Shown.Caption) ||
            button->font().bold() != side.Shown.Bold) {
            return side.Name;
        }
    }
    const struct {
        const char* Name;
        bool Shown;
    } lower[] = {{"cmdWeigh", view.WeighShown},
                 {"cmdResetScale", view.ResetScaleShown},
                 {"cmdGuess", view.GuessShown}};
    for (const auto& button : lower) {
        // isVisible is true only when the window itself is on screen. Show the window before
        // calling this, or the button that the board shows is reported as a mismatch.
        if (window.findChild<QWidget*>(button.Name)->isVisible() != button.Shown) {
            return button.Name;
        }
    }
    if (window.findChild<QLabel*>("lblDirections")->text() !=
        QString::fromStdString(view.Directions)) {
        return "directions";
    }
    for (int p = 0; p < WeighingsPerGame; ++p) {
        const ResultsPanel& shown =
            window.findChild<ResultsPanelView*>(QStringLiteral("picResults(%1)").arg(p))->Shown();
        // Colour and text are compared separately, so a panel with the right words on the wrong
        // background still counts as a mismatch.
        if (shown.Background != view.Results(p).Background ||
            shown.Lines() != view.Results(p).Lines()) {
            return QStringLiteral("results panel %1").arg(p);
        }
    }
    return {};
}

}  // namespace quindle::testing
