// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "board/BoardState.h"
#include "board/Possibilities.h"
#include "board/WeighingSearch.h"

// The whole of a plan that always finds the odd coin, every outcome of every weighing, with the
// player's own game laid over it. It reads the game's state and changes nothing.
namespace quindle::analysis {

// How the player's game stands at a step of the plan.
enum class PlayersPath : std::uint8_t {
    Elsewhere,
    // The player's weighings came here, and where the plan weighs, weighed as it does or not yet.
    Followed,
    // The player's weighings came here, and then weighed otherwise.
    LeftHere
};

// A step of the plan: what is possible there, and its weighing with what follows each of its
// three outcomes (the left side heavier, the right side heavier, a balance); or, once the coin is
// proved or the weighings have run out, a leaf with no weighing.
struct PlanStep {
    Possibilities Now;
    std::optional<Pans> Weighing;
    std::vector<PlanStep> Then;
    PlayersPath Path = PlayersPath::Elsewhere;

    bool operator==(const PlanStep&) const = default;
};

struct WholePlan {
    // How many of the player's weighings come before the plan's first: none while the player's
    // game can still surely find the coin, and once it cannot, those made up to the last position
    // where it could.
    int After = 0;
    PlanStep First;
    // What the player weighed instead, where the game left the plan.
    std::optional<Pans> Instead;

    bool operator==(const WholePlan&) const = default;
};

WholePlan PlanOf(const GameState& game);

// A row of the plan as both front ends show it, and a screen reader hears it: its words, how
// the player's game stands there, and the rows below it.
struct PlanRow {
    std::string Words;
    PlayersPath Path = PlayersPath::Elsewhere;
    std::vector<PlanRow> Below;

    bool operator==(const PlanRow&) const = default;
};

// The words above the tree, which name it.
std::string PlanHeading(const WholePlan& plan);

// The plan's first weighing as a row, the rows of its outcomes below it, and theirs below them.
PlanRow PlanRows(const WholePlan& plan);

}  // namespace quindle::analysis
