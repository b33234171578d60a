// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#include "board/analysis/WeighingAnalysis.h"

namespace quindle::analysis {

namespace {

// Counts follow the order of EveryResult. With all 24 possibilities open, four coins against four
// give 8, 8 and 8: a tipped scale leaves four coins heavy only and four light only, a balance
// leaves four coins of either weight.
Split SplitOf(const Possibilities& before, const Pans& pans) {
    Split split{};
    for (std::size_t n = 0; n < EveryResult.size(); ++n) {
        split[n] = After(before, pans.Left, pans.Right, EveryResult[n]).Count();
    }
    return split;
}

// Plays the sure plan against a deal already known: each weighing the search picks is given the
// outcome this odd coin would cause, and that outcome narrows what the next pick starts from.
std::vector<RecordedWeighing> PlanFor(CoinIndex odd, bool heavy, WeighingSearch& search) {
    std::vector<RecordedWeighing> plan;
    Possibilities now;
    for (int left = WeighingsPerGame; left > 0; --left) {
        const std::optional<Pans> pans = search.PlanWeighing(now, left);
        // The plan may end early, once a single possibility is left. One coin that may still be
        // light or heavy counts as two, so it is weighed again while weighings remain.
        if (!pans) {
            break;
        }
        const WeighResult result = OutcomeFor(pans->Left, pans->Right, odd, heavy);
        plan.push_back({pans->Left, pans->Right, result});
        now = After(now, pans->Left, pans->Right, result);
    }
    return plan;
}

// weighingsLeft includes this weighing. Judge and BestWeighing get the same count and the same
// possibilities, so the two ranks can be compared.
WeighingReport Report(const RecordedWeighing& weighing, const Possibilities& before,
                      int weighingsLeft, WeighingSearch& search) {
    const Pans pans{weighing.Left, weighing.Right};
    WeighingReport report;
    report.Weighing = weighing;
    report.Before = before;
    report.After = After(before, weighing.Left, weighing.Right, weighing.Result);
    report.Outcomes = SplitOf(before, pans);
    report.Made = search.Judge(before, weighing.Left, weighing.Right, weighingsLeft);
    report.Best = search.BestWeighing(before, weighingsLeft);
    report.BestOutcomes = SplitOf(before, report.Best.Weighing);
    report.FindableBefore = search.AlwaysFindable(before, weighingsLeft);
    // This weighing is now spent. After the last one the count is 0, and the answer is true only
    // if no more than one coin is still possible.
    report.Findable = search.AlwaysFindable(report.After, weighingsLeft - 1);
    return report;
}

// Coins on neither side go into neither set.
Pans OnThePans(const GameState& game) {
    Pans pans;
    for (CoinIndex i = FirstCoin; i <= LastCoin; ++i) {
        if (game.Side(i) == CoinSide::Left) {
            pans.Left |= CoinBit(i);
        } else if (game.Side(i) == CoinSide::Right) {
            pans.Right |= CoinBit(i);
        }
    }
    return pans;
}

// A balance leaves its coins on the level pans: the weighing just made is not offered again.
bool JustWeighed(const GameState& game, const Pans& pans) {
    // Without this, the index below would be -1 before the first weighing.
    if (game.Weighings == 0) {
        return false;
    }
    const RecordedWeighing& last = game.Recorded(game.Weighings - 1);
    return last.Left == pans.Left && last.Right == pans.Right;
}

std::optional<Preview> PreviewOf(const Position& position, const Possibilities& now,
                                 WeighingSearch& search) {
    const GameState& game = position.Game;
    const Pans pans = OnThePans(game);
    const int left = WeighingsPerGame - game.Weighings;
    // Ruling out zero weighings here also keeps left - 1 below from going negative.
    if (!position.ReadyToWeigh || game.TiltRunning || left == 0 ||
        !CoinBoard::AcceptsWeighing(CountOf(pans.Left), CountOf(pans.Right)) ||
        JustWeighed(game, pans)) {
        return std::nullopt;
    }
    Preview preview{pans, now, SplitOf(now, pans), {}, left};
    for (std::size_t n = 0; n < EveryResult.size(); ++n) {
        preview.Sure[n] =
            search.AlwaysFindable(After(now, pans.Left, pans.Right, EveryResult[n]), left - 1);
    }
    return preview;
}

// While the scale swings, the weighing under way is spent but its outcome not yet shown: no
// weighing is suggested for a position the player no longer stands at, nor for one the scale
// has not shown.
std::optional<Hint> HintFor(const Position& position, const Possibilities& now,
                            WeighingSearch& search) {
    const GameState& game = position.Game;
    const int left = WeighingsPerGame - game.Weighings;
    // BestWeighing needs at least one weighing, so left == 0 must be turned away first.
    if (!position.HintAsked || left == 0 || game.TiltRunning || game.Guessed != 0) {
        return std::nullopt;
    }
    const Ranked best = search.BestWeighing(now, left);
    return Hint{now, best, SplitOf(now, best.Weighing), left};
}

}  // namespace

// Replays the recorded weighings from a fresh start, carrying the possibilities forward. One
// search serves the whole analysis, so what it remembers for one step is reused by the next.
GameAnalysis Analyse(const Position& position) {
    const GameState& game = position.Game;
    WeighingSearch search;
    GameAnalysis analysis;
    Possibilities now;
    analysis.BestFirst = search.BestWeighing(now, WeighingsPerGame);
    for (int k = 0; k < game.Weighings; ++k) {
        analysis.Weighings.push_back(Report(game.Recorded(k), now, WeighingsPerGame - k, search));
        // Each report's After is the next one's Before. When the loop ends, this is where the game
        // stands, which the preview and the hint need.
        now = analysis.Weighings.back().After;
    }
    analysis.WeighingUnderWay = game.TiltRunning;
    analysis.OnTheScale = PreviewOf(position, now, search);
    analysis.HintAsked = position.HintAsked;
    analysis.Asked = HintFor(position, now, search);
    const OddCoin odd = game.Odd();
    // Until there is a guess and a known odd coin, these fields keep their zeros and the plan
    // stays empty, so the answer is not given away.
    if (game.Guessed != 0 && odd.Coin != 0) {
        analysis.Guessed = game.Guessed;
        analysis.OddCoin = odd.Coin;
        analysis.OddCoinHeavy = odd.Heavy;
        analysis.Plan = PlanFor(odd.Coin, odd.Heavy, search);
    }
    return analysis;
}

std::vector<Section> WhatTheWeighingsShow(const CoinBoard& board, bool hintAsked) {
    return AnalysisSections(Analyse({board.Game(), board.View().WeighShown, hintAsked}));
}

}  // namespace quindle::analysis
