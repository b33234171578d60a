// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "board/language/Translated.h"

namespace quindle::testing {
namespace {

// Read in binary mode so that no byte is changed on the way. A file that cannot be opened gives an
// empty string, which Speak answers with false, so the test that expects true fails.
std::string SampleBytes() {
    std::ifstream file(QUINDLE_SAMPLE_MO, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

// Each test leaves the game speaking English, as every other test expects.
class Speaking : public ::testing::Test {
  protected:
    void TearDown() override { language::Speak(""); }
};

TEST_F(Speaking, EnglishWithoutACatalogue) {
    EXPECT_STREQ(Translated("Sorry"), "Sorry");
    EXPECT_STREQ(TranslatedIn("pan", "left"), "left");
    EXPECT_STREQ(TranslatedCount("{n} coin", "{n} coins", 1), "{n} coin");
    // In English only a count of 1 takes the singular, so 0 goes with the plural. The {n} is left
    // for the caller to fill.
    EXPECT_STREQ(TranslatedCount("{n} coin", "{n} coins", 0), "{n} coins");
    EXPECT_STREQ(TranslatedCount("{n} coin", "{n} coins", 12), "{n} coins");
}

TEST_F(Speaking, TheCataloguesLanguageAndEnglishWhereItHasNoText) {
    EXPECT_TRUE(language::Speak(SampleBytes()));
    EXPECT_STREQ(Translated("Sorry"), "Przykro mi");
    EXPECT_STREQ(TranslatedIn("pan", "left"), "lewa");
    // A catalogue brings its own plural forms, so the count picks among those and not between the
    // two English texts.
    EXPECT_STREQ(TranslatedCount("{n} coin", "{n} coins", 12), "{n} monet");
    EXPECT_STREQ(Translated("Hey!"), "Hey!");
    EXPECT_STREQ(Translated("Not yet translated"), "Not yet translated");
}

// Callers may hold on to the pointer they were given: it must still read the old text after
// another language is loaded.
TEST_F(Speaking, KeepsTextsHandedOutWhenTheLanguageChanges) {
    language::Speak(SampleBytes());
    const char* sorry = Translated("Sorry");
    EXPECT_FALSE(language::Speak(""));
    EXPECT_STREQ(Translated("Sorry"), "Sorry");
    EXPECT_STREQ(sorry, "Przykro mi");
}

TEST_F(Speaking, EnglishWholeForADamagedCatalogue) {
    // A catalogue cut off after 100 bytes is refused as a whole, so no text from it is mixed with
    // the English.
    EXPECT_FALSE(language::Speak(SampleBytes().substr(0, 100)));
    EXPECT_STREQ(Translated("Sorry"), "Sorry");
    EXPECT_STREQ(TranslatedIn("pan", "left"), "left");
}

}  // namespace
}  // namespace quindle::testing
