// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#pragma once

#include <array>

#include "board/BoardState.h"
#include "board/BoardTypes.h"
#include "board/CoinSet.h"

namespace quindle {

// What the weighings have left possible: each coin that may be the odd coin and light, and each
// that may be it and heavy. At the start that is every coin both ways, 24 possibilities.
struct Possibilities {
    CoinSet Light = AllCoins;
    CoinSet Heavy = AllCoins;

    int Count() const { return CountOf(Light) + CountOf(Heavy); }
    // The coins that may still be the odd one.
    CoinSet Coins() const { return Light | Heavy; }
    // Coins proved to weigh as the rest.
    CoinSet Genuine() const { return AllCoins & ~Coins(); }

    bool operator==(const Possibilities&) const = default;
};

// The three outcomes of a weighing, in the order the analysis tells them: the left side heavier,
// the right side heavier, the two sides balancing.
inline constexpr std::array EveryResult{WeighResult::Heavier, WeighResult::Lighter,
                                        WeighResult::Balance};

// What is left possible once these pans have come out so: a pan that went down holds the odd
// coin heavy or the other pan holds it light; a balance clears every coin on the scale.
Possibilities After(const Possibilities& before, CoinSet left, CoinSet right, WeighResult result);

// What the first count of the recorded weighings have left possible.
Possibilities PossibleAfter(const WeighingArray<RecordedWeighing>& recorded, int count);

// How these pans come out when the odd coin is this one, light or heavy.
WeighResult OutcomeFor(CoinSet left, CoinSet right, CoinIndex odd, bool heavy);

// The most possibilities any of the weighing's three outcomes would leave.
int WorstOutcome(const Possibilities& before, CoinSet left, CoinSet right);

}  // namespace quindle
