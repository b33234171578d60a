// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#include "board/HardestOutcome.h"

#include <algorithm>
#include <array>

namespace quindle {

namespace {

// One of count choices, each as likely, from a value in [0, 1).
int PickOf(int count, RandomSource& random) {
    // The product can round up to count itself, so min keeps the pick at count - 1; for three
    // choices 0.7 gives 2. A count of 0 gives -1.
    return std::min(count - 1, static_cast<int>(random.Next() * count));
}

}  // namespace

Hardness HardnessAfter(const Possibilities& after, int weighingsAfter, WeighingSearch& search) {
    return {!search.AlwaysFindable(after, weighingsAfter), after.Count()};
}

WeighResult HardestOutcome(const Possibilities& now, CoinSet left, CoinSet right,
                           int weighingsAfter, WeighingSearch& search, RandomSource& random) {
    std::array<WeighResult, 3> hardest{};
    int ties = 0;
    Hardness best;
    for (WeighResult result : EveryResult) {
        const Possibilities after = After(now, left, right, result);
        if (after.Count() == 0) {
            continue;
        }
        const Hardness hardness = HardnessAfter(after, weighingsAfter, search);
        // With no ties yet, best holds nothing to compare against. A strictly harder outcome
        // empties the list, and the equality test below then enters it as the first.
        if (ties == 0 || Harder(hardness, best)) {
            best = hardness;
            ties = 0;
        }
        if (hardness == best) {
            hardest.at(static_cast<std::size_t>(ties++)) = result;
        }
    }
    return hardest.at(static_cast<std::size_t>(PickOf(ties, random)));
}

OddCoin OneOf(const Possibilities& possible, RandomSource& random) {
    int pick = PickOf(possible.Count(), random);
    for (CoinIndex i = FirstCoin; i <= LastCoin; ++i) {
        for (bool heavy : {false, true}) {
            // The && lets pick fall only on coins held. With 3 light and 1 and 3 heavy, a pick of
            // 1 passes over 1 heavy and returns 3 light.
            if (Holds(heavy ? possible.Heavy : possible.Light, i) && pick-- == 0) {
                return {i, heavy};
            }
        }
    }
    return {};
}

}  // namespace quindle
