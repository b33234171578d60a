// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#include <cstddef>

#include "board/NumberText.h"
#include "board/TextFill.h"
#include "board/analysis/WeighingAnalysis.h"
#include "board/analysis/WholePlan.h"
#include "board/language/Translated.h"
#include "board/view/Captions.h"

// The plan's rows say, as the plan's lines after the guess do, what would be weighed and what
// each outcome would prove; the player's own game is named in words, so that a screen reader
// hears it as the eye sees it.
namespace quindle::analysis {

namespace {

// "First Weighing: coins 1, 2, 3 and 4 against coins 5, 6, 7 and 8"
std::string PlanWeighingWords(std::size_t k, const Pans& pans) {
    // TRANSLATORS: a row of the whole plan (Show The Whole Plan): {weighing} is "First Weighing"
    // or the like, {pans} the coins on each pan ("coins 1 and 2 against coins 3 and 4").
    return Fill(Translated("{weighing}: {pans}"),
                {{"weighing", captions::Weighings().at(k)}, {"pans", PansPhrase(pans)}});
}

// What a leaf of the plan proves: the coin, and its weight where the plan proved that too.
std::string LeafWords(const Possibilities& now) {
    if (now.Count() == 0) {
        // TRANSLATORS: a row of the whole plan: no deal gives this outcome of the weighings.
        return Translated("this cannot happen.");
    }
    const char* proved =
        // TRANSLATORS: a row of the whole plan: the weighings prove the coin but not its weight;
        // {coin} is "coin 7".
        Translated("{coin} is the odd coin, light or heavy.");
    if (now.Count() == 1) {
        proved = now.Heavy != 0
                     // TRANSLATORS: a row of the whole plan: {coin} is "coin 7".
                     ? Translated("{coin} is the odd coin, and it is heavy.")
                     // TRANSLATORS: a row of the whole plan: {coin} is "coin 7".
                     : Translated("{coin} is the odd coin, and it is light.");
    }
    return Fill(proved, {{"coin", CoinsPhrase(now.Coins())}});
}

std::string StepWords(const PlanStep& step, std::size_t k) {
    return step.Weighing ? PlanWeighingWords(k, *step.Weighing) : LeafWords(step.Now);
}

// "If the left side is heavier: Second Weighing: ..."
std::string OutcomeWords(std::size_t outcome, const std::string& then) {
    const char* const words[] = {
        // TRANSLATORS: a row of the whole plan, below a weighing: {then} is the next weighing
        // ("Second Weighing: coin 1 against coin 2") or what the weighings prove ("coin 7 is the
        // odd coin, and it is light.").
        Translated("If the left side is heavier: {then}"),
        // TRANSLATORS: a row of the whole plan, below a weighing: {then} as above.
        Translated("If the right side is heavier: {then}"),
        // TRANSLATORS: a row of the whole plan, below a weighing: {then} as above.
        Translated("If the two sides balance: {then}")};
    return Fill(words[outcome], {{"then", then}});
}

// The player's game, in words at the end of the row it passes.
std::string WithPath(const std::string& words, PlayersPath path,
                     const std::optional<Pans>& instead) {
    if (path == PlayersPath::Followed) {
        // TRANSLATORS: ends a row of the whole plan that the player's own weighings followed;
        // {row} is the row's words.
        return Fill(Translated("{row} (your game came this way)"), {{"row", words}});
    }
    if (path == PlayersPath::LeftHere && instead) {
        // TRANSLATORS: ends the row of the whole plan where the player's weighings left it; {row}
        // is the row's words, {left} and {right} the sets of coins the player weighed ("coins 1
        // and 2").
        return Fill(Translated("{row} (here your game left the plan: you weighed {left} against"
                               " {right})"),
                    {{"row", words},
                     {"left", CoinsPhrase(instead->Left)},
                     {"right", CoinsPhrase(instead->Right)}});
    }
    return words;
}

PlanRow RowsBelow(const PlanStep& step, std::size_t k, const WholePlan& plan) {
    PlanRow row{{}, step.Path, {}};
    for (std::size_t outcome = 0; outcome < step.Then.size(); ++outcome) {
        const PlanStep& next = step.Then[outcome];
        PlanRow below = RowsBelow(next, k + 1, plan);
        below.Words =
            WithPath(OutcomeWords(outcome, StepWords(next, k + 1)), next.Path, plan.Instead);
        row.Below.push_back(std::move(below));
    }
    return row;
}

}  // namespace

std::string PlanHeading(const WholePlan& plan) {
    if (plan.After == 0) {
        const char* fromTheStart =
            // TRANSLATORS: names the tree of Show The Whole Plan, above it.
            Translated("A plan that always finds the odd coin, from the start, for every outcome:");
        return fromTheStart;
    }
    // TRANSLATORS: names the tree of Show The Whole Plan, once the player's weighings can no
    // longer surely find the coin: {n} is how many of them still could (1 or 2).
    return Fill(TranslatedCount("Your first weighing still left a plan sure to find the odd coin;"
                                " the next one did not. A plan that always finds it from there,"
                                " for every outcome:",
                                "Your first {n} weighings still left a plan sure to find the odd"
                                " coin; the next one did not. A plan that always finds it from"
                                " there, for every outcome:",
                                static_cast<unsigned long>(plan.After)),
                {{"n", PlainForm(plan.After)}});
}

PlanRow PlanRows(const WholePlan& plan) {
    const auto first = static_cast<std::size_t>(plan.After);
    PlanRow row = RowsBelow(plan.First, first, plan);
    row.Words = WithPath(StepWords(plan.First, first), plan.First.Path, plan.Instead);
    return row;
}

}  // namespace quindle::analysis
