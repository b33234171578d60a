// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#include "board/CoinBoard.h"
#include "board/language/Translated.h"

namespace quindle {

namespace {

const char* DirectionsFor(ClickAction action) {
    switch (action) {
        case ClickAction::Left:
            // TRANSLATORS: the bold line above the coins once the button Left is chosen;
            // one line across the window, about 60 characters at most.
            return Translated("Click on a coin to place it on the left side of the scale");
        case ClickAction::Right:
            // TRANSLATORS: the bold line above the coins once the button Right is chosen;
            // one line across the window, about 60 characters at most.
            return Translated("Click on a coin to place it on the right side of the scale");
        case ClickAction::Off:
            // TRANSLATORS: the bold line above the coins once the button Off is chosen;
            // one line across the window, about 60 characters at most.
            return Translated("Click on a coin to remove it from the scale");
        case ClickAction::Red:
            // TRANSLATORS: the bold line above the coins once the red colour button is chosen;
            // one line across the window, about 60 characters at most.
            return Translated("Click on a coin to make it red");
        case ClickAction::Yellow:
            // TRANSLATORS: the bold line above the coins once the yellow colour button is chosen;
            // one line across the window, about 60 characters at most.
            return Translated("Click on a coin to make it yellow");
        case ClickAction::Green:
            // TRANSLATORS: the bold line above the coins once the green colour button is chosen;
            // one line across the window, about 60 characters at most.
            return Translated("Click on a coin to make it green");
        case ClickAction::Blue:
            // TRANSLATORS: the bold line above the coins once the blue colour button is chosen;
            // one line across the window, about 60 characters at most.
            return Translated("Click on a coin to make it blue");
        case ClickAction::Guess:
            // TRANSLATORS: the bold line above the coins once GUESS is pressed after the third
            // weighing; one line across the window, about 60 characters at most.
            return Translated("Click on the coin you think is the odd one");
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
            // TRANSLATORS: the small button Left in capitals and bold, while its coin clicks are
            // chosen; one short word.
            view_.LeftButton = {TranslatedIn("scale button", "LEFT"), true};
            break;
        case ClickAction::Right:
            // TRANSLATORS: the small button Right in capitals and bold, while its coin clicks are
            // chosen; one short word.
            view_.RightButton = {TranslatedIn("scale button", "RIGHT"), true};
            break;
        case ClickAction::Off:
            // TRANSLATORS: the small button Off in capitals and bold, while its coin clicks are
            // chosen; one short word.
            view_.OffButton = {TranslatedIn("scale button", "OFF"), true};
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
