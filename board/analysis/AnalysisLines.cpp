// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#include "board/NumberText.h"
#include "board/analysis/WeighingAnalysis.h"
#include "board/view/Captions.h"

namespace quindle::analysis {

namespace {

constexpr int AllPossibilities = 2 * CoinCount;

std::string Number(int n) {
    return PlainForm(n);
}

std::string Weighings(int n) {
    return Number(n) + (n == 1 ? " weighing" : " weighings");
}

std::string PossibilitiesPhrase(int n) {
    return Number(n) + (n == 1 ? " possibility" : " possibilities");
}

std::string ResultSentence(WeighResult result) {
    switch (result) {
        case WeighResult::Heavier:
            return "The left side is heavier.";
        case WeighResult::Lighter:
            return "The right side is heavier.";
        case WeighResult::Balance:
        case WeighResult::NotWeighed:
            break;
    }
    return "The two sides balance.";
}

// "First Weighing: coins 1 and 2 against coins 3 and 4. The two sides balance."
std::string WeighingLine(int k, const RecordedWeighing& weighing) {
    return std::string(captions::Weighings.at(static_cast<std::size_t>(k))) + ": " +
           CoinsPhrase(weighing.Left) + " against " + CoinsPhrase(weighing.Right) + ". " +
           ResultSentence(weighing.Result);
}

std::string QualityLine(const WeighingReport& report) {
    std::string line =
        "Whatever it showed, it would have left at most " + PossibilitiesPhrase(report.Worst) +
        "; the best weighing then would have left at most " + Number(report.Best) + ".";
    if (report.Worst == report.Best) {
        line += " No weighing could have done better.";
    }
    return line;
}

// " Coins 1 and 2 may be heavy.": nothing for no coins.
std::string KindSentence(CoinSet coins, const std::string& predicate) {
    return coins == 0 ? "" : " " + Capitalised(CoinsPhrase(coins)) + predicate;
}

std::string StillPossibleLine(const Possibilities& now) {
    const auto both = static_cast<CoinSet>(now.Light & now.Heavy);
    return "Still possible: " + Number(now.Count()) + " of " + Number(AllPossibilities) + "." +
           KindSentence(both, " may be light or heavy.") +
           KindSentence(static_cast<CoinSet>(now.Light & ~both), " may be light.") +
           KindSentence(static_cast<CoinSet>(now.Heavy & ~both), " may be heavy.") +
           KindSentence(now.Genuine(),
                        CountOf(now.Genuine()) == 1 ? " is genuine." : " are genuine.");
}

// One coin left is the odd coin; its weight is told where the weighings showed it.
std::string ProvedLine(const Possibilities& now) {
    std::string line = "That proves " + CoinsPhrase(now.Coins()) + " the odd coin";
    if (now.Count() == 1) {
        return line + (now.Heavy != 0 ? ", and heavy." : ", and light.");
    }
    return line + ". Whether it is light or heavy is not shown.";
}

std::string VerdictLine(const WeighingReport& report, int weighingsLeft) {
    if (CountOf(report.After.Coins()) == 1) {
        return ProvedLine(report.After);
    }
    if (weighingsLeft == 0) {
        return "The odd coin is not proved: no guess among " + CoinsPhrase(report.After.Coins()) +
               " can be sure.";
    }
    return "With " + Weighings(weighingsLeft) +
           (report.Findable ? " left, a plan can still always find the odd coin."
                            : " left, no plan can be sure of finding the odd coin.");
}

void AddStart(const GameAnalysis& analysis, std::vector<std::string>& lines) {
    lines.push_back("At the start any of the " + Number(CoinCount) +
                    " coins may be the odd coin, light or heavy: " +
                    PossibilitiesPhrase(AllPossibilities) + ".");
    lines.push_back(
        "Each weighing has three outcomes: the left side is heavier, the right side is heavier,"
        " or the two sides balance. Two weighings have only 9 outcomes between them, too few to"
        " tell 24 possibilities apart; three weighings have 27, just enough if each one divides"
        " what is still possible as evenly as it can.");
    if (analysis.Weighings.empty() && !analysis.WeighingUnderWay) {
        lines.push_back("No coins have been weighed yet. The best first weighing leaves at most " +
                        PossibilitiesPhrase(analysis.BestFirst) + ", whatever it shows.");
    }
}

void AddWeighings(const GameAnalysis& analysis, std::vector<std::string>& lines) {
    for (std::size_t k = 0; k < analysis.Weighings.size(); ++k) {
        const WeighingReport& report = analysis.Weighings[k];
        lines.emplace_back();
        lines.push_back(WeighingLine(static_cast<int>(k), report.Weighing));
        lines.push_back(QualityLine(report));
        lines.push_back(StillPossibleLine(report.After));
        lines.push_back(VerdictLine(report, WeighingsPerGame - 1 - static_cast<int>(k)));
    }
    if (analysis.WeighingUnderWay) {
        lines.emplace_back();
        lines.push_back("A weighing is under way. It is shown here once the scale comes to rest.");
    }
}

void AddEnd(const GameAnalysis& analysis, std::vector<std::string>& lines) {
    lines.emplace_back();
    lines.push_back("You guessed coin " + Number(analysis.Guessed) + ". The odd coin was coin " +
                    Number(analysis.OddCoin) + ", and it was " +
                    (analysis.OddCoinHeavy ? "heavy." : "light."));
    lines.push_back("One plan that always finds the odd coin would have weighed, for this coin:");
    Possibilities now;
    for (std::size_t k = 0; k < analysis.Plan.size(); ++k) {
        const RecordedWeighing& weighing = analysis.Plan[k];
        lines.push_back(WeighingLine(static_cast<int>(k), weighing));
        now = After(now, weighing.Left, weighing.Right, weighing.Result);
    }
    lines.push_back(ProvedLine(now));
}

}  // namespace

std::vector<std::string> AnalysisLines(const GameAnalysis& analysis) {
    std::vector<std::string> lines;
    AddStart(analysis, lines);
    AddWeighings(analysis, lines);
    if (analysis.Guessed != 0) {
        AddEnd(analysis, lines);
    }
    return lines;
}

std::vector<std::string> WhatTheWeighingsShow(const GameState& game) {
    return AnalysisLines(Analyse(game));
}

}  // namespace quindle::analysis
