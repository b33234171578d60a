// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "board/language/Translated.h"

namespace quindle::testing {
namespace {

using language::LanguagesWanted;
using Names = std::vector<std::string>;

// One row of locale settings and the catalogue names they should lead to, best first. The rows
// show LcAll beating LcMessages, and LcMessages beating Lang, while the colon-separated list in
// Language goes ahead of the locale so chosen.
struct WantedCase {
    const char* Name;
    const char* Language;
    const char* LcAll;
    const char* LcMessages;
    const char* Lang;
    Names Wanted;
};

class Environment : public ::testing::TestWithParam<WantedCase> {};

TEST_P(Environment, AsksForTheCataloguesInGettextsOrder) {
    const WantedCase& env = GetParam();
    EXPECT_EQ(LanguagesWanted(env.Language, env.LcAll, env.LcMessages, env.Lang), env.Wanted);
}

// An encoding or modifier is dropped, and a name with a country is followed by its bare language:
// de_AT@euro gives de_AT, then de. C and POSIX add no name, yet Language still counts under C. A
// name already listed is not repeated, so de_DE:de with de_DE.UTF-8 gives two names, not four. The
// row's name becomes part of the test's name, so it must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Cases, Environment,
    ::testing::Values(
        WantedCase{"Nothing", "", "", "", "", {}}, WantedCase{"CLocale", "", "", "", "C.UTF-8", {}},
        WantedCase{"Posix", "", "POSIX", "", "", {}},
        WantedCase{"Lang", "", "", "", "de_DE.UTF-8", {"de_DE", "de"}},
        WantedCase{"Modifier", "", "", "", "de_AT@euro", {"de_AT", "de"}},
        WantedCase{"MessagesOverLang", "", "", "fr_FR.UTF-8", "de_DE.UTF-8", {"fr_FR", "fr"}},
        WantedCase{"AllOverMessages", "", "es_ES", "fr_FR", "de_DE", {"es_ES", "es"}},
        WantedCase{"LanguageFirst",
                   "pt_BR:pl",
                   "",
                   "",
                   "de_DE.UTF-8",
                   {"pt_BR", "pt", "pl", "de_DE", "de"}},
        WantedCase{"LanguageUnderC", "de", "", "", "C.UTF-8", {"de"}},
        WantedCase{"EmptyEntries", ":de::", "", "", "", {"de"}},
        WantedCase{"EachOnce", "de_DE:de", "", "", "de_DE.UTF-8", {"de_DE", "de"}}),
    [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace quindle::testing
