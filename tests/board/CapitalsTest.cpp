// SPDX-FileCopyrightText: 2027 The Quindle developers
// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "board/language/Capitals.h"

namespace quindle::testing {
namespace {

struct Capital {
    // Names the case in the test's name and in a failure; the function under test is given the
    // text alone, so no rule here may depend on the language.
    const char* Language;
    const char* Small;
    const char* Capitalised;
};

// A text as each language may begin a sentence with it, and the same text as the game writes it
// there, the capital written out.
class CapitalsTest : public ::testing::TestWithParam<Capital> {};

TEST_P(CapitalsTest, TheFirstLetterAloneIsWrittenAsUnicodeBeginsAWord) {
    EXPECT_EQ(Capitalised(GetParam().Small), GetParam().Capitalised) << GetParam().Language;
}

// Two cases differ from plain uppercasing: ß stays, as Unicode's full capital for it is two
// letters, and ǆ becomes the titlecase ǅ, not Ǆ. The index keeps test names unique where a
// language repeats, as in 1_de and 2_de; gtest takes only letters, digits and underscores there,
// hence pt_BR.
INSTANTIATE_TEST_SUITE_P(
    EachScript, CapitalsTest,
    ::testing::Values(
        Capital{"en", "left against right", "Left against right"},
        Capital{"de", "über der Waage", "Über der Waage"}, Capital{"de", "ähnlich", "Ähnlich"},
        Capital{"de", "ß stays", "ß stays"},
        Capital{"fr", "écu 1 contre écu 2", "Écu 1 contre écu 2"}, Capital{"fr", "œuvre", "Œuvre"},
        Capital{"fr", "ça", "Ça"}, Capital{"es", "ñandú", "Ñandú"},
        Capital{"pl", "żółta: kliknij monetę", "Żółta: kliknij monetę"},
        Capital{"pl", "łatwo", "Łatwo"}, Capital{"pl", "ćma", "Ćma"},
        Capital{"pt_BR", "à esquerda", "À esquerda"}, Capital{"it", "è pesante", "È pesante"},
        Capital{"nl", "ĳzer", "Ĳzer"}, Capital{"cs", "řeka", "Řeka"}, Capital{"ro", "șir", "Șir"},
        Capital{"vi", "đồng", "Đồng"}, Capital{"vi", "ở", "Ở"}, Capital{"hr", "ǆep", "ǅep"},
        Capital{"el", "ζυγαριά", "Ζυγαριά"}, Capital{"el", "ώρα", "Ώρα"},
        Capital{"ru", "красная монета", "Красная монета"}, Capital{"ru", "ёлка", "Ёлка"},
        Capital{"uk", "їжак", "Їжак"}, Capital{"sr", "љубав", "Љубав"},
        Capital{"hy", "մետաղադրամ", "Մետաղադրամ"}, Capital{"ja", "ａ", "Ａ"}),
    [](const auto& info) { return std::to_string(info.index) + "_" + info.param.Language; });

TEST(Capitals, WhatHasNoCapitalStaysAsItIs) {
    // A digit, brace or emoji in front is not skipped to reach a later letter: "5 coins" keeps its
    // small c. Broken UTF-8 must come back byte for byte: C3 and E2 82 are cut short, and FF
    // begins no character. The space after FF also ends the hex escape, which would otherwise
    // swallow "abc".
    for (const char* text : {"", "Left", "Ĳzer", "Żółta", "5 coins", "{pans}", "硬币", "コイン",
                             "\xC3", "\xFF abc", "\xE2\x82", "\xF0\x9F\x98\x80 face"}) {
        EXPECT_EQ(Capitalised(text), text);
    }
}

}  // namespace
}  // namespace quindle::testing
