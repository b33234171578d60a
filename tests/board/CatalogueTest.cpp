// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "board/language/Catalogue.h"
#include "tests/support/MoFile.h"

namespace quindle::testing {
namespace {

using language::Catalogue;

// tests/board/language/sample.po as msgfmt compiles it.
std::string SampleBytes() {
    std::ifstream file(QUINDLE_SAMPLE_MO, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

std::string Found(const char* text) {
    return text ? text : "(none)";
}

TEST(Catalogue, FindsATextByItsEnglishAndItsContext) {
    const Catalogue sample(SampleBytes());
    EXPECT_EQ(Found(sample.Find("", "Sorry")), "Przykro mi");
    EXPECT_EQ(Found(sample.Find("pan", "left")), "lewa");
    EXPECT_EQ(Found(sample.Find("button", "left")), "w lewo");
    EXPECT_EQ(Found(sample.Find("", "left")), "(none)")
        << "a text with a context is only found in it";
    EXPECT_EQ(Found(sample.Find("", "Hey!")), "(none)");
    EXPECT_EQ(Found(sample.Find("", "Not yet translated")), "(none)");
    EXPECT_EQ(Found(sample.Find("", "")), "(none)") << "the header is no text of the game";
}

struct CountCase {
    const char* Name;
    unsigned long Count;
    const char* Form;
};

class CatalogueCounts : public ::testing::TestWithParam<CountCase> {};

TEST_P(CatalogueCounts, TakeTheLanguagesOwnPluralForm) {
    const Catalogue sample(SampleBytes());
    EXPECT_EQ(Found(sample.FindCounted("{n} coin", GetParam().Count)), GetParam().Form);
}

INSTANTIATE_TEST_SUITE_P(
    Polish, CatalogueCounts,
    ::testing::Values(CountCase{"One", 1, "{n} moneta"}, CountCase{"Two", 2, "{n} monety"},
                      CountCase{"Four", 4, "{n} monety"}, CountCase{"Five", 5, "{n} monet"},
                      CountCase{"Twelve", 12, "{n} monet"}, CountCase{"Fourteen", 14, "{n} monet"},
                      CountCase{"TwentyTwo", 22, "{n} monety"}, CountCase{"Zero", 0, "{n} monet"}),
    [](const auto& info) { return std::string(info.param.Name); });

struct DamageCase {
    const char* Name;
    std::size_t Keep;
    std::size_t Spoil;
};

class DamagedCatalogue : public ::testing::TestWithParam<DamageCase> {};

// A catalogue cut short or with a wrong magic number or table is refused whole, so that no
// language is ever spoken by half.
TEST_P(DamagedCatalogue, IsEmpty) {
    std::string bytes = SampleBytes().substr(0, GetParam().Keep);
    if (GetParam().Spoil < bytes.size()) {
        bytes[GetParam().Spoil] = '\x7f';
    }
    const Catalogue damaged(bytes);
    EXPECT_TRUE(damaged.Empty());
    EXPECT_EQ(Found(damaged.Find("", "Sorry")), "(none)");
}

INSTANTIATE_TEST_SUITE_P(Cases, DamagedCatalogue,
                         ::testing::Values(DamageCase{"NoBytes", 0, 99},
                                           DamageCase{"HeaderOnly", 20, 99},
                                           DamageCase{"CutShort", 200, 9999},
                                           DamageCase{"WrongMagic", 9999, 0},
                                           DamageCase{"TableOutside", 9999, 15}),
                         [](const auto& info) { return std::string(info.param.Name); });

// msgfmt sorts the English texts, and the reader searches them as sorted: a file whose entries are
// whole but out of order is no msgfmt catalogue, and would find the wrong texts or none.
TEST(Catalogue, OutOfOrderIsEmpty) {
    std::string bytes = SampleBytes();
    // The tables of English and of translations start at the words at 12 and 16 (msgfmt writes
    // the build machine's byte order: little-endian); each entry is 8 bytes. Swapping entries 1 and
    // 2 of both keeps every pair and breaks only the order.
    const auto word = [&](std::size_t at) {
        return static_cast<std::size_t>(static_cast<unsigned char>(bytes[at])) |
               static_cast<std::size_t>(static_cast<unsigned char>(bytes[at + 1])) << 8;
    };
    for (const std::size_t table : {word(12), word(16)}) {
        std::swap_ranges(bytes.begin() + static_cast<long>(table + 8),
                         bytes.begin() + static_cast<long>(table + 16),
                         bytes.begin() + static_cast<long>(table + 16));
    }
    EXPECT_TRUE(Catalogue(bytes).Empty());
}

struct FormsCase {
    const char* Name;
    const char* Header;
    unsigned long Count;
    const char* Form;
};

class CatalogueForms : public ::testing::TestWithParam<FormsCase> {};

// One counted text with two forms, under the header of each case.
TEST_P(CatalogueForms, AreTakenAsGnuTakesThem) {
    using namespace std::string_literals;
    const Catalogue catalogue(
        MoBytes({{"", GetParam().Header}, {"{n} coin\0{n} coins"s, "{n} piece\0{n} pieces"s}}));
    EXPECT_EQ(Found(catalogue.FindCounted("{n} coin", GetParam().Count)), GetParam().Form);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CatalogueForms,
    ::testing::Values(
        FormsCase{"RuleAtTheEndOfItsLine",
                  "Plural-Forms: nplurals=2; plural=(n > 1)\nX-Generator: Poedit 3.4\n", 0,
                  "{n} piece"},
        FormsCase{"NoRule", "Language: fr\n", 0, "{n} pieces"},
        // A third form that the translation lacks: GNU gives the first.
        FormsCase{"FewerFormsThanTheRule",
                  "Plural-Forms: nplurals=3; plural=n == 1 ? 0 : n == 2 ? 1 : 2;\n", 5,
                  "{n} piece"},
        FormsCase{"TheLastFormHeld",
                  "Plural-Forms: nplurals=3; plural=n == 1 ? 0 : n == 2 ? 1 : 2;\n", 2,
                  "{n} pieces"},
        FormsCase{"FormBeyondNplurals", "Plural-Forms: nplurals=1; plural=1;\n", 7, "{n} piece"}),
    [](const auto& info) { return std::string(info.param.Name); });

// A translation whose first form is empty is one not made: the English stands in, found plain or
// counted.
TEST(Catalogue, EmptyFirstFormIsNone) {
    using namespace std::string_literals;
    const Catalogue catalogue(MoBytes({{"", "Plural-Forms: nplurals=2; plural=(n != 1);\n"},
                                       {"{n} coin\0{n} coins"s, "\0{n} pieces"s}}));
    EXPECT_EQ(Found(catalogue.Find("", "{n} coin")), "(none)");
    EXPECT_EQ(Found(catalogue.FindCounted("{n} coin", 1)), "(none)");
    EXPECT_EQ(Found(catalogue.FindCounted("{n} coin", 2)), "{n} pieces");
}

TEST(Catalogue, WholeIsNotEmpty) {
    EXPECT_FALSE(Catalogue(SampleBytes()).Empty());
}

}  // namespace
}  // namespace quindle::testing
