// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#include "board/CoinBoard.h"
#include "board/NumberText.h"
#include "board/Possibilities.h"
#include "board/TextFill.h"
#include "board/language/Translated.h"

namespace quindle {

// The player learns whether the guess was right, never whether the coin was light or heavy.
// After a Play Again closed, the coins can be clicked again: only the first guess deals and
// counts, and the game stays as it ended.
void CoinBoard::CheckGuess(CoinIndex i) {
    if (game_.Guessed == 0) {
        if (game_.Proof) {
            DealAwayFrom(i);
        }
        CountGame(i);
    }
    game_.Guessed = i;
    if (game_.Weight(i) == GenuineWeight) {
        // TRANSLATORS: the body of the message box after a wrong guess; {coin} is the number of
        // the coin guessed ("5").
        host_.ShowMessage(FillSentence(Translated("Sorry, coin number {coin} is not the odd coin."),
                                       {{"coin", PlainForm(i)}}),
                          // TRANSLATORS: the title of the message box after a wrong guess.
                          Translated("Better luck next time."));
    } else {
        // TRANSLATORS: the body of the message box after a right guess; its title names the coin.
        host_.ShowMessage(Translated("Congratulations, you found the odd coin!"),
                          // TRANSLATORS: the title of the message box after a right guess, the
                          // coin's name; {coin} is its number ("5").
                          Fill(Translated("Coin {coin}"), {{"coin", PlainForm(i)}}));
    }
    view_.GuessShown = false;
    AnswerPlayAgain(host_.ShowPlayAgain());
}

// Proved where the weighings had left no other coin possible.
void CoinBoard::CountGame(CoinIndex guessed) {
    const bool found = game_.Weight(guessed) != GenuineWeight;
    const bool proved = PossibleAfter(game_.Recorded, game_.Weighings).Coins() == CoinBit(guessed);
    records_.Of(game_.Proof)
        .Count(!found   ? GameResult::Missed
               : proved ? GameResult::Proved
                        : GameResult::Lucky);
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
