// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#include "board/analysis/WeighingAnalysis.h"

#include "board/analysis/WeighingSearch.h"

namespace quindle::analysis {

namespace {

std::vector<RecordedWeighing> PlanFor(CoinIndex odd, bool heavy, WeighingSearch& search) {
    std::vector<RecordedWeighing> plan;
    Possibilities now;
    for (int left = WeighingsPerGame; left > 0; --left) {
        const std::optional<Pans> pans = search.PlanWeighing(now, left);
        if (!pans) {
            break;
        }
        const WeighResult result = OutcomeFor(pans->Left, pans->Right, odd, heavy);
        plan.push_back({pans->Left, pans->Right, result});
        now = After(now, pans->Left, pans->Right, result);
    }
    return plan;
}

}  // namespace

GameAnalysis Analyse(const GameState& game) {
    WeighingSearch search;
    GameAnalysis analysis;
    Possibilities now;
    analysis.BestFirst = search.BestWorstOutcome(now);
    for (int k = 0; k < game.Weighings; ++k) {
        const RecordedWeighing& weighing = game.Recorded(k);
        WeighingReport report{weighing, After(now, weighing.Left, weighing.Right, weighing.Result),
                              WorstOutcome(now, weighing.Left, weighing.Right),
                              search.BestWorstOutcome(now), false};
        report.Findable = search.AlwaysFindable(report.After, WeighingsPerGame - 1 - k);
        analysis.Weighings.push_back(report);
        now = report.After;
    }
    analysis.WeighingUnderWay = game.TiltRunning;
    const OddCoin odd = game.Odd();
    if (game.Guessed != 0 && odd.Coin != 0) {
        analysis.Guessed = game.Guessed;
        analysis.OddCoin = odd.Coin;
        analysis.OddCoinHeavy = odd.Heavy;
        analysis.Plan = PlanFor(odd.Coin, odd.Heavy, search);
    }
    return analysis;
}

}  // namespace quindle::analysis
