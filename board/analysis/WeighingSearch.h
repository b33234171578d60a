// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "board/CoinSet.h"
#include "board/Possibilities.h"

namespace quindle {

// The coins on each pan of a weighing.
struct Pans {
    CoinSet Left = 0;
    CoinSet Right = 0;

    bool operator==(const Pans&) const = default;
};

// How good a weighing is, by what the game asks: first whether, whatever it shows, the coin can
// still surely be found with the weighings left (on the last weighing: whether every outcome
// proves it); then, where it cannot, in how many of the possibilities (each as likely as the
// next) the best play after it finds the coin; then by the most possibilities one of its
// outcomes can leave. The coin's weight counts only in the last, since the game is won by the
// coin alone.
struct Rank {
    bool Sure = false;
    int Found = 0;
    int Worst = 0;

    bool operator==(const Rank&) const = default;
};

// Better at finding the coin, which is all the game asks.
constexpr bool BetterByTheGoal(const Rank& a, const Rank& b) {
    return a.Sure != b.Sure ? a.Sure : a.Found > b.Found;
}

constexpr bool Better(const Rank& a, const Rank& b) {
    return BetterByTheGoal(a, b) || (!BetterByTheGoal(b, a) && a.Worst < b.Worst);
}

// A weighing chosen by the search, and its rank.
struct Ranked {
    Pans Weighing;
    Rank Of;

    bool operator==(const Ranked&) const = default;
};

// How many coins of each kind what is known makes them; on a pan, how many of each go there.
struct CoinKinds {
    int Unknown = 0;  // may be light or heavy
    int Light = 0;    // may be light only
    int Heavy = 0;    // may be heavy only
    int Genuine = 0;
};

// Searches the weighings the game accepts (CoinBoard::AcceptsWeighing).
// Coins of which the same is known (may be light or heavy, only light, only heavy, genuine) are
// interchangeable, so the search places how many of each kind go on each pan, not which coins,
// and remembers what it has found for each count of kinds.
class WeighingSearch {
  public:
    // The rank of these pans as the next of this many weighings.
    Rank Judge(const Possibilities& now, CoinSet left, CoinSet right, int weighings);

    // The best next of this many weighings, its coins the lowest numbers of each kind: of the
    // weighings that rank best, the one with the fewest coins on the scale. Weighings is at
    // least 1.
    Ranked BestWeighing(const Possibilities& now, int weighings);

    // Whether some plan of this many more weighings always ends with only one coin possible.
    // The game asks for the coin alone, so its weight may stay unknown.
    bool AlwaysFindable(const Possibilities& now, int weighings);

    // The next weighing of a plan that always finds the coin in this many weighings: the best
    // weighing, when it is sure. None once only one possibility is left, or if no plan is sure.
    std::optional<Pans> PlanWeighing(const Possibilities& now, int weighings);

  private:
    bool Findable(const CoinKinds& now, int weighings);
    // In how many possibilities the best play of this many weighings, and the guess after them,
    // finds the coin.
    int Found(const CoinKinds& now, int weighings);
    Rank RankOf(const CoinKinds& now, const std::array<CoinKinds, 3>& outcomes, int weighings);

    // What is known for a count of kinds and weighings, by the kinds' counts and the weighings.
    template <typename Value>
    using ByKinds =
        std::array<std::array<std::array<std::array<Value, WeighingsPerGame + 1>, CoinCount + 1>,
                              CoinCount + 1>,
                   CoinCount + 1>;

    // Whether a plan is sure: 0 unknown, 1 no, 2 yes.
    ByKinds<std::uint8_t> known_{};
    // How many possibilities the best play finds, plus one; 0 unknown.
    ByKinds<std::uint8_t> found_{};
};

}  // namespace quindle
