// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "board/TextFill.h"

namespace quindle::testing {
namespace {

// Covers Fill, which replaces each {name} in a sentence with the value listed for that name, and
// FillSentence, which also writes a capital where a filled value begins a sentence. The plain
// tests fix how names are matched and what happens to braces that match none. The table then runs
// FillSentence over sentences in several languages, each with one part called "part". In both
// functions a value goes in once and is not searched for further parts.
TEST(TextFill, FillsEachNamedPartWhereverTheSentencePutsIt) {
    EXPECT_EQ(Fill("{coin} against {other}", {{"coin", "coin 1"}, {"other", "coin 2"}}),
              "coin 1 against coin 2");
    EXPECT_EQ(Fill("{other}, then {coin}", {{"coin", "1"}, {"other", "2"}}), "2, then 1");
    EXPECT_EQ(Fill("{n} of {n}", {{"n", "8"}}), "8 of 8");
}

TEST(TextFill, LeavesWhatNamesNoPartAsItIs) {
    EXPECT_EQ(Fill("no parts", {{"n", "8"}}), "no parts");
    EXPECT_EQ(Fill("{unknown} {n}", {{"n", "8"}}), "{unknown} 8");
    // The first brace finds its closing brace only after the n, so a name read from there would be
    // "open {n", which is not listed. The inner {n} must still be found and filled.
    EXPECT_EQ(Fill("{open {n}", {{"n", "8"}}), "{open 8");
    EXPECT_EQ(Fill("ends open {", {}), "ends open {");
    // The value spells its own part, so a fill that searched its own output would find {n} again
    // without end.
    EXPECT_EQ(Fill("{n}", {{"n", "{n}"}}), "{n}") << "a filled part is not filled again";
}

// Language only labels the failure message and the test name; the sentence and the part decide the
// result.
struct SentenceCase {
    const char* Language;
    const char* Sentence;
    const char* Part;
    const char* Filled;
};

// A translation may put a phrase first in a sentence or within it; the phrase comes as it reads
// within one, and the game writes a capital where the sentence begins with it, and only there.
class FillSentenceTest : public ::testing::TestWithParam<SentenceCase> {};

TEST_P(FillSentenceTest, APartTakesACapitalOnlyWhereItBeginsASentence) {
    EXPECT_EQ(FillSentence(GetParam().Sentence, {{"part", GetParam().Part}}), GetParam().Filled)
        << GetParam().Language;
}

// A mark that ends a sentence counts only with a space after it: "Done! " brings a capital, "1."
// directly before the part does not, nor do a colon or semicolon. A leading space, "¿" or "¡" does
// not hide a beginning. "żółta" starts with a letter of more than one byte in UTF-8, and "硬貨" has
// no capital, so it stays. The index keeps test names unique where a language repeats.
INSTANTIATE_TEST_SUITE_P(
    EachLanguage, FillSentenceTest,
    ::testing::Values(
        SentenceCase{"en", "{part} would have been better.", "coin 1 against coin 2",
                     "Coin 1 against coin 2 would have been better."},
        SentenceCase{"fr", "Il aurait mieux valu peser {part}.", "les pièces 1 et 2",
                     "Il aurait mieux valu peser les pièces 1 et 2."},
        SentenceCase{"fr", "{part} sont authentiques.", "les pièces 9 et 10",
                     "Les pièces 9 et 10 sont authentiques."},
        SentenceCase{"pt_BR", "Teria sido melhor pesar {part}.", "as moedas 1 e 2",
                     "Teria sido melhor pesar as moedas 1 e 2."},
        SentenceCase{"pl", "Lepsze byłoby ważenie: {part}.", "monety 1 i 2",
                     "Lepsze byłoby ważenie: monety 1 i 2."},
        SentenceCase{"pl", "{part}: kliknij monety.", "żółta", "Żółta: kliknij monety."},
        SentenceCase{"ru", " {part} — настоящие.", "монеты 9 и 10", " Монеты 9 и 10 — настоящие."},
        SentenceCase{"de", "Eine gute Wägung: Münze 1 gegen Münze 2. {part}.", "sie teilt die 6",
                     "Eine gute Wägung: Münze 1 gegen Münze 2. Sie teilt die 6."},
        SentenceCase{"es", "Ya está. ¿{part}?", "cuál", "Ya está. ¿Cuál?"},
        SentenceCase{"es", "¡{part} es la moneda falsa!", "la moneda 7",
                     "¡La moneda 7 es la moneda falsa!"},
        SentenceCase{"en", "Done! {part}", "coin 7 is light", "Done! Coin 7 is light"},
        SentenceCase{"en", "Which? {part}", "coin 7", "Which? Coin 7"},
        SentenceCase{"en", "Version 1.{part}", "a", "Version 1.a"},
        SentenceCase{"en", "First Weighing; {part}", "the left side",
                     "First Weighing; the left side"},
        SentenceCase{"ja", "{part}は本物です。", "硬貨 9", "硬貨 9は本物です。"}),
    [](const auto& info) { return std::to_string(info.index) + "_" + info.param.Language; });

TEST(TextFill, FillWritesEachPartAsItIs) {
    EXPECT_EQ(Fill("{left} against {right}", {{"left", "coin 1"}, {"right", "coin 2"}}),
              "coin 1 against coin 2");
    // Both parts begin a sentence, but the second value starts with a brace, which has no capital.
    EXPECT_EQ(FillSentence("{left}. {right}", {{"left", "coin 1"}, {"right", "{left}"}}),
              "Coin 1. {left}")
        << "a filled part is not filled again";
}

}  // namespace
}  // namespace quindle::testing
