// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#include "board/NumberText.h"
#include "board/TextFill.h"
#include "board/analysis/WeighingAnalysis.h"
#include "board/view/Captions.h"

// The account speaks as a teacher does: what happened, what would have been better and why, in
// numbers the player can check. The player's own weighings are told as they happened; what might
// have been, and the plan for the deal, in the conditional.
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

// How a weighing came out, as the player's record tells it and as a plan would have had it.
struct ResultWords {
    const char* Happened;
    const char* Would;
};

const ResultWords& WordsFor(WeighResult result) {
    static constexpr ResultWords leftHeavier{"The left side is heavier.",
                                             "the left side would be heavier"};
    static constexpr ResultWords rightHeavier{"The right side is heavier.",
                                              "the right side would be heavier"};
    static constexpr ResultWords balance{"The two sides balance.", "the two sides would balance"};
    return result == WeighResult::Heavier   ? leftHeavier
           : result == WeighResult::Lighter ? rightHeavier
                                            : balance;
}

std::string PansPhrase(const Pans& pans) {
    return Fill("{left} against {right}",
                {{"left", CoinsPhrase(pans.Left)}, {"right", CoinsPhrase(pans.Right)}});
}

// "First Weighing: coins 1 and 2 against coins 3 and 4. The two sides balance."
std::string WeighingLine(std::size_t k, const RecordedWeighing& weighing) {
    return Fill("{weighing}: {pans}. {result}",
                {{"weighing", captions::Weighings.at(k)},
                 {"pans", PansPhrase({weighing.Left, weighing.Right})},
                 {"result", WordsFor(weighing.Result).Happened}});
}

// "First Weighing: coin 6 against coin 7; the right side would be heavier."
std::string PlannedWeighingLine(std::size_t k, const RecordedWeighing& weighing) {
    return Fill("{weighing}: {pans}; {result}.",
                {{"weighing", captions::Weighings.at(k)},
                 {"pans", PansPhrase({weighing.Left, weighing.Right})},
                 {"result", WordsFor(weighing.Result).Would}});
}

std::string SplitPhrase(int before, const Split& split) {
    return Fill("it would split the {before} into {first}, {second} and {third}",
                {{"before", Number(before)},
                 {"first", Number(split[0])},
                 {"second", Number(split[1])},
                 {"third", Number(split[2])}});
}

// What a sure weighing keeps: on the last weighing, the coin proved whatever it shows.
std::string SureClause(int weighingsLeft) {
    return weighingsLeft == 1 ? ", and whatever it showed, it would prove the odd coin"
                              : ", and whatever it showed, a plan could still always find the"
                                " odd coin";
}

// " (coin 9 is known to be genuine)": why a coin the weighings cleared is on the scale.
std::string GenuineAside(const Pans& pans, const Possibilities& before) {
    const auto genuine = static_cast<CoinSet>((pans.Left | pans.Right) & before.Genuine());
    if (genuine == 0) {
        return "";
    }
    return Fill(CountOf(genuine) == 1 ? " ({coins} is known to be genuine)"
                                      : " ({coins} are known to be genuine)",
                {{"coins", CoinsPhrase(genuine)}});
}

std::string BetterSentence(const WeighingReport& report, int weighingsLeft) {
    const Pans& best = report.Best.Weighing;
    return Fill("{pans} would have been better{aside}: {split}{sure}.",
                {{"pans", Capitalised(PansPhrase(best))},
                 {"aside", GenuineAside(best, report.Before)},
                 {"split", SplitPhrase(report.Before.Count(), report.BestOutcomes)},
                 {"sure", report.Best.Of.Sure ? SureClause(weighingsLeft) : ""}});
}

std::string QualityLine(const WeighingReport& report, int weighingsLeft) {
    std::string line = Fill("This weighing could leave at most {worst} of the {before}.",
                            {{"worst", Number(report.Made.Worst)},
                             {"before", PossibilitiesPhrase(report.Before.Count())}});
    if (report.Made.Sure) {
        line.pop_back();
        line += SureClause(weighingsLeft) + ".";
    } else if (report.Best.Of.Sure) {
        line += weighingsLeft == 1 ? " Not every outcome would prove the odd coin."
                                   : " Not every outcome would leave a sure plan.";
    }
    if (report.Made == report.Best.Of) {
        return line + " No weighing could have done better.";
    }
    return line + " " + BetterSentence(report, weighingsLeft);
}

// Why a weighing could come out only one way.
std::string NothingNewLine(const WeighingReport& report) {
    const auto scale = static_cast<CoinSet>(report.Weighing.Left | report.Weighing.Right);
    const std::string why =
        (scale & report.Before.Coins()) == 0 ? "every coin on the scale was already known to be"
                                               " genuine"
        : report.Before.Count() == 1         ? "the odd coin and its weight were already proved"
                                     : "the weighings before it had already shown how it must"
                                       " come out";
    return Fill("This weighing told nothing new: it could only come out one way, because {why}.",
                {{"why", why}});
}

int OutcomesPossible(const Split& split) {
    int possible = 0;
    for (int left : split) {
        possible += left > 0 ? 1 : 0;
    }
    return possible;
}

bool Proves(const Possibilities& now) {
    return CountOf(now.Coins()) == 1;
}

// Luck is named as luck: an outcome that left fewer than the weighing could promise, or that
// proved the coin where no plan could have been sure of it.
std::string LuckLine(const WeighingReport& report) {
    if (!report.FindableBefore && Proves(report.After)) {
        return "The outcome was lucky: no plan could have been sure of finding the odd coin, yet"
               " this one proved it.";
    }
    if (report.After.Count() < report.Made.Worst) {
        return Fill(
            "The outcome was lucky: it left {after}, where another outcome would have left"
            " {worst}.",
            {{"after", Number(report.After.Count())}, {"worst", Number(report.Made.Worst)}});
    }
    return "";
}

// "one of coins 1, 2 and 3" or "coin 4": a set of which the odd coin may be any one.
std::string OneOf(CoinSet coins) {
    return CountOf(coins) == 1 ? CoinsPhrase(coins) : "one of " + CoinsPhrase(coins);
}

// Which coin the odd one may be, each way: never a list that reads as if all of them were.
std::string MayBeSentence(const Possibilities& now) {
    const auto both = static_cast<CoinSet>(now.Light & now.Heavy);
    const auto light = static_cast<CoinSet>(now.Light & ~both);
    const auto heavy = static_cast<CoinSet>(now.Heavy & ~both);
    std::string ways;
    for (const auto& [coins, way] :
         {std::pair{light, "light and {coins}"}, std::pair{heavy, "heavy and {coins}"},
          std::pair{both, "{coins}, light or heavy"}}) {
        if (coins != 0) {
            ways += (ways.empty() ? "" : ", or ") + Fill(way, {{"coins", OneOf(coins)}});
        }
    }
    return Fill(" The odd coin may be {ways}.", {{"ways", ways}});
}

std::string StillPossibleLine(const Possibilities& now) {
    std::string line = Fill("Still possible: {count} of {all}.",
                            {{"count", Number(now.Count())}, {"all", Number(AllPossibilities)}});
    if (Proves(now)) {
        return line;
    }
    line += MayBeSentence(now);
    if (now.Genuine() != 0) {
        line += Fill(CountOf(now.Genuine()) == 1 ? " {coins} is genuine." : " {coins} are genuine.",
                     {{"coins", Capitalised(CoinsPhrase(now.Genuine()))}});
    }
    return line;
}

// One coin left is the odd coin; its weight is told where the weighings showed it.
std::string ProvedLine(const Possibilities& now) {
    const std::string coin = Capitalised(CoinsPhrase(now.Coins()));
    if (now.Count() == 1) {
        return Fill(now.Heavy != 0 ? "{coin} is the odd coin, and it is heavy."
                                   : "{coin} is the odd coin, and it is light.",
                    {{"coin", coin}});
    }
    return Fill("{coin} is the odd coin. Whether it is light or heavy is not shown.",
                {{"coin", coin}});
}

std::string VerdictLine(const WeighingReport& report, int weighingsLeft) {
    if (Proves(report.After)) {
        return ProvedLine(report.After);
    }
    if (weighingsLeft == 0) {
        return Fill("The odd coin is not proved: no guess among {coins} can be sure.",
                    {{"coins", CoinsPhrase(report.After.Coins())}});
    }
    if (!report.Findable) {
        return Fill("With {left} left, no plan can be sure of finding the odd coin.",
                    {{"left", Weighings(weighingsLeft)}});
    }
    // Where the weighing could not promise a sure plan, only its outcome gave one.
    return Fill(report.Made.Sure ? "With {left} left, a plan can still always find the odd coin."
                                 : "With {left} left, a plan can now always find the odd coin.",
                {{"left", Weighings(weighingsLeft)}});
}

std::string PictureCaption(const char* caption, const Possibilities& open) {
    return Fill(caption, {{"count", Number(open.Count())}, {"all", Number(AllPossibilities)}});
}

Section Start(const GameAnalysis& analysis) {
    std::vector<std::string> lines;
    lines.push_back(
        Fill("At the start any of the {coins} coins may be the odd coin, light or heavy:"
             " {all}.",
             {{"coins", Number(CoinCount)}, {"all", PossibilitiesPhrase(AllPossibilities)}}));
    lines.push_back(
        "Each weighing has three outcomes: the left side is heavier, the right side is heavier,"
        " or the two sides balance. Two weighings have only 9 outcomes between them, too few to"
        " tell 24 possibilities apart; three weighings have 27, just enough if each one divides"
        " what is still possible as evenly as it can.");
    if (analysis.Weighings.empty() && !analysis.WeighingUnderWay) {
        lines.push_back(
            Fill("No coins have been weighed yet. The best first weighing leaves at most"
                 " {worst}, whatever it shows.",
                 {{"worst", PossibilitiesPhrase(analysis.BestFirst.Of.Worst)}}));
    }
    const Possibilities start;
    return {lines,
            Picture{PictureCaption("At the start: {count} of {all} possible", start), start, {}}};
}

Section Weighing(std::size_t k, const WeighingReport& report) {
    static constexpr std::array<const char*, WeighingsPerGame> after{
        "After the first weighing: {count} of {all} possible",
        "After the second weighing: {count} of {all} possible",
        "After the third weighing: {count} of {all} possible"};
    const int weighingsLeft = WeighingsPerGame - static_cast<int>(k);
    std::vector<std::string> lines;
    lines.push_back(WeighingLine(k, report.Weighing));
    if (Proves(report.Before) && report.Before.Count() > 1) {
        lines.push_back(
            "The odd coin was already proved before this weighing; only its weight was still"
            " open.");
    } else if (OutcomesPossible(report.Outcomes) == 1) {
        lines.push_back(NothingNewLine(report));
    } else {
        lines.push_back(QualityLine(report, weighingsLeft));
        if (const std::string luck = LuckLine(report); !luck.empty()) {
            lines.push_back(luck);
        }
    }
    lines.push_back(StillPossibleLine(report.After));
    lines.push_back(VerdictLine(report, weighingsLeft - 1));
    return {lines, Picture{PictureCaption(after.at(k), report.After), report.After, {}}};
}

std::string OutcomeSentence(std::size_t n, int before, int left, bool sure, int weighingsLeft) {
    static constexpr std::array<const char*, 3> cannot{"The left side cannot be heavier.",
                                                       "The right side cannot be heavier.",
                                                       "The two sides cannot balance."};
    static constexpr std::array<const char*, 3> would{
        "If the left side is heavier, {left} of the {before} would be left{then}.",
        "If the right side is heavier, {left} of the {before} would be left{then}.",
        "If the two sides balance, {left} of the {before} would be left{then}."};
    if (left == 0) {
        return cannot.at(n);
    }
    const char* then = weighingsLeft == 1 ? (sure ? ", and that would prove the odd coin"
                                                  : ", and that would not prove the odd coin")
                       : sure             ? ", and a plan could still always find the odd coin"
                              : ", and no plan could then be sure of finding the odd coin";
    return Fill(would.at(n),
                {{"left", Number(left)}, {"before", PossibilitiesPhrase(before)}, {"then", then}});
}

// A weighing tried in thought before it is spent.
Section PreviewSection(const Preview& preview) {
    std::vector<std::string> lines;
    lines.push_back(
        Fill("On the scale now: {pans}. Before you weigh, this is what each outcome"
             " would leave.",
             {{"pans", PansPhrase(preview.Weighing)}}));
    for (std::size_t n = 0; n < preview.Outcomes.size(); ++n) {
        lines.push_back(OutcomeSentence(n, preview.Before.Count(), preview.Outcomes.at(n),
                                        preview.Sure.at(n), preview.WeighingsLeft));
    }
    return {lines, std::nullopt};
}

Section HintSection(const GameAnalysis& analysis) {
    if (!analysis.Asked) {
        return {{"No weighings are left: there is no weighing to suggest."}, std::nullopt};
    }
    const Hint& hint = *analysis.Asked;
    if (Proves(hint.Before)) {
        return {{"The odd coin is already proved: no weighing is needed to find it."},
                std::nullopt};
    }
    const Pans& best = hint.Best.Weighing;
    std::vector<std::string> lines;
    lines.push_back(Fill("A good weighing now: {pans}{aside}. {split}{sure}.",
                         {{"pans", PansPhrase(best)},
                          {"aside", GenuineAside(best, hint.Before)},
                          {"split", Capitalised(SplitPhrase(hint.Before.Count(), hint.Outcomes))},
                          {"sure", hint.Best.Of.Sure ? SureClause(hint.WeighingsLeft) : ""}}));
    if (!hint.Best.Of.Sure) {
        lines.push_back(
            "No weighing can make sure of the odd coin now; this one leaves the fewest"
            " possibilities at worst.");
    }
    return {lines,
            Picture{PictureCaption("A good weighing now: {count} of {all} possible", hint.Before),
                    hint.Before, best}};
}

Section End(const GameAnalysis& analysis) {
    std::vector<std::string> lines;
    lines.push_back(
        Fill(analysis.OddCoinHeavy
                 ? "You guessed coin {guessed}. The odd coin was coin {odd}, and it was"
                   " heavy."
                 : "You guessed coin {guessed}. The odd coin was coin {odd}, and it was"
                   " light.",
             {{"guessed", Number(analysis.Guessed)}, {"odd", Number(analysis.OddCoin)}}));
    lines.push_back("One plan that always finds the odd coin would have weighed, for this coin:");
    Possibilities now;
    for (std::size_t k = 0; k < analysis.Plan.size(); ++k) {
        const RecordedWeighing& weighing = analysis.Plan[k];
        lines.push_back(PlannedWeighingLine(k, weighing));
        now = After(now, weighing.Left, weighing.Right, weighing.Result);
    }
    const std::string coin = CoinsPhrase(now.Coins());
    lines.push_back(Fill(now.Count() != 1 ? "That would have proved that {coin} is the odd coin."
                         : now.Heavy != 0
                             ? "That would have proved that {coin} is the odd coin, and that it"
                               " is heavy."
                             : "That would have proved that {coin} is the odd coin, and that it"
                               " is light.",
                         {{"coin", coin}}));
    return {lines, std::nullopt};
}

}  // namespace

std::vector<Section> AnalysisSections(const GameAnalysis& analysis) {
    std::vector<Section> sections{Start(analysis)};
    for (std::size_t k = 0; k < analysis.Weighings.size(); ++k) {
        sections.push_back(Weighing(k, analysis.Weighings[k]));
    }
    if (analysis.WeighingUnderWay) {
        sections.push_back(
            {{"A weighing is under way. It is shown here once the scale comes to rest."},
             std::nullopt});
    }
    if (analysis.OnTheScale) {
        sections.push_back(PreviewSection(*analysis.OnTheScale));
    }
    if (analysis.HintAsked) {
        sections.push_back(HintSection(analysis));
    }
    if (analysis.Guessed != 0) {
        sections.push_back(End(analysis));
    }
    return sections;
}

std::vector<std::string> Lines(const std::vector<Section>& sections) {
    std::vector<std::string> lines;
    for (const Section& section : sections) {
        if (!lines.empty()) {
            lines.emplace_back();
        }
        lines.insert(lines.end(), section.Paragraphs.begin(), section.Paragraphs.end());
    }
    return lines;
}

std::vector<std::string> AnalysisLines(const GameAnalysis& analysis) {
    return Lines(AnalysisSections(analysis));
}

}  // namespace quindle::analysis
