// SPDX-FileCopyrightText: 2027 The Quindle developers
// SPDX-License-Identifier: MIT
#include "board/language/Capitals.h"

#include <algorithm>
#include <cstdint>

#include "board/language/CapitalsTable.h"
#include "board/language/Utf8.h"

namespace quindle {

namespace {

char32_t CapitalOf(char32_t letter) {
    // The first run ending at or past the letter is the only candidate, so the runs must be sorted
    // and not overlap.
    const auto* run = std::lower_bound(
        language::CapitalRuns.begin(), language::CapitalRuns.end(), letter,
        [](const language::CapitalRun& each, char32_t point) { return each.Last < point; });
    // Testing First before subtracting keeps the unsigned difference from wrapping; with a Step of
    // 2, First + 1 has no capital here.
    if (run == language::CapitalRuns.end() || letter < run->First ||
        (letter - run->First) % run->Step != 0) {
        return letter;
    }
    // Delta can be negative: "a" (0x61) reaches "A" (0x41) by -32.
    return static_cast<char32_t>(static_cast<std::int32_t>(letter) + run->Delta);
}

}  // namespace

std::string Capitalised(std::string_view text) {
    // Every letter with a capital lies below U+10000, as Utf8Of writes.
    const language::Utf8Point first = language::FirstPointOf(text);
    if (first.Bytes == 0 || first.Point >= 0x10000) {
        return std::string(text);
    }
    // Skips the old letter's own bytes, as its capital may take another number.
    return language::Utf8Of(CapitalOf(first.Point)) + std::string(text.substr(first.Bytes));
}

}  // namespace quindle
