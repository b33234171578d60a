// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "board/language/PluralRule.h"

namespace quindle::testing {
namespace {

using language::PluralForm;
using language::PluralRuleIn;

// The rules of the five languages the game is translated into, and of English, as their
// catalogues state them.
constexpr const char* Germanic = "(n != 1)";
// Zero takes the first form here, while the rule above gives it the second.
constexpr const char* French = "(n > 1)";
// The last digit picks the middle form, except in the teens: 24 ends in 4 and 24 >= 20, so form 1;
// 12 ends in 2, but 12 is neither below 10 nor at least 20, so form 2.
constexpr const char* Polish = "(n==1 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2)";

struct RuleCase {
    const char* Name;
    const char* Rule;
    unsigned long Count;
    int Form;
};

class PluralRules : public ::testing::TestWithParam<RuleCase> {};

TEST_P(PluralRules, GiveEachCountItsForm) {
    EXPECT_EQ(PluralForm(GetParam().Rule, GetParam().Count), GetParam().Form);
}

// The cases after the languages try the grammar itself. NotAndSums with 2 is !(0) + 0 + 2 - 2 = 1,
// and Nested with 7 fails all three conditions and ends at the last value, 2.
INSTANTIATE_TEST_SUITE_P(
    Languages, PluralRules,
    ::testing::Values(RuleCase{"GermanicZero", Germanic, 0, 1},
                      RuleCase{"GermanicOne", Germanic, 1, 0},
                      RuleCase{"GermanicTwo", Germanic, 2, 1}, RuleCase{"FrenchZero", French, 0, 0},
                      RuleCase{"FrenchOne", French, 1, 0}, RuleCase{"FrenchTwo", French, 2, 1},
                      RuleCase{"PolishOne", Polish, 1, 0}, RuleCase{"PolishThree", Polish, 3, 1},
                      RuleCase{"PolishFive", Polish, 5, 2}, RuleCase{"PolishTwelve", Polish, 12, 2},
                      RuleCase{"PolishThirteen", Polish, 13, 2},
                      RuleCase{"PolishTwentyFour", Polish, 24, 1},
                      RuleCase{"PolishOneHundredOne", Polish, 101, 2},
                      RuleCase{"NoBlanks", "n%10==1&&n%100!=11?0:1", 21, 0},
                      RuleCase{"NotAndSums", "!(n - 2) + n * 0 + 6 / 3 - 2", 2, 1},
                      RuleCase{"Nested", "n<2 ? 0 : n<=4 ? 1 : n>=10 ? 3 : 2", 7, 2},
                      RuleCase{"Always", "0", 7, 0}),
    [](const auto& info) { return std::string(info.param.Name); });

class BrokenRules : public ::testing::TestWithParam<const char*> {};

// A rule that does not read whole gives the first form, for every count.
TEST_P(BrokenRules, GiveTheFirstForm) {
    // The count 5 matters: "(n != 1" read as far as it goes would give 1, so a result of 0 shows
    // that the unclosed rule was dropped.
    EXPECT_EQ(PluralForm(GetParam(), 5), 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, BrokenRules,
                         ::testing::Values("", "(n != 1", "n != 1)", "n ? 1", "n % 0", "m != 1",
                                           "n != 1 junk", "n !== 1"));

// The rule is what follows "plural=" up to the semicolon. Without a semicolon the rest of the text
// is taken, its newline included, and without the header the result is empty.
TEST(PluralRule, IsReadFromTheCataloguesHeader) {
    EXPECT_EQ(PluralRuleIn("Language: de\nPlural-Forms: nplurals=2; plural=(n != 1);\n"),
              "(n != 1)");
    EXPECT_EQ(PluralRuleIn("Plural-Forms: nplurals=2; plural=n>1\n"), "n>1\n");
    EXPECT_EQ(PluralRuleIn("Language: de\n"), "");
}

}  // namespace
}  // namespace quindle::testing
