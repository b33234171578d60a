// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
// Proof Mode's deal: the hidden coin follows the scale, which answers every weighing with the
// outcome that leaves the coin hardest to find. The deal stays one that every outcome shown so
// far agrees with, so the game's own rules weigh it, record it and judge the guess unchanged.
#include "board/CoinBoard.h"
#include "board/HardestOutcome.h"

namespace quindle {

void CoinBoard::DealHardest(CoinSet left, CoinSet right) {
    const Possibilities now = PossibleAfter(game_.Recorded, game_.Weighings);
    const int weighingsAfter = WeighingsPerGame - game_.Weighings - 1;
    const WeighResult result = HardestOutcome(now, left, right, weighingsAfter, search_, random_);
    const OddCoin odd = OneOf(After(now, left, right, result), random_);
    game_.MakeOdd(odd.Coin, odd.Heavy);
}

// Only a coin the weighings proved can be found: while another coin is possible, the guessed one
// is genuine.
void CoinBoard::DealAwayFrom(CoinIndex guessed) {
    Possibilities others = PossibleAfter(game_.Recorded, game_.Weighings);
    others.Light = static_cast<CoinSet>(others.Light & ~CoinBit(guessed));
    others.Heavy = static_cast<CoinSet>(others.Heavy & ~CoinBit(guessed));
    if (game_.Odd().Coin == guessed && others.Count() > 0) {
        const OddCoin odd = OneOf(others, random_);
        game_.MakeOdd(odd.Coin, odd.Heavy);
    }
}

}  // namespace quindle
