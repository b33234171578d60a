// SPDX-FileCopyrightText: 2027 The Quindle developers
// SPDX-License-Identifier: MIT
#include "board/language/Capitals.h"

#include <algorithm>
#include <cstdint>

#include "board/language/CapitalsTable.h"

namespace quindle {

namespace {

// A letter read from the front of a UTF-8 text, and how many bytes it took; none for a text
// that does not start with a whole letter of two to three bytes or one of ASCII. Every letter
// with a capital lies below U+10000, so four bytes never need reading.
struct FirstLetter {
    char32_t Point = 0;
    std::size_t Bytes = 0;
};

FirstLetter FirstLetterOf(std::string_view text) {
    const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(text[i]); };
    const auto follows = [&](std::size_t i) { return i < text.size() && (byte(i) & 0xC0) == 0x80; };
    if (text.empty()) {
        return {};
    }
    if (byte(0) < 0x80) {
        return {byte(0), 1};
    }
    if ((byte(0) & 0xE0) == 0xC0 && follows(1)) {
        return {static_cast<char32_t>((byte(0) & 0x1F) << 6 | (byte(1) & 0x3F)), 2};
    }
    if ((byte(0) & 0xF0) == 0xE0 && follows(1) && follows(2)) {
        return {static_cast<char32_t>((byte(0) & 0x0F) << 12 | (byte(1) & 0x3F) << 6 |
                                      (byte(2) & 0x3F)),
                3};
    }
    return {};
}

std::string Utf8Of(char32_t point) {
    if (point < 0x80) {
        return {static_cast<char>(point)};
    }
    if (point < 0x800) {
        return {static_cast<char>(0xC0 | point >> 6), static_cast<char>(0x80 | (point & 0x3F))};
    }
    return {static_cast<char>(0xE0 | point >> 12), static_cast<char>(0x80 | (point >> 6 & 0x3F)),
            static_cast<char>(0x80 | (point & 0x3F))};
}

char32_t CapitalOf(char32_t letter) {
    const auto* run = std::lower_bound(
        language::CapitalRuns.begin(), language::CapitalRuns.end(), letter,
        [](const language::CapitalRun& each, char32_t point) { return each.Last < point; });
    if (run == language::CapitalRuns.end() || letter < run->First ||
        (letter - run->First) % run->Step != 0) {
        return letter;
    }
    return static_cast<char32_t>(static_cast<std::int32_t>(letter) + run->Delta);
}

}  // namespace

std::string Capitalised(std::string_view text) {
    const FirstLetter first = FirstLetterOf(text);
    if (first.Bytes == 0) {
        return std::string(text);
    }
    return Utf8Of(CapitalOf(first.Point)) + std::string(text.substr(first.Bytes));
}

}  // namespace quindle
