// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#include "tests/support/ClassicStrategy.h"

#include <array>

namespace quindle::testing {

namespace {

// Finds the odd coin among twelve, choosing each weighing from the readings before it.
// PlayClassicStrategy weighs 1-4 against 5-8; a balance leads to AmongTheRest, a tip to AfterATip
// with the heavier four passed first. HeavierOf makes a last weighing and returns the caller's
// fallback coin on a balance.
CoinIndex HeavierOf(const WeighFunction& weigh, CoinIndex a, CoinIndex b, CoinIndex otherwise) {
    switch (weigh({a}, {b})) {
        case Reading::LeftHeavy:
            return a;
        case Reading::RightHeavy:
            return b;
        case Reading::Balance:
            break;
    }
    return otherwise;
}

// 1-8 are genuine; the odd coin is among 9-12.
CoinIndex AmongTheRest(const WeighFunction& weigh) {
    const Reading second = weigh({9, 10, 11}, {1, 2, 3});
    if (second == Reading::Balance) {
        // The answer is already certain; this weighing only brings the path to three like the
        // others.
        weigh({12}, {1});
        return 12;
    }
    const bool heavy = second == Reading::LeftHeavy;
    const Reading third = weigh({9}, {10});
    if (third == Reading::Balance) {
        return 11;
    }
    // If the second and third readings are both RightHeavy, the odd coin is light and 9 is the
    // lighter, so 9 is returned.
    return (third == Reading::LeftHeavy) == heavy ? 9 : 10;
}

// The odd coin is heavy among h or light among l.
CoinIndex AfterATip(const WeighFunction& weigh, std::array<CoinIndex, 4> h,
                    std::array<CoinIndex, 4> l) {
    switch (weigh({h[0], h[1], l[0]}, {h[2], h[3], l[1]})) {
        case Reading::Balance:
            return weigh({l[2]}, {l[3]}) == Reading::RightHeavy ? l[2] : l[3];
        case Reading::LeftHeavy:
            // Either h[0] or h[1] is heavy, or l[1] on the other pan is light.
            return HeavierOf(weigh, h[0], h[1], l[1]);
        case Reading::RightHeavy:
            break;
    }
    return HeavierOf(weigh, h[2], h[3], l[0]);
}

}  // namespace

CoinIndex PlayClassicStrategy(const WeighFunction& weigh) {
    switch (weigh({1, 2, 3, 4}, {5, 6, 7, 8})) {
        case Reading::Balance:
            return AmongTheRest(weigh);
        case Reading::LeftHeavy:
            return AfterATip(weigh, {1, 2, 3, 4}, {5, 6, 7, 8});
        case Reading::RightHeavy:
            break;
    }
    return AfterATip(weigh, {5, 6, 7, 8}, {1, 2, 3, 4});
}

}  // namespace quindle::testing
