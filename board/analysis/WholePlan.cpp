// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#include "board/analysis/WholePlan.h"

#include <algorithm>

namespace quindle::analysis {

namespace {

// A step's outcomes follow in the order of EveryResult.
std::size_t OutcomeIndex(WeighResult result) {
    return static_cast<std::size_t>(std::find(EveryResult.begin(), EveryResult.end(), result) -
                                    EveryResult.begin());
}

PlanStep StepFrom(const Possibilities& now, int weighingsLeft, WeighingSearch& search) {
    PlanStep step{now, search.PlanWeighing(now, weighingsLeft), {}, PlayersPath::Elsewhere};
    if (step.Weighing) {
        for (WeighResult result : EveryResult) {
            step.Then.push_back(
                StepFrom(After(now, step.Weighing->Left, step.Weighing->Right, result),
                         weighingsLeft - 1, search));
        }
    }
    return step;
}

// The last position the player's weighings reached from which a plan could still surely find the
// coin; the start while the game as it stands can.
int LastSurePosition(const GameState& game, WeighingSearch& search) {
    int last = game.Weighings;
    while (last > 0 &&
           !search.AlwaysFindable(PossibleAfter(game.Recorded, last), WeighingsPerGame - last)) {
        --last;
    }
    return last == game.Weighings ? 0 : last;
}

// Follows the player's weighings from the k-th down the plan; returns what the player weighed
// where the game left it.
std::optional<Pans> Follow(PlanStep& step, const GameState& game, int k) {
    step.Path = PlayersPath::Followed;
    if (!step.Weighing || k >= game.Weighings) {
        return std::nullopt;
    }
    const RecordedWeighing& made = game.Recorded(k);
    const Pans weighed{made.Left, made.Right};
    if (weighed != *step.Weighing) {
        step.Path = PlayersPath::LeftHere;
        return weighed;
    }
    return Follow(step.Then.at(OutcomeIndex(made.Result)), game, k + 1);
}

}  // namespace

WholePlan PlanOf(const GameState& game) {
    WeighingSearch search;
    WholePlan plan;
    plan.After = LastSurePosition(game, search);
    plan.First =
        StepFrom(PossibleAfter(game.Recorded, plan.After), WeighingsPerGame - plan.After, search);
    plan.Instead = Follow(plan.First, game, plan.After);
    return plan;
}

}  // namespace quindle::analysis
