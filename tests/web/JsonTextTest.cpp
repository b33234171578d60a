// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
// The JSON texts the page parses: separators in nested objects and arrays, escapes, and places
// in twips written to the last digit.
#include "web/JsonText.h"

#include <gtest/gtest.h>

#include <string>

namespace quindle {
namespace {

TEST(JsonText, SeparatesFieldsAndElementsAtEveryDepth) {
    JsonText json;
    json.Object([&] {
        json.Field("a", 1);
        json.Key("b");
        json.Array([&] {
            json.Value(true);
            json.Value(false);
            json.Object([&] { json.Field("c", "x"); });
            json.Array([] {});
        });
        json.Field("d", std::string("y"));
    });
    EXPECT_EQ(json.Text(), R"({"a":1,"b":[true,false,{"c":"x"},[]],"d":"y"})");
}

TEST(JsonText, EscapesQuotesBackslashesAndControlCharacters) {
    JsonText json;
    json.Value("say \"12\" \\ \n\t\x01 \xC3\x97");
    EXPECT_EQ(json.Text(), R"("say \"12\" \\ \u000a\u0009\u0001 )"
                           "\xC3\x97\"");
}

TEST(JsonText, WritesAPlaceInTwipsToItsLastDigit) {
    const struct {
        float twips;
        const char* text;
    } cases[] = {
        {0.0F, "0"},
        {300.0F, "300"},
        {1234.5F, "1234.5"},
        {-20.25F, "-20.25"},
        {0.1F, "0.100000001490116119384765625"},
        {1999.875F, "1999.875"},
    };
    for (const auto& c : cases) {
        JsonText json;
        json.Value(c.twips);
        EXPECT_EQ(json.Text(), c.text) << c.twips;
    }
}

}  // namespace
}  // namespace quindle
