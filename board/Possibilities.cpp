// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#include "board/Possibilities.h"

#include <algorithm>

namespace quindle {

// Narrows what is possible by intersecting sets. After is the one step: it masks the light and
// heavy candidates with the pans, according to the result. WorstOutcome compares its three
// answers, and PossibleAfter repeats it over the recorded weighings. Each works on copies, so a
// weighing can be tried without changing the position it starts from.
Possibilities After(const Possibilities& before, CoinSet left, CoinSet right, WeighResult result) {
    switch (result) {
        // From 24 possibilities, four coins against four others leave 8 here: the right four as
        // light and the left four as heavy.
        case WeighResult::Heavier:
            return {static_cast<CoinSet>(before.Light & right),
                    static_cast<CoinSet>(before.Heavy & left)};
        case WeighResult::Lighter:
            return {static_cast<CoinSet>(before.Light & left),
                    static_cast<CoinSet>(before.Heavy & right)};
        case WeighResult::Balance:
            return {static_cast<CoinSet>(before.Light & ~(left | right)),
                    static_cast<CoinSet>(before.Heavy & ~(left | right))};
        case WeighResult::NotWeighed:
            break;
    }
    return before;
}

WeighResult OutcomeFor(CoinSet left, CoinSet right, CoinIndex odd, bool heavy) {
    if (Holds(left, odd)) {
        return heavy ? WeighResult::Heavier : WeighResult::Lighter;
    }
    if (Holds(right, odd)) {
        return heavy ? WeighResult::Lighter : WeighResult::Heavier;
    }
    return WeighResult::Balance;
}

int WorstOutcome(const Possibilities& before, CoinSet left, CoinSet right) {
    return std::max({After(before, left, right, WeighResult::Heavier).Count(),
                     After(before, left, right, WeighResult::Lighter).Count(),
                     After(before, left, right, WeighResult::Balance).Count()});
}

// Masks only ever remove candidates, so the order of the weighings does not change the answer. A
// count of 0 gives the full starting set.
Possibilities PossibleAfter(const WeighingArray<RecordedWeighing>& recorded, int count) {
    Possibilities now;
    for (int k = 0; k < count; ++k) {
        now = After(now, recorded(k).Left, recorded(k).Right, recorded(k).Result);
    }
    return now;
}

}  // namespace quindle
