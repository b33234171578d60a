// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#include "board/CoinBoard.h"

namespace quindle {

namespace {

const char* DirectionsFor(ClickAction action) {
    switch (action) {
        case ClickAction::Left:
            return "Click on a coin to place it on the left side of the scale";
        case ClickAction::Right:
            return "Click on a coin to place it on the right side of the scale";
        case ClickAction::Off:
            return "Click on a coin to remove it from the scale";
        case ClickAction::Red:
            return "Click on a coin to make it red";
        case ClickAction::Yellow:
            return "Click on a coin to make it yellow";
        case ClickAction::Green:
            return "Click on a coin to make it green";
        case ClickAction::Blue:
            return "Click on a coin to make it blue";
        case ClickAction::Guess:
            return "Click on the coin you think is the odd one";
        case ClickAction::None:
            break;
    }
    return "";
}

}  // namespace

void CoinBoard::ChooseAction(ClickAction action) {
    if (!IsButtonAction(action) || (action == ClickAction::Guess && !view_.GuessShown)) {
        return;
    }
    SetAction(action);
    MakeBold(action);
}

void CoinBoard::SetAction(ClickAction action) {
    game_.Action = action;
    view_.Directions = DirectionsFor(action);
}

// Left, Right and Off show their action in capitals and bold; every other action, none.
void CoinBoard::MakeBold(ClickAction action) {
    AllNotBold();
    switch (action) {
        case ClickAction::Left:
            view_.LeftButton = {"LEFT", true};
            break;
        case ClickAction::Right:
            view_.RightButton = {"RIGHT", true};
            break;
        case ClickAction::Off:
            view_.OffButton = {"OFF", true};
            break;
        case ClickAction::None:
        case ClickAction::Red:
        case ClickAction::Yellow:
        case ClickAction::Green:
        case ClickAction::Blue:
        case ClickAction::Guess:
            break;
    }
}

void CoinBoard::CoinClick(int coin) {
    if (!IsCoin(coin)) {
        return;
    }
    const auto i = static_cast<CoinIndex>(coin);
    const CoinSide side = game_.Side(i);
    switch (game_.Action) {
        case ClickAction::Left:
            if (side != CoinSide::Left) {
                TryPlace(CoinSide::Left, i);
            }
            break;
        case ClickAction::Right:
            if (side != CoinSide::Right) {
                TryPlace(CoinSide::Right, i);
            }
            break;
        case ClickAction::Off:
            if (side != CoinSide::Off) {
                RemoveFromScale(i);
            }
            break;
        case ClickAction::Red:
        case ClickAction::Yellow:
        case ClickAction::Green:
        case ClickAction::Blue:
            view_.Coin(i).Fill = PaintOf(game_.Action);
            break;
        case ClickAction::Guess:
            CheckGuess(i);
            break;
        case ClickAction::None:
            break;
    }
}

void CoinBoard::GroupColourClick(CoinSide side, Colour colour) {
    if (!IsGroupSide(side) || !IsPaint(colour)) {
        return;
    }
    for (CoinIndex i = FirstCoin; i <= LastCoin; ++i) {
        if (game_.Side(i) == side) {
            view_.Coin(i).Fill = colour;
        }
    }
    host_.FocusResults();
}

}  // namespace quindle
