// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#include "board/TextWords.h"

#include <charconv>

namespace quindle {

// Splits a text at its spaces and reads words as bounded numbers. finished_ is set as the last
// word is handed out, so Finished is true before Next first returns nothing.
std::optional<std::string_view> Words::Next() {
    if (finished_) {
        return std::nullopt;
    }
    const std::size_t space = rest_.find(' ');
    const std::string_view word = rest_.substr(0, space);
    if (space == std::string_view::npos) {
        finished_ = true;
    } else {
        rest_.remove_prefix(space + 1);
    }
    return word;
}

std::optional<int> NumberIn(std::optional<std::string_view> word, int low, int high) {
    if (!word || word->empty()) {
        return std::nullopt;
    }
    int value = 0;
    const char* const end = word->data() + word->size();
    const auto [stop, error] = std::from_chars(word->data(), end, value);
    // "12x" stops at the x, short of end, and is refused; a number too large for int comes back as
    // an error.
    if (error != std::errc() || stop != end || value < low || value > high) {
        return std::nullopt;
    }
    return value;
}

}  // namespace quindle
