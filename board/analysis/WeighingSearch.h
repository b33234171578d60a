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
    // The fewest possibilities some weighing is sure to leave, whatever it shows.
    int BestWorstOutcome(const Possibilities& now);

    // Whether some plan of this many more weighings always ends with only one coin possible.
    // The game asks for the coin alone, so its weight may stay unknown.
    bool AlwaysFindable(const Possibilities& now, int weighings);

    // The next weighing of a plan that always finds the coin in this many weighings: of those
    // that keep it sure, the one whose worst outcome leaves fewest possibilities, its coins the
    // lowest numbers of each kind. None once only one possibility is left, or if no plan is sure.
    std::optional<Pans> PlanWeighing(const Possibilities& now, int weighings);

  private:
    bool Findable(const CoinKinds& now, int weighings);

    // Whether a plan is known to be sure for a count of kinds and weighings: 0 unknown, 1 no,
    // 2 yes.
    std::array<std::array<std::array<std::array<std::uint8_t, WeighingsPerGame + 1>, CoinCount + 1>,
                          CoinCount + 1>,
               CoinCount + 1>
        known_{};
};

}  // namespace quindle
