// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#include "board/CoinBoard.h"
#include "board/NumberText.h"
#include "board/TextFill.h"
#include "board/language/Translated.h"

namespace quindle {

// The player learns whether the guess was right, never whether the coin was light or heavy.
void CoinBoard::CheckGuess(CoinIndex i) {
    game_.Guessed = i;
    if (game_.Weight(i) == GenuineWeight) {
        // TRANSLATORS: the message after a wrong guess; {coin} is the number of the coin
        // guessed. The second text is the message's title.
        host_.ShowMessage(Fill(Translated("Sorry, coin number {coin} is not the odd coin."),
                               {{"coin", PlainForm(i)}}),
                          Translated("Better luck next time."));
    } else {
        // TRANSLATORS: the message after a right guess; its title is the next text, where {coin}
        // is the number of the coin guessed.
        host_.ShowMessage(Translated("Congratulations, you found the odd coin!"),
                          Fill(Translated("Coin {coin}"), {{"coin", PlainForm(i)}}));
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
