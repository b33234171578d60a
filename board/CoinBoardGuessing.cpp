// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#include "board/CoinBoard.h"
#include "board/NumberText.h"

namespace quindle {

// The player learns whether the guess was right, never whether the coin was light or heavy.
void CoinBoard::CheckGuess(CoinIndex i) {
    game_.Guessed = i;
    if (game_.Weight(i) == GenuineWeight) {
        host_.ShowMessage("Sorry, coin number " + PlainForm(i) + " is not the odd coin.",
                          "Better luck next time.");
    } else {
        host_.ShowMessage("Congratulations, you found the odd coin!", "Coin " + PlainForm(i));
    }
    view_.GuessShown = false;
    AnswerPlayAgain(host_.ShowPlayAgain());
}

void CoinBoard::AnswerPlayAgain(PlayAgainAnswer answer) {
    switch (answer) {
        case PlayAgainAnswer::Yes:
            NewGame();
            break;
        case PlayAgainAnswer::No:
            host_.EndProgram();
            break;
        case PlayAgainAnswer::Closed:
            break;
    }
}

}  // namespace quindle
