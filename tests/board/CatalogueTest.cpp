// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "board/language/Catalogue.h"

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

TEST(Catalogue, WholeIsNotEmpty) {
    EXPECT_FALSE(Catalogue(SampleBytes()).Empty());
}

}  // namespace
}  // namespace quindle::testing
