// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "board/language/PluralRule.h"

namespace quindle::testing {
namespace {

using language::PluralRule;

// The rules of the five languages the game is translated into, and of English, as their
// catalogues state them.
constexpr const char* Germanic = "(n != 1)";
// Zero takes the first form here, while the rule above gives it the second.
constexpr const char* French = "(n > 1)";
// The last digit picks the middle form, except in the teens: 24 ends in 4 and 24 >= 20, so form 1;
// 12 ends in 2, but 12 is neither below 10 nor at least 20, so form 2.
constexpr const char* Polish = "(n==1 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2)";

// A header with room for every form the rules below give.
std::uint64_t FormOf(const std::string& rule, std::uint64_t n) {
    return PluralRule::InHeader("Plural-Forms: nplurals=9; plural=" + rule + ";\n").Form(n);
}

struct RuleCase {
    const char* Name;
    const char* Rule;
    std::uint64_t Count;
    std::uint64_t Form;
};

class PluralRules : public ::testing::TestWithParam<RuleCase> {};

TEST_P(PluralRules, GiveEachCountItsForm) {
    EXPECT_EQ(FormOf(GetParam().Rule, GetParam().Count), GetParam().Form);
}

INSTANTIATE_TEST_SUITE_P(
    Languages, PluralRules,
    ::testing::Values(
        RuleCase{"GermanicZero", Germanic, 0, 1}, RuleCase{"GermanicOne", Germanic, 1, 0},
        RuleCase{"GermanicTwo", Germanic, 2, 1}, RuleCase{"FrenchZero", French, 0, 0},
        RuleCase{"FrenchOne", French, 1, 0}, RuleCase{"FrenchTwo", French, 2, 1},
        RuleCase{"PolishOne", Polish, 1, 0}, RuleCase{"PolishThree", Polish, 3, 1},
        RuleCase{"PolishFive", Polish, 5, 2}, RuleCase{"PolishTwelve", Polish, 12, 2},
        RuleCase{"PolishThirteen", Polish, 13, 2}, RuleCase{"PolishTwentyFour", Polish, 24, 1},
        RuleCase{"PolishOneHundredOne", Polish, 101, 2},
        RuleCase{"NoBlanks", "n%10==1&&n%100!=11?0:1", 21, 0},
        RuleCase{"NotAndSums", "!(n - 2) + n * 0 + 6 / 3 - 2", 2, 1},
        RuleCase{"NotBindsTightest", "!n + 1", 0, 2},
        RuleCase{"ComparisonsLeftToRight", "3 > 2 > 1", 0, 0},
        RuleCase{"ConditionalInTheMiddle", "n ? n > 5 ? 2 : 1 : 0", 7, 2},
        RuleCase{"ElseTakesTheOr", "n > 5 ? 0 : 0 || n", 3, 1},
        RuleCase{"Nested", "n<2 ? 0 : n<=4 ? 1 : n>=10 ? 3 : 2", 7, 2},
        RuleCase{"TabsAreBlanks", "\tn\t> 1", 2, 1}, RuleCase{"Always", "0", 7, 0},
        // The count and the sums are unsigned and wrap, as in GNU's unsigned long.
        RuleCase{"SubtractionWraps", "n - 1 > 5", 0, 1},
        RuleCase{"LargeCounts", "n % 10 == 7 ? 3 : 4", 10'000'000'007, 3},
        RuleCase{"DigitsWrap", "n == 18446744073709551617", 1, 1},
        // Only the branches a count takes are worked out: these divide by zero for no count.
        RuleCase{"DivisionNotTaken", "n == 0 ? 3 : 10 / n", 0, 3},
        RuleCase{"OrStopsAtTrue", "n == 0 || 5 / n > 2", 0, 1},
        RuleCase{"AndStopsAtFalse", "n != 0 && 5 % n", 0, 0}),
    [](const auto& info) { return std::string(info.param.Name); });

struct HeaderCase {
    const char* Name;
    std::string Header;
    // The forms of the counts 0, 1, 2 and 5.
    std::array<std::uint64_t, 4> Forms;
};

class PluralHeaders : public ::testing::TestWithParam<HeaderCase> {};

TEST_P(PluralHeaders, AreReadAsGnuReadsThem) {
    const PluralRule rule = PluralRule::InHeader(GetParam().Header);
    const std::array<std::uint64_t, 4> forms{rule.Form(0), rule.Form(1), rule.Form(2),
                                             rule.Form(5)};
    EXPECT_EQ(forms, GetParam().Forms) << GetParam().Header;
}

std::string Brackets(int depth, const std::string& inside) {
    return std::string(static_cast<std::size_t>(depth), '(') + inside +
           std::string(static_cast<std::size_t>(depth), ')');
}

// GNU's own default, for every count: the first form for 1 alone.
constexpr std::array<std::uint64_t, 4> Default{1, 0, 1, 1};
constexpr std::array<std::uint64_t, 4> FrenchForms{0, 0, 1, 1};

INSTANTIATE_TEST_SUITE_P(
    Cases, PluralHeaders,
    ::testing::Values(
        HeaderCase{"Usual", "Language: fr\nPlural-Forms: nplurals=2; plural=(n > 1);\n",
                   FrenchForms},
        HeaderCase{"RuleAtTheEndOfItsLine",
                   "Language: fr\nPlural-Forms: nplurals=2; plural=(n > 1)\n"
                   "X-Generator: Poedit 3.4\n",
                   FrenchForms},
        HeaderCase{"RuleAtTheEndOfTheHeader", "Plural-Forms: nplurals=2; plural=n > 1",
                   FrenchForms},
        HeaderCase{"CrlfAfterTheSemicolon",
                   "Language: fr\r\nPlural-Forms: nplurals=2; plural=(n > 1);\r\n", FrenchForms},
        // GNU's lexer skips spaces and tabs alone: a carriage return ends nothing, and breaks
        // the rule.
        HeaderCase{"CrlfEndingTheRule",
                   "Plural-Forms: nplurals=2; plural=(n > 1)\r\nX-Generator: Lokalize\r\n",
                   Default},
        HeaderCase{"NoHeader", "", Default},
        HeaderCase{"NoPluralForms", "Language: fr\nContent-Type: text/plain; charset=UTF-8\n",
                   Default},
        HeaderCase{"MissingNplurals", "Plural-Forms: plural=(n > 1);\n", Default},
        HeaderCase{"MissingPlural", "Plural-Forms: nplurals=2;\n", Default},
        HeaderCase{"MisspeltNplural", "Plural-Forms: nplural=2; plural=(n > 1);\n", Default},
        // GNU takes the first "plural=", here the one inside the misspelt field: the rule "3"
        // is read, and it names a form beyond the two stated, so every count takes the first.
        HeaderCase{"MisspeltNpluralBeforeTheField",
                   "X-Note: nplural=3\nPlural-Forms: nplurals=2; plural=(n > 1);\n",
                   {0, 0, 0, 0}},
        HeaderCase{"NpluralsNotANumber", "Plural-Forms: nplurals=two; plural=(n > 1);\n", Default},
        HeaderCase{"BlanksBeforeTheNumber", "Plural-Forms: nplurals=\n 2; plural=(n > 1);\n",
                   FrenchForms},
        HeaderCase{"RuleThatDoesNotRead", "Plural-Forms: nplurals=2; plural=(n > 1;\n", Default},
        HeaderCase{"RuleWithJunk", "Plural-Forms: nplurals=2; plural=n > 1 junk;\n", Default},
        HeaderCase{"EmptyRule", "Plural-Forms: nplurals=2; plural=;\n", Default},
        HeaderCase{"SingleEquals", "Plural-Forms: nplurals=2; plural=n = 1;\n", Default},
        HeaderCase{"AfterAZeroByte",
                   std::string("Language: fr\0Plural-Forms: nplurals=2; plural=(n > 1);\n", 55),
                   Default},
        // The form a rule gives at or beyond nplurals is the first.
        HeaderCase{"FormBeyondNplurals", "Plural-Forms: nplurals=2; plural=n;\n", {0, 1, 0, 0}},
        HeaderCase{"NoFormsAtAll", "Plural-Forms: nplurals=0; plural=n;\n", {0, 0, 0, 0}},
        HeaderCase{"HugeNplurals",
                   "Plural-Forms: nplurals=99999999999999999999999; plural=n;\n",
                   {0, 1, 2, 5}},
        // A count whose own path divides by zero takes the default's form.
        HeaderCase{
            "DivisionByZero", "Plural-Forms: nplurals=4; plural=12 / (n % 4) % 3;\n", {1, 0, 0, 0}},
        HeaderCase{"RemainderByZero", "Plural-Forms: nplurals=2; plural=n % 0;\n", Default},
        // Each bracket takes the reader two calls deeper, "n > 1" three: 98 brackets reach 199
        // calls, 99 go past the 200 the reader allows itself.
        HeaderCase{"NestedWithinTheBound",
                   "Plural-Forms: nplurals=2; plural=" + Brackets(98, "n > 1") + ";\n",
                   FrenchForms},
        HeaderCase{"NestedBeyondTheBound",
                   "Plural-Forms: nplurals=2; plural=" + Brackets(99, "n > 1") + ";\n", Default},
        HeaderCase{"NestedBracketsDeeply",
                   "Plural-Forms: nplurals=2; plural=" + Brackets(20'000, "n > 1") + ";\n",
                   Default},
        HeaderCase{"NotsDeeply",
                   "Plural-Forms: nplurals=2; plural=" + std::string(20'000, '!') + "n;\n",
                   Default},
        HeaderCase{"ConditionalsDeeply",
                   [] {
                       std::string rule = "Plural-Forms: nplurals=2; plural=";
                       for (int i = 0; i < 20'000; ++i) {
                           rule += "n == 7 ? 0 : ";
                       }
                       return rule + "n > 1;\n";
                   }(),
                   Default},
        HeaderCase{"LongSumsAreNoNesting",
                   [] {
                       std::string rule = "Plural-Forms: nplurals=2; plural=n > 1";
                       for (int i = 0; i < 20'000; ++i) {
                           rule += " + 0";
                       }
                       return rule + ";\n";
                   }(),
                   FrenchForms}),
    [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace quindle::testing
