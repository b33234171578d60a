// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "board/TextFill.h"

namespace quindle::testing {
namespace {

// Parts are found by name, so a translation may put them in another order or use one twice.
TEST(TextFill, FillsEachNamedPartWhereverTheSentencePutsIt) {
    EXPECT_EQ(Fill("{coin} against {other}", {{"coin", "coin 1"}, {"other", "coin 2"}}),
              "coin 1 against coin 2");
    EXPECT_EQ(Fill("{other}, then {coin}", {{"coin", "1"}, {"other", "2"}}), "2, then 1");
    EXPECT_EQ(Fill("{n} of {n}", {{"n", "8"}}), "8 of 8");
}

TEST(TextFill, LeavesWhatNamesNoPartAsItIs) {
    EXPECT_EQ(Fill("no parts", {{"n", "8"}}), "no parts");
    EXPECT_EQ(Fill("{unknown} {n}", {{"n", "8"}}), "{unknown} 8");
    // The first brace is not closed before the next one opens, so it stays as plain text and {n}
    // after it is still filled.
    EXPECT_EQ(Fill("{open {n}", {{"n", "8"}}), "{open 8");
    EXPECT_EQ(Fill("ends open {", {}), "ends open {");
    // Filled text is not searched again, so a value that holds braces comes through unchanged.
    EXPECT_EQ(Fill("{n}", {{"n", "{n}"}}), "{n}") << "a filled part is not filled again";
}

}  // namespace
}  // namespace quindle::testing
