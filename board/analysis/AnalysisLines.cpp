// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#include <array>
#include <cstdint>

#include "board/NumberText.h"
#include "board/TextFill.h"
#include "board/analysis/WeighingAnalysis.h"
#include "board/language/Cells.h"
#include "board/language/Translated.h"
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

unsigned long Count(int n) {
    return static_cast<unsigned long>(n);
}

std::string Weighings(int n) {
    // TRANSLATORS: how many weighings are left, in the account of the weighings ("With {left}
    // left, ..."); {n} is the number.
    return Fill(TranslatedCount("{n} weighing", "{n} weighings", Count(n)), {{"n", Number(n)}});
}

std::string PossibilitiesPhrase(int n) {
    // TRANSLATORS: a number of possibilities (a coin and whether it is light or heavy), in the
    // account of the weighings; {n} is the number.
    return Fill(TranslatedCount("{n} possibility", "{n} possibilities", Count(n)),
                {{"n", Number(n)}});
}

// How a weighing came out, as the player's record tells it and as a plan would have had it.
struct ResultWords {
    const char* Happened;
    const char* Would;
};

ResultWords WordsFor(WeighResult result) {
    if (result == WeighResult::Heavier) {
        // TRANSLATORS: ends the account's line on a player's weighing ("First Weighing: coin 1
        // against coin 2. The left side is heavier.").
        return {Translated("The left side is heavier."),
                // TRANSLATORS: ends a line of the plan the account gives after the guess ("First
                // Weighing: coin 1 against coin 2; the left side would be heavier.").
                Translated("the left side would be heavier")};
    }
    if (result == WeighResult::Lighter) {
        // TRANSLATORS: ends the account's line on a player's weighing ("First Weighing: coin 1
        // against coin 2. The right side is heavier.").
        return {Translated("The right side is heavier."),
                // TRANSLATORS: ends a line of the plan the account gives after the guess ("First
                // Weighing: coin 1 against coin 2; the right side would be heavier.").
                Translated("the right side would be heavier")};
    }
    // TRANSLATORS: ends the account's line on a player's weighing ("First Weighing: coin 1
    // against coin 2. The two sides balance.").
    return {Translated("The two sides balance."),
            // TRANSLATORS: ends a line of the plan the account gives after the guess ("First
            // Weighing: coin 1 against coin 2; the two sides would balance.").
            Translated("the two sides would balance")};
}

// "First Weighing: coins 1 and 2 against coins 3 and 4. The two sides balance."
std::string WeighingLine(std::size_t k, const RecordedWeighing& weighing) {
    // TRANSLATORS: a line of the account that tells a weighing: {weighing} is "First Weighing" or
    // the like, {pans} the coins on each pan, {result} how it came out, a sentence of its own.
    return FillSentence(Translated("{weighing}: {pans}. {result}"),
                        {{"weighing", captions::Weighings().at(k)},
                         {"pans", PansPhrase({weighing.Left, weighing.Right})},
                         {"result", WordsFor(weighing.Result).Happened}});
}

// "First Weighing: coin 6 against coin 7; the right side would be heavier."
std::string PlannedWeighingLine(std::size_t k, const RecordedWeighing& weighing) {
    // TRANSLATORS: a line of a plan that would have found the odd coin: {weighing} is "First
    // Weighing" or the like, {pans} the coins on each pan, {result} how it would come out.
    return FillSentence(Translated("{weighing}: {pans}; {result}."),
                        {{"weighing", captions::Weighings().at(k)},
                         {"pans", PansPhrase({weighing.Left, weighing.Right})},
                         {"result", WordsFor(weighing.Result).Would}});
}

std::string SplitPhrase(int before, const Split& split) {
    // TRANSLATORS: how a weighing would part the possibilities by its three outcomes ("it would
    // split the 24 into 8, 8 and 8"); all four are numbers. It may start a sentence.
    return Fill(Translated("it would split the {before} into {first}, {second} and {third}"),
                {{"before", Number(before)},
                 {"first", Number(split[0])},
                 {"second", Number(split[1])},
                 {"third", Number(split[2])}});
}

// How a sentence on a weighing ends: plainly, or saying that it could not fail, which on the last
// weighing proves the coin whatever it shows, and before it keeps a sure plan.
enum class SureEnd : std::uint8_t { Plain, ProvesTheCoin, KeepsASurePlan };

SureEnd SureEndOf(bool sure, int weighingsLeft) {
    if (!sure) {
        return SureEnd::Plain;
    }
    return weighingsLeft == 1 ? SureEnd::ProvesTheCoin : SureEnd::KeepsASurePlan;
}

// The coins the weighings had cleared that a weighing puts on the scale.
CoinSet GenuineOn(const Pans& pans, const Possibilities& before) {
    return static_cast<CoinSet>((pans.Left | pans.Right) & before.Genuine());
}

// "in 3 of the 4 cases": of the possibilities left, each as likely as the next, in how many the
// coin is found.
std::string CasesPhrase(int found, int count) {
    // TRANSLATORS: in the account, how often a weighing and the best play after it find the odd
    // coin ("it would find it in 3 of the 4 cases"); {found} and {count} are numbers of
    // possibilities, each as likely as the next.
    return Fill(TranslatedCount("in {found} of the {count} case", "in {found} of the {count} cases",
                                Count(count)),
                {{"found", Number(found)}, {"count", Number(count)}});
}

// Why a better weighing is better, as its sentence ends: by the chance of finding the coin where
// none is sure; else by being sure, which on the last weighing proves the coin, and before it
// keeps a sure plan. Where the sure one leaves as many at worst as the player's, the reason is
// that its worst is one coin, light or heavy.
enum class BetterEnd : std::uint8_t { Chance, ProvesTheCoin, OneCoinEitherWay, KeepsASurePlan };

BetterEnd BetterEndOf(const WeighingReport& report, int weighingsLeft) {
    switch (SureEndOf(report.Best.Of.Sure, weighingsLeft)) {
        case SureEnd::Plain:
            return BetterEnd::Chance;
        case SureEnd::ProvesTheCoin:
            return report.Best.Of.Worst < report.Made.Worst ? BetterEnd::ProvesTheCoin
                                                            : BetterEnd::OneCoinEitherWay;
        case SureEnd::KeepsASurePlan:
            break;
    }
    return BetterEnd::KeepsASurePlan;
}

std::string BetterSentence(const WeighingReport& report, int weighingsLeft) {
    const Pans& best = report.Best.Weighing;
    const CoinSet genuine = GenuineOn(best, report.Before);
    const auto n = Count(CountOf(genuine));
    const std::array<const char*, 4> plain{
        // TRANSLATORS: in the account, a weighing better than the player's when none is sure:
        // {pans} is "coin 1 against coin 2", {split} "it would split the 4 into 1, 1 and 2",
        // {cases} "in 3 of the 4 cases".
        Translated("{pans} would have been better: {split} and find the coin {cases}."),
        // TRANSLATORS: in the account, a last weighing better than the player's, sure to prove the
        // coin: {pans} is "coin 1 against coin 2", {split} "it would split the 4 into 1, 1 and 2".
        Translated("{pans} would have been better: {split}, and whatever it showed, it would "
                   "prove the odd coin."),
        // TRANSLATORS: in the account, a last weighing better than the player's, sure to prove the
        // coin though it may leave as many: {pans} is "coin 1 against coin 2", {split} "it would
        // split the 4 into 1, 1 and 2", {worst} the most it leaves ("2").
        Translated("{pans} would have been better: {split}; its {worst} are one coin, light or "
                   "heavy, so whatever it showed, it would prove the odd coin."),
        // TRANSLATORS: in the account, an earlier weighing better than the player's, sure to keep a
        // plan: {pans} is "coin 1 against coin 2", {split} "it would split the 24 into 8, 8 and 8".
        Translated("{pans} would have been better: {split}, and whatever it showed, a plan could "
                   "still always find the odd coin.")};
    const std::array<const char*, 4> aside{
        // TRANSLATORS: in the account, a weighing better than the player's when none is sure:
        // {pans} is "coin 1 against coin 11", {coins} "coin 1", {split} "it would split the 4
        // into 1, 1 and 2", {cases} "in 3 of the 4 cases".
        TranslatedCount("{pans} would have been better ({coins} is known to be genuine): {split} "
                        "and find the coin {cases}.",
                        "{pans} would have been better ({coins} are known to be genuine): {split} "
                        "and find the coin {cases}.",
                        n),
        // TRANSLATORS: in the account, a last weighing better than the player's: {pans} is "coin 1
        // against coin 11", {coins} "coin 1", {split} "it would split the 4 into 1, 1 and 2".
        TranslatedCount("{pans} would have been better ({coins} is known to be genuine): {split}, "
                        "and whatever it showed, it would prove the odd coin.",
                        "{pans} would have been better ({coins} are known to be genuine): {split}, "
                        "and whatever it showed, it would prove the odd coin.",
                        n),
        // TRANSLATORS: in the account, a last weighing better than the player's, sure to prove the
        // coin though it may leave as many: {pans} is "coin 1 against coin 11", {coins} "coin 1",
        // {split} "it would split the 4 into 1, 1 and 2", {worst} the most it leaves ("2").
        TranslatedCount("{pans} would have been better ({coins} is known to be genuine): {split}; "
                        "its {worst} are one coin, light or heavy, so whatever it showed, it would "
                        "prove the odd coin.",
                        "{pans} would have been better ({coins} are known to be genuine): {split}; "
                        "its {worst} are one coin, light or heavy, so whatever it showed, it would "
                        "prove the odd coin.",
                        n),
        // TRANSLATORS: in the account, a better weighing before the last: {pans} is "coin 1 against
        // coin 2", {coins} "coin 1", {split} "it would split the 8 into 3, 3 and 2".
        TranslatedCount("{pans} would have been better ({coins} is known to be genuine): {split}, "
                        "and whatever it showed, a plan could still always find the odd coin.",
                        "{pans} would have been better ({coins} are known to be genuine): {split}, "
                        "and whatever it showed, a plan could still always find the odd coin.",
                        n)};
    const auto end = static_cast<std::size_t>(BetterEndOf(report, weighingsLeft));
    return FillSentence((genuine == 0 ? plain : aside).at(end),
                        {{"pans", PansPhrase(best)},
                         {"coins", CoinsPhrase(genuine)},
                         {"split", SplitPhrase(report.Before.Count(), report.BestOutcomes)},
                         {"cases", CasesPhrase(report.Best.Of.Found, report.Before.Count())},
                         {"worst", Number(report.Best.Of.Worst)}});
}

// A weighing as good at finding the coin as the best, which the best would have split more
// evenly: a remark, not a fault.
std::string EvenerSentence(const WeighingReport& report) {
    const Pans& best = report.Best.Weighing;
    const CoinSet genuine = GenuineOn(best, report.Before);
    const std::string evener = FillSentence(
        genuine == 0
            // TRANSLATORS: in the account, after "No weighing could have done better at finding
            // the coin.": {pans} is "coins 1 and 9 against coins 10 and 11", then four numbers.
            ? Translated("{pans} would also have split the {before} more evenly: {first}, "
                         "{second} and {third}.")
            // TRANSLATORS: in the account, after "No weighing could have done better at finding
            // the coin.": {pans} is "coins 1 and 9 against coins 10 and 11", {coins} "coin 1",
            // then four numbers.
            : TranslatedCount("{pans} ({coins} is known to be genuine) would also have split the "
                              "{before} more evenly: {first}, {second} and {third}.",
                              "{pans} ({coins} are known to be genuine) would also have split the "
                              "{before} more evenly: {first}, {second} and {third}.",
                              Count(CountOf(genuine))),
        {{"pans", PansPhrase(best)},
         {"coins", CoinsPhrase(genuine)},
         {"before", Number(report.Before.Count())},
         {"first", Number(report.BestOutcomes[0])},
         {"second", Number(report.BestOutcomes[1])},
         {"third", Number(report.BestOutcomes[2])}});
    // TRANSLATORS: follows the account's sentence on the player's weighing when none could have
    // found the coin more often, though one would have split more evenly; keep the space it
    // starts with.
    const char* better = Translated(" No weighing could have done better at finding the coin.");
    return better + std::string(language::SpaceAfter(better)) + evener;
}

std::string QualityLine(const WeighingReport& report, int weighingsLeft) {
    const std::array<const char*, 3> leaves{
        // TRANSLATORS: in the account, on the player's weighing: {worst} is a number ("6"),
        // {before} "8 possibilities".
        Translated("This weighing could leave at most {worst} of the {before}."),
        // TRANSLATORS: in the account, on the player's last weighing, sure to prove the coin:
        // {worst} is a number ("1"), {before} "3 possibilities".
        Translated("This weighing could leave at most {worst} of the {before}, and whatever it "
                   "showed, it would prove the odd coin."),
        // TRANSLATORS: in the account, on a weighing of the player's before the last, sure to keep
        // a plan: {worst} is a number ("8"), {before} "24 possibilities".
        Translated("This weighing could leave at most {worst} of the {before}, and whatever it "
                   "showed, a plan could still always find the odd coin.")};
    std::string line = FillSentence(
        leaves.at(static_cast<std::size_t>(SureEndOf(report.Made.Sure, weighingsLeft))),
        {{"worst", Number(report.Made.Worst)},
         {"before", PossibilitiesPhrase(report.Before.Count())}});
    if (!report.Made.Sure && report.Best.Of.Sure) {
        line += weighingsLeft == 1
                    // TRANSLATORS: follows the account's sentence on the player's last weighing
                    // when another was sure; keep the space it starts with.
                    ? Translated(" Not every outcome would prove the odd coin.")
                    // TRANSLATORS: follows the account's sentence on a weighing before the last
                    // when another was sure; keep the space it starts with.
                    : Translated(" Not every outcome would leave a sure plan.");
    }
    if (!report.Best.Of.Sure) {
        line += FillSentence(
            // TRANSLATORS: follows the account's sentence on the player's weighing when no weighing
            // could be sure; {cases} is "in 2 of the 4 cases". Keep the space it starts with.
            Translated(" No weighing could make sure of the odd coin; at best, this one "
                       "would find it {cases}."),
            {{"cases", CasesPhrase(report.Made.Found, report.Before.Count())}});
    }
    if (BetterByTheGoal(report.Best.Of, report.Made)) {
        return line + std::string(language::SpaceAfter(line)) +
               BetterSentence(report, weighingsLeft);
    }
    if (report.Best.Of.Worst < report.Made.Worst) {
        return line + EvenerSentence(report);
    }
    // TRANSLATORS: follows the account's sentence on the player's weighing when none could
    // have done better; keep the space it starts with.
    return line + Translated(" No weighing could have done better.");
}

// Why a weighing could come out only one way.
std::string NothingNewLine(const WeighingReport& report) {
    const auto scale = static_cast<CoinSet>(report.Weighing.Left | report.Weighing.Right);
    const std::string why =
        (scale & report.Before.Coins()) == 0
            // TRANSLATORS: {why} in the account's "This weighing told nothing new: it could only
            // come out one way, because {why}."
            ? Translated("every coin on the scale was already known to be genuine")
            : report.Before.Count() == 1
                  // TRANSLATORS: {why} in the account's "This weighing told nothing new: it could
                  // only come out one way, because {why}."
                  ? Translated("the odd coin and its weight were already proved")
                  // TRANSLATORS: {why} in the account's "This weighing told nothing new: it could
                  // only come out one way, because {why}."
                  : Translated("the weighings before it had already shown how it must come out");
    // TRANSLATORS: in the account, on a weighing whose outcome was known before: {why} is
    // "every coin on the scale was already known to be genuine" or another reason.
    return FillSentence(Translated("This weighing told nothing new: it could only come out one way,"
                                   " because {why}."),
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

// Luck is named only where it changed what could be found: an outcome that gave a sure plan
// where the weighing could not promise one, or proved the coin where no plan could have been
// sure of it. A weighing that kept a sure plan whatever it showed owed nothing to luck.
std::string LuckLine(const WeighingReport& report) {
    if (report.Made.Sure || !report.Findable) {
        return "";
    }
    if (!report.FindableBefore) {
        return Proves(report.After)
                   ? Translated(
                         // TRANSLATORS: in the account, after the sentence on the player's
                         // weighing, when its outcome proved the coin though no plan could have
                         // been sure to.
                         "The outcome was lucky: no plan could have been sure of finding the odd "
                         "coin, yet this outcome proved it.")
                   : Translated(
                         // TRANSLATORS: in the account, after the sentence on the player's
                         // weighing, when its outcome gave a sure plan though none could be sure
                         // before it.
                         "The outcome was lucky: no plan could have been sure of finding the odd "
                         "coin, yet after this outcome one can.");
    }
    // Where a sure plan was there to keep, the outcomes that lose it are those that leave the
    // most: the count alone tells the luck.
    return FillSentence(
        // TRANSLATORS: in the account, after the sentence on the player's weighing: {after}
        // and {worst} are numbers of possibilities ("1", "6").
        Translated("The outcome was lucky: it left {after}, where another outcome would have"
                   " left {worst}."),
        {{"after", Number(report.After.Count())}, {"worst", Number(report.Made.Worst)}});
}

// "one of coins 1, 2 and 3" or "coin 4": a set of which the odd coin may be any one.
std::string OneOf(CoinSet coins) {
    return CountOf(coins) == 1
               ? CoinsPhrase(coins)
               // TRANSLATORS: coins the odd coin may be any one of, in the account's "The odd coin
               // may be light and one of coins 5 and 6."; {coins} is "coins 5 and 6".
               : Fill(Translated("one of {coins}"), {{"coins", CoinsPhrase(coins)}});
}

// Which coin the odd one may be, each way: never a list that reads as if all of them were.
std::string MayBeSentence(const Possibilities& now) {
    const auto both = static_cast<CoinSet>(now.Light & now.Heavy);
    const auto light = static_cast<CoinSet>(now.Light & ~both);
    const auto heavy = static_cast<CoinSet>(now.Heavy & ~both);
    std::string ways;
    for (const auto& [coins, way] :
         {// TRANSLATORS: a way the odd coin may still be, in the account's "The odd coin may be
          // {ways}."; {coins} is "coin 4" or "one of coins 1, 2 and 3".
          std::pair{light, Translated("light and {coins}")},
          // TRANSLATORS: a way the odd coin may still be, in the account's "The odd coin may be
          // {ways}."; {coins} is "coin 4" or "one of coins 1, 2 and 3".
          std::pair{heavy, Translated("heavy and {coins}")},
          // TRANSLATORS: a way the odd coin may still be, in the account's "The odd coin may be
          // {ways}."; {coins} is "coin 4" or "one of coins 1, 2 and 3".
          std::pair{both, Translated("{coins}, light or heavy")}}) {
        if (coins != 0) {
            ways +=
                // TRANSLATORS: joins two ways the odd coin may be, in the account's "The odd coin
                // may be light and coin 2, or heavy and coin 1."
                (ways.empty() ? "" : Translated(", or ")) + Fill(way, {{"coins", OneOf(coins)}});
        }
    }
    // TRANSLATORS: follows "Still possible: 2 of 24." in the account; {ways} is "light and coin 2,
    // or heavy and coin 1". Keep the space it starts with.
    return FillSentence(Translated(" The odd coin may be {ways}."), {{"ways", ways}});
}

std::string StillPossibleLine(const Possibilities& now) {
    std::string line =
        // TRANSLATORS: in the account after each weighing: {count} and {all} are numbers of
        // possibilities ("8", "24").
        FillSentence(Translated("Still possible: {count} of {all}."),
                     {{"count", Number(now.Count())}, {"all", Number(AllPossibilities)}});
    if (Proves(now)) {
        return line;
    }
    line += MayBeSentence(now);
    if (now.Genuine() != 0) {
        // TRANSLATORS: in the account after each weighing: {coins} is the coins proved genuine,
        // "coins 9, 10, 11 and 12". Keep the space it starts with.
        line += FillSentence(TranslatedCount(" {coins} is genuine.", " {coins} are genuine.",
                                             Count(CountOf(now.Genuine()))),
                             {{"coins", CoinsPhrase(now.Genuine())}});
    }
    return line;
}

// One coin left is the odd coin; its weight is told where the weighings showed it.
std::string ProvedLine(const Possibilities& now) {
    const std::string coin = CoinsPhrase(now.Coins());
    if (now.Count() == 1) {
        return FillSentence(now.Heavy != 0
                                // TRANSLATORS: in the account, once the weighings prove the coin:
                                // {coin} is "coin 7".
                                ? Translated("{coin} is the odd coin, and it is heavy.")
                                // TRANSLATORS: in the account, once the weighings prove the coin:
                                // {coin} is "coin 7".
                                : Translated("{coin} is the odd coin, and it is light."),
                            {{"coin", coin}});
    }
    return FillSentence(
        // TRANSLATORS: in the account, once the weighings prove the coin but not its weight: {coin}
        // is "coin 7".
        Translated("{coin} is the odd coin. Whether it is light or heavy is not shown."),
        {{"coin", coin}});
}

std::string VerdictLine(const WeighingReport& report, int weighingsLeft, bool proof) {
    if (Proves(report.After)) {
        return ProvedLine(report.After);
    }
    if (weighingsLeft == 0 && proof) {
        // TRANSLATORS: in the account after the third weighing of a game of Proof Mode, when it
        // left the coin open: {coins} is the coins it may still be ("coins 11 and 12").
        return Fill(Translated("The odd coin is not proved, and in Proof Mode no guess among"
                               " {coins} can find it."),
                    {{"coins", CoinsPhrase(report.After.Coins())}});
    }
    if (weighingsLeft == 0) {
        return FillSentence(
            // TRANSLATORS: in the account after the third weighing, when it left the coin open:
            // {coins} is the coins it may still be ("coins 11 and 12").
            Translated("The odd coin is not proved: no guess among {coins} can be sure."),
            {{"coins", CoinsPhrase(report.After.Coins())}});
    }
    if (!report.Findable) {
        return FillSentence(
            // TRANSLATORS: in the account after a weighing: {left} is the weighings still to come
            // ("2 weighings").
            Translated("With {left} left, no plan can be sure of finding the odd coin."),
            {{"left", Weighings(weighingsLeft)}});
    }
    // Where the weighing could not promise a sure plan, only its outcome gave one.
    return FillSentence(
        report.Made.Sure
            // TRANSLATORS: in the account after a weighing sure to keep a plan: {left} is
            // the weighings still to come ("2 weighings").
            ? Translated("With {left} left, a plan can still always find the odd coin.")
            // TRANSLATORS: in the account after a weighing whose outcome gave a plan:
            // {left} is the weighings still to come ("2 weighings").
            : Translated("With {left} left, a plan can now always find the odd coin."),
        {{"left", Weighings(weighingsLeft)}});
}

std::string PictureCaption(const char* caption, const Possibilities& open) {
    return FillSentence(caption,
                        {{"count", Number(open.Count())}, {"all", Number(AllPossibilities)}});
}

Section Start(const GameAnalysis& analysis) {
    std::vector<std::string> lines;
    if (analysis.Proof) {
        lines.push_back(
            // TRANSLATORS: the account's first line in a game of Proof Mode, what the mode does.
            Translated("This game is in Proof Mode: at each weighing the scale chooses, of the"
                       " outcomes the weighings so far allow, the one that leaves the odd coin"
                       " hardest to find, and the coin is dealt to fit. Only a plan that is sure"
                       " of the coin, whatever the scale shows, finds it."));
    }
    lines.push_back(FillSentence(
        // TRANSLATORS: the account's first line: {coins} is the number of coins, {all} "24
        // possibilities".
        Translated("At the start any of the {coins} coins may be the odd coin, light or"
                   " heavy: {all}."),
        {{"coins", Number(CoinCount)}, {"all", PossibilitiesPhrase(AllPossibilities)}}));
    lines.push_back(
        // TRANSLATORS: the account's second line: why three weighings are enough and two are not.
        Translated("Each weighing has three outcomes: the left side is heavier, the right side is"
                   " heavier, or the two sides balance. Two weighings have only 9 outcomes between"
                   " them, too few to tell 24 possibilities apart; three weighings have 27, just"
                   " enough if each one divides what is still possible as evenly as it can."));
    if (analysis.Weighings.empty() && !analysis.WeighingUnderWay) {
        lines.push_back(FillSentence(
            // TRANSLATORS: in the account before the first weighing: {worst} is a number of
            // possibilities ("8 possibilities").
            Translated("No coins have been weighed yet. The best first weighing leaves at"
                       " most {worst}, whatever it shows."),
            {{"worst", PossibilitiesPhrase(analysis.BestFirst.Of.Worst)}}));
    }
    const Possibilities start;
    return {lines,
            // TRANSLATORS: the caption of the account's first picture of the possibilities:
            // {count} and {all} are numbers of possibilities ("24", "24").
            Picture{PictureCaption(Translated("At the start: {count} of {all} possible"), start),
                    start,
                    {}}};
}

// In Proof Mode no outcome is luck: the scale chose it.
std::string ChosenLine(const WeighingReport& report, bool proof) {
    if (proof) {
        return Translated(
            // TRANSLATORS: in the account of a game of Proof Mode, after the sentence on the
            // player's weighing.
            "The scale chose this outcome: of those the weighings allowed, it left the odd coin"
            " hardest to find.");
    }
    return LuckLine(report);
}

Section Weighing(std::size_t k, const WeighingReport& report, bool proof) {
    const std::array<const char*, WeighingsPerGame> after{
        // TRANSLATORS: the caption of a picture of the possibilities in the account: {count} and
        // {all} are numbers of possibilities ("8", "24").
        Translated("After the first weighing: {count} of {all} possible"),
        // TRANSLATORS: the caption of a picture of the possibilities in the account: {count} and
        // {all} are numbers of possibilities ("2", "24").
        Translated("After the second weighing: {count} of {all} possible"),
        // TRANSLATORS: the caption of a picture of the possibilities in the account: {count} and
        // {all} are numbers of possibilities ("1", "24").
        Translated("After the third weighing: {count} of {all} possible")};
    const int weighingsLeft = WeighingsPerGame - static_cast<int>(k);
    std::vector<std::string> lines;
    lines.push_back(WeighingLine(k, report.Weighing));
    if (Proves(report.Before) && report.Before.Count() > 1) {
        lines.push_back(
            // TRANSLATORS: in the account, on a weighing made once the coin was proved but not
            // whether it is light or heavy.
            Translated("The odd coin was already proved before this weighing; only its weight was"
                       " still open."));
    } else if (OutcomesPossible(report.Outcomes) == 1) {
        lines.push_back(NothingNewLine(report));
    } else {
        lines.push_back(QualityLine(report, weighingsLeft));
        if (const std::string chosen = ChosenLine(report, proof); !chosen.empty()) {
            lines.push_back(chosen);
        }
    }
    lines.push_back(StillPossibleLine(report.After));
    lines.push_back(VerdictLine(report, weighingsLeft - 1, proof));
    return {lines, Picture{PictureCaption(after.at(k), report.After), report.After, {}}};
}

// What each outcome would leave, whole sentences for the translators: one for each outcome (left
// heavier, right heavier, balance) and each ending, in the order of OutcomeEnding.
enum class OutcomeEnding : std::uint8_t { Proves, DoesNotProve, PlanStaysSure, NoPlanSure };

std::array<std::array<const char*, 4>, 3> WouldLeave() {
    return {{{// TRANSLATORS: in the account, before the last weighing is made: {left} is a number
              // ("1"), {before} "3 possibilities".
              Translated("If the left side is heavier, {left} of the {before} would be left, and "
                         "that would prove the odd coin."),
              // TRANSLATORS: in the account, before the last weighing is made: {left} is a number
              // ("1"), {before} "3 possibilities".
              Translated("If the left side is heavier, {left} of the {before} would be left, and "
                         "that would not prove the odd coin."),
              // TRANSLATORS: in the account, before the first or second weighing is made: {left} is
              // a number ("8"), {before} "24 possibilities".
              Translated("If the left side is heavier, {left} of the {before} would be left, and "
                         "a plan could still always find the odd coin."),
              // TRANSLATORS: in the account, before the first or second weighing is made: {left} is
              // a number ("8"), {before} "24 possibilities".
              Translated("If the left side is heavier, {left} of the {before} would be left, and "
                         "no plan could then be sure of finding the odd coin.")},
             {// TRANSLATORS: in the account, before the last weighing is made: {left} is a number
              // ("1"), {before} "3 possibilities".
              Translated("If the right side is heavier, {left} of the {before} would be left, and "
                         "that would prove the odd coin."),
              // TRANSLATORS: in the account, before the last weighing is made: {left} is a number
              // ("1"), {before} "3 possibilities".
              Translated("If the right side is heavier, {left} of the {before} would be left, and "
                         "that would not prove the odd coin."),
              // TRANSLATORS: in the account, before the first or second weighing is made: {left} is
              // a number ("8"), {before} "24 possibilities".
              Translated("If the right side is heavier, {left} of the {before} would be left, and "
                         "a plan could still always find the odd coin."),
              // TRANSLATORS: in the account, before the first or second weighing is made: {left} is
              // a number ("8"), {before} "24 possibilities".
              Translated("If the right side is heavier, {left} of the {before} would be left, and "
                         "no plan could then be sure of finding the odd coin.")},
             {// TRANSLATORS: in the account, before the last weighing is made: {left} is a number
              // ("1"), {before} "3 possibilities".
              Translated("If the two sides balance, {left} of the {before} would be left, and "
                         "that would prove the odd coin."),
              // TRANSLATORS: in the account, before the last weighing is made: {left} is a number
              // ("1"), {before} "3 possibilities".
              Translated("If the two sides balance, {left} of the {before} would be left, and "
                         "that would not prove the odd coin."),
              // TRANSLATORS: in the account, before the first or second weighing is made: {left} is
              // a number ("8"), {before} "24 possibilities".
              Translated("If the two sides balance, {left} of the {before} would be left, and a "
                         "plan could still always find the odd coin."),
              // TRANSLATORS: in the account, before the first or second weighing is made: {left} is
              // a number ("8"), {before} "24 possibilities".
              Translated("If the two sides balance, {left} of the {before} would be left, and no "
                         "plan could then be sure of finding the odd coin.")}}};
}

// Once the coin is proved, what an outcome would add is its weight: whole sentences for each
// outcome, in the order of ProvedEnding.
enum class ProvedEnding : std::uint8_t { Heavy, Light, Nothing };

std::array<std::array<const char*, 3>, 3> WouldShow() {
    return {{{// TRANSLATORS: in the account, before a weighing is made once the odd coin is
              // proved: {left} is "1 possibility".
              Translated("If the left side is heavier, {left} would be left, and that would show "
                         "that the odd coin is heavy."),
              // TRANSLATORS: in the account, before a weighing is made once the odd coin is
              // proved: {left} is "1 possibility".
              Translated("If the left side is heavier, {left} would be left, and that would show "
                         "that the odd coin is light."),
              // TRANSLATORS: in the account, before a weighing is made once the odd coin is
              // proved: {left} is "2 possibilities" or "1 possibility", as many as now.
              Translated("If the left side is heavier, {left} would be left, as now: that would "
                         "add nothing.")},
             {// TRANSLATORS: in the account, before a weighing is made once the odd coin is
              // proved: {left} is "1 possibility".
              Translated("If the right side is heavier, {left} would be left, and that would "
                         "show that the odd coin is heavy."),
              // TRANSLATORS: in the account, before a weighing is made once the odd coin is
              // proved: {left} is "1 possibility".
              Translated("If the right side is heavier, {left} would be left, and that would "
                         "show that the odd coin is light."),
              // TRANSLATORS: in the account, before a weighing is made once the odd coin is
              // proved: {left} is "2 possibilities" or "1 possibility", as many as now.
              Translated("If the right side is heavier, {left} would be left, as now: that would "
                         "add nothing.")},
             {// TRANSLATORS: in the account, before a weighing is made once the odd coin is
              // proved: {left} is "1 possibility".
              Translated("If the two sides balance, {left} would be left, and that would show "
                         "that the odd coin is heavy."),
              // TRANSLATORS: in the account, before a weighing is made once the odd coin is
              // proved: {left} is "1 possibility".
              Translated("If the two sides balance, {left} would be left, and that would show "
                         "that the odd coin is light."),
              // TRANSLATORS: in the account, before a weighing is made once the odd coin is
              // proved: {left} is "2 possibilities" or "1 possibility", as many as now.
              Translated("If the two sides balance, {left} would be left, as now: that would add "
                         "nothing.")}}};
}

// The weight is found where the outcome leaves fewer than there are now.
std::string ProvedOutcomeSentence(std::size_t n, const Possibilities& before,
                                  const Possibilities& after) {
    const ProvedEnding ending = after.Count() == before.Count() ? ProvedEnding::Nothing
                                : after.Heavy != 0              ? ProvedEnding::Heavy
                                                                : ProvedEnding::Light;
    return FillSentence(WouldShow().at(n).at(static_cast<std::size_t>(ending)),
                        {{"left", PossibilitiesPhrase(after.Count())}});
}

std::string OutcomeSentence(const Preview& preview, std::size_t n) {
    const std::array<const char*, 3> cannot{
        // TRANSLATORS: in the account, before a weighing is made, on an outcome it cannot have.
        Translated("The left side cannot be heavier."),
        // TRANSLATORS: in the account, before a weighing is made, on an outcome it cannot have.
        Translated("The right side cannot be heavier."),
        // TRANSLATORS: in the account, before a weighing is made, on an outcome it cannot have.
        Translated("The two sides cannot balance.")};
    const int left = preview.Outcomes.at(n);
    if (left == 0) {
        return cannot.at(n);
    }
    if (Proves(preview.Before)) {
        return ProvedOutcomeSentence(n, preview.Before,
                                     After(preview.Before, preview.Weighing.Left,
                                           preview.Weighing.Right, EveryResult.at(n)));
    }
    const bool sure = preview.Sure.at(n);
    const OutcomeEnding ending = preview.WeighingsLeft == 1
                                     ? (sure ? OutcomeEnding::Proves : OutcomeEnding::DoesNotProve)
                                 : sure ? OutcomeEnding::PlanStaysSure
                                        : OutcomeEnding::NoPlanSure;
    return FillSentence(
        WouldLeave().at(n).at(static_cast<std::size_t>(ending)),
        {{"left", Number(left)}, {"before", PossibilitiesPhrase(preview.Before.Count())}});
}

// A weighing tried in thought before it is spent.
Section PreviewSection(const Preview& preview) {
    std::vector<std::string> lines;
    lines.push_back(FillSentence(
        // TRANSLATORS: in the account, before a weighing is made: {pans} is the coins on each pan
        // ("coins 1 and 2 against coins 3 and 4").
        Translated("On the scale now: {pans}. Before you weigh, this is what each outcome"
                   " would leave."),
        {{"pans", PansPhrase(preview.Weighing)}}));
    for (std::size_t n = 0; n < preview.Outcomes.size(); ++n) {
        lines.push_back(OutcomeSentence(preview, n));
    }
    return {lines, std::nullopt};
}

std::string GoodWeighingSentence(const Hint& hint) {
    const Pans& best = hint.Best.Weighing;
    const CoinSet genuine = GenuineOn(best, hint.Before);
    const auto n = Count(CountOf(genuine));
    const std::array<const char*, 3> plain{
        // TRANSLATORS: after Show A Good Weighing: {pans} is "coin 1 against coin 2", {split}
        // "it would split the 6 into 2, 2 and 2".
        Translated("A good weighing now: {pans}. {split}."),
        // TRANSLATORS: after Show A Good Weighing, before the last weighing: {pans} is "coin 1
        // against coin 2", {split} "it would split the 3 into 1, 1 and 1".
        Translated("A good weighing now: {pans}. {split}, and whatever it showed, it would prove "
                   "the odd coin."),
        // TRANSLATORS: after Show A Good Weighing, before the first or second weighing: {pans} is
        // "coin 1 against coin 2", {split} "it would split the 24 into 8, 8 and 8".
        Translated("A good weighing now: {pans}. {split}, and whatever it showed, a plan could "
                   "still always find the odd coin.")};
    const std::array<const char*, 3> aside{
        // TRANSLATORS: after Show A Good Weighing: {pans} is "coin 1 against coin 2", {coins}
        // "coin 1", {split} "it would split the 6 into 2, 2 and 2".
        TranslatedCount("A good weighing now: {pans} ({coins} is known to be genuine). {split}.",
                        "A good weighing now: {pans} ({coins} are known to be genuine). {split}.",
                        n),
        // TRANSLATORS: after Show A Good Weighing, before the last weighing: {pans} is "coin 1
        // against coin 2", {coins} "coin 1", {split} "it would split the 4 into 1, 1 and 2".
        TranslatedCount("A good weighing now: {pans} ({coins} is known to be genuine). {split}, "
                        "and whatever it showed, it would prove the odd coin.",
                        "A good weighing now: {pans} ({coins} are known to be genuine). {split}, "
                        "and whatever it showed, it would prove the odd coin.",
                        n),
        // TRANSLATORS: after Show A Good Weighing, before the second weighing: {pans} is "coin 1
        // against coin 2", {coins} "coin 1", {split} "it would split the 8 into 3, 3 and 2".
        TranslatedCount("A good weighing now: {pans} ({coins} is known to be genuine). {split}, "
                        "and whatever it showed, a plan could still always find the odd coin.",
                        "A good weighing now: {pans} ({coins} are known to be genuine). {split}, "
                        "and whatever it showed, a plan could still always find the odd coin.",
                        n)};
    const auto end = static_cast<std::size_t>(SureEndOf(hint.Best.Of.Sure, hint.WeighingsLeft));
    return FillSentence((genuine == 0 ? plain : aside).at(end),
                        {{"pans", PansPhrase(best)},
                         {"coins", CoinsPhrase(genuine)},
                         {"split", SplitPhrase(hint.Before.Count(), hint.Outcomes)}});
}

Section HintSection(const GameAnalysis& analysis) {
    const bool lastUnderWay =
        analysis.WeighingUnderWay && analysis.Weighings.size() + 1 == std::size_t{WeighingsPerGame};
    if (analysis.WeighingUnderWay && !lastUnderWay) {
        // TRANSLATORS: in the account, what Show A Good Weighing gives while the scale still
        // swings after Weigh Coins.
        return {{Translated("A good weighing is suggested once the scale comes to rest; ask again"
                            " then.")},
                std::nullopt};
    }
    if (!analysis.Asked) {
        // TRANSLATORS: in the account, what Show A Good Weighing gives after the third weighing.
        return {{Translated("No weighings are left: there is no weighing to suggest.")},
                std::nullopt};
    }
    const Hint& hint = *analysis.Asked;
    if (Proves(hint.Before)) {
        // TRANSLATORS: in the account, what Show A Good Weighing gives once the coin is proved.
        return {{Translated("The odd coin is already proved: no weighing is needed to find it.")},
                std::nullopt};
    }
    const Pans& best = hint.Best.Weighing;
    std::vector<std::string> lines;
    lines.push_back(GoodWeighingSentence(hint));
    if (!hint.Best.Of.Sure) {
        lines.push_back(FillSentence(
            // TRANSLATORS: follows the good weighing Show A Good Weighing gives when none is sure
            // to find the coin; {cases} is "in 4 of the 6 cases".
            Translated("No weighing can make sure of the odd coin now; at best, this one would"
                       " find it {cases}, and none would find it more often."),
            {{"cases", CasesPhrase(hint.Best.Of.Found, hint.Before.Count())}}));
    }
    return {lines,
            // TRANSLATORS: the caption of the picture Show A Good Weighing adds to the account:
            // {count} and {all} are numbers of possibilities ("8", "24").
            Picture{PictureCaption(Translated("A good weighing now: {count} of {all} possible"),
                                   hint.Before),
                    hint.Before, best}};
}

Section End(const GameAnalysis& analysis) {
    std::vector<std::string> lines;
    lines.push_back(FillSentence(
        analysis.OddCoinHeavy
            // TRANSLATORS: in the account after the guess: {guessed} and {odd} are coins'
            // numbers ("5", "7").
            ? Translated("You guessed coin {guessed}. The odd coin was coin {odd}, and it was"
                         " heavy.")
            // TRANSLATORS: in the account after the guess: {guessed} and {odd} are coins'
            // numbers ("5", "7").
            : Translated("You guessed coin {guessed}. The odd coin was coin {odd}, and it was"
                         " light."),
        {{"guessed", Number(analysis.Guessed)}, {"odd", Number(analysis.OddCoin)}}));
    lines.push_back(
        // TRANSLATORS: in the account after the guess, before the plan's lines ("First Weighing:
        // coin 1 against coin 2; the left side would be heavier.").
        Translated("One plan that always finds the odd coin would have weighed, for this coin:"));
    Possibilities now;
    for (std::size_t k = 0; k < analysis.Plan.size(); ++k) {
        const RecordedWeighing& weighing = analysis.Plan[k];
        lines.push_back(PlannedWeighingLine(k, weighing));
        now = After(now, weighing.Left, weighing.Right, weighing.Result);
    }
    const std::string coin = CoinsPhrase(now.Coins());
    lines.push_back(FillSentence(
        now.Count() != 1
            // TRANSLATORS: in the account after the guess, the end of a plan that proves the
            // coin but not its weight: {coin} is "coin 7".
            ? Translated("That would have proved that {coin} is the odd coin.")
            : now.Heavy != 0
                  // TRANSLATORS: in the account after the guess, the end of the plan: {coin}
                  // is "coin 7".
                  ? Translated("That would have proved that {coin} is the odd coin, and"
                               " that it is heavy.")
                  // TRANSLATORS: in the account after the guess, the end of the plan: {coin}
                  // is "coin 7".
                  : Translated("That would have proved that {coin} is the odd coin, and"
                               " that it is light."),
        {{"coin", coin}}));
    return {lines, std::nullopt};
}

}  // namespace

std::string PansPhrase(const Pans& pans) {
    // TRANSLATORS: the coins on the two pans of a weighing: {left} and {right} are sets of coins
    // ("coins 1 and 2 against coins 3 and 4"); it may start a sentence.
    return Fill(Translated("{left} against {right}"),
                {{"left", CoinsPhrase(pans.Left)}, {"right", CoinsPhrase(pans.Right)}});
}

std::vector<Section> AnalysisSections(const GameAnalysis& analysis) {
    std::vector<Section> sections{Start(analysis)};
    for (std::size_t k = 0; k < analysis.Weighings.size(); ++k) {
        sections.push_back(Weighing(k, analysis.Weighings[k], analysis.Proof));
    }
    if (analysis.WeighingUnderWay) {
        sections.push_back(
            // TRANSLATORS: in the account while the scale still swings after Weigh Coins.
            {{Translated("A weighing is under way. It is shown here once the scale comes to"
                         " rest.")},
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
