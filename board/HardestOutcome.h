// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#pragma once

#include "board/BoardState.h"
#include "board/Possibilities.h"
#include "board/RandomSource.h"
#include "board/WeighingSearch.h"

// Proof Mode's scale: it keeps the odd coin undecided as long as the weighings allow, so that
// only a plan that is sure whatever the pans show can find it.
namespace quindle {

// How hard the coin is to find after an outcome: first whether no plan of the weighings left is
// sure of it (after the last weighing: more than one coin possible), then the possibilities left.
// Most possibilities alone would not do: on the last weighing one coin light or heavy proves the
// coin, two coins do not.
struct Hardness {
    bool Unsure = false;
    int Left = 0;

    bool operator==(const Hardness&) const = default;
};

constexpr bool Harder(const Hardness& a, const Hardness& b) {
    return a.Unsure != b.Unsure ? a.Unsure : a.Left > b.Left;
}

Hardness HardnessAfter(const Possibilities& after, int weighingsAfter, WeighingSearch& search);

// The outcome of these pans, among those a possibility still gives, after which the coin is
// hardest to find with this many weighings after them; ties go to the random source. Now holds
// at least one possibility, as the deal always does.
WeighResult HardestOutcome(const Possibilities& now, CoinSet left, CoinSet right,
                           int weighingsAfter, WeighingSearch& search, RandomSource& random);

// One of the possibilities, each as likely as another: a coin, light or heavy. Possible holds at
// least one.
OddCoin OneOf(const Possibilities& possible, RandomSource& random);

}  // namespace quindle
