// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#include "board/TextFill.h"

#include <algorithm>

namespace quindle {

// Copies the sentence in one pass from left to right, swapping each known name and its braces for
// its text, which is not searched again, so braces inside a value stay.
std::string Fill(std::string_view sentence,
                 std::initializer_list<std::pair<std::string_view, std::string>> parts) {
    std::string filled;
    filled.reserve(sentence.size());
    std::size_t at = 0;
    while (at < sentence.size()) {
        const std::size_t open = sentence.find('{', at);
        const std::size_t close = sentence.find('}', open);
        if (open == std::string_view::npos || close == std::string_view::npos) {
            break;
        }
        const std::string_view name = sentence.substr(open + 1, close - open - 1);
        // If a name is given twice, the first one counts.
        const auto part = std::find_if(parts.begin(), parts.end(),
                                       [&](const auto& named) { return named.first == name; });
        filled += sentence.substr(at, open - at);
        if (part != parts.end()) {
            filled += part->second;
            at = close + 1;
        } else {
            filled += '{';
            // Steps past the brace alone, so a known name further in is still found: with n as 5,
            // "{x {n}" becomes "{x 5".
            at = open + 1;
        }
    }
    filled += sentence.substr(std::min(at, sentence.size()));
    return filled;
}

}  // namespace quindle
