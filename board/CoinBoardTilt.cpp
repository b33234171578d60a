// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#include "board/CoinBoard.h"
#include "board/language/Translated.h"

namespace quindle {

void CoinBoard::TiltStep() {
    // A tick queued before the timer stopped must not move a scale that is no longer tipping.
    if (!game_.TiltRunning) {
        return;
    }
    for (CoinIndex i = FirstCoin; i <= LastCoin; ++i) {
        if (game_.Motion(i) == CoinMotion::Down) {
            view_.Coin(i).Top += static_cast<float>(TickTwips);
        } else if (game_.Motion(i) == CoinMotion::Up) {
            view_.Coin(i).Top -= static_cast<float>(TickTwips);
        }
    }
    const auto leftStep =
        static_cast<float>(game_.Tilt == TiltDirection::Down ? TickTwips : -TickTwips);
    view_.LeftPanTop += leftStep;
    view_.RightPanTop -= leftStep;
    if (view_.LeftPanTop == game_.TargetTop) {
        RecordResult();
        if (game_.Weighings < WeighingsPerGame) {
            view_.ResetScaleShown = true;
        }
        view_.WeighShown = false;
        SwitchTiltTimer(false);
    }
}

void CoinBoard::RecordResult() {
    game_.Recorded(game_.Weighings).Result = game_.Result;
    PrintRecord(game_.Weighings);
    game_.LeftNow.clear();
    game_.RightNow.clear();
    ClearDirections();
    ++game_.Weighings;
    if (game_.Weighings == WeighingsPerGame) {
        view_.WeighShown = false;
        view_.GuessShown = true;
        ChooseAction(ClickAction::Guess);
    }
}

// The pan that went up is printed above the pan that went down; a balance on one line.
void CoinBoard::PrintRecord(int slot) {
    ResultsPanel& panel = view_.Results(slot);
    panel.ClearPanel();
    panel.Background = Colour::Cyan;
    const std::string& left = game_.LeftList(slot);
    const std::string& right = game_.RightList(slot);
    switch (game_.Recorded(slot).Result) {
        case WeighResult::Heavier:
            panel.PrintLine({Tab{20}, right});
            panel.PrintLine({left});
            panel.PrintLine();
            // TRANSLATORS: the last line of a weighing's record, in its small panel at the
            // right of the main window; about as long as the English.
            panel.PrintLine({Translated("the left side is heavier")});
            break;
        case WeighResult::Lighter:
            panel.PrintLine({left});
            panel.PrintLine({Tab{20}, right});
            panel.PrintLine();
            // TRANSLATORS: the last line of a weighing's record, in its small panel at the
            // right of the main window; about as long as the English.
            panel.PrintLine({Tab{13}, Translated("the right side is heavier")});
            break;
        // Weigh decides the result before any record; NotWeighed never reaches here.
        case WeighResult::Balance:
        case WeighResult::NotWeighed:
            panel.PrintLine({left, Tab{20}, right});
            panel.PrintLine();
            panel.PrintLine();
            // TRANSLATORS: the last line of a weighing's record, in its small panel at the
            // right of the main window; about as long as the English.
            panel.PrintLine({Tab{8}, Translated("the two sides balance")});
            break;
    }
}

// An empty panel in the window's colour, as before its weighing.
void CoinBoard::ClearRecord(int slot) {
    view_.Results(slot).ClearPanel();
    view_.Results(slot).Background = Colour::ButtonFace;
}

void CoinBoard::SwitchTiltTimer(bool on) {
    game_.TiltRunning = on;
    host_.SetTiltTimer(on);
}

void CoinBoard::StopTilt() {
    if (game_.TiltRunning) {
        SwitchTiltTimer(false);
    }
}

}  // namespace quindle
