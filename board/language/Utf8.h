// SPDX-FileCopyrightText: 2027 The Quindle developers
// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace quindle::language {

// A character read from the front of a UTF-8 text, and how many bytes it took; none (0 bytes)
// for a text that does not start with a whole character.
struct Utf8Point {
    char32_t Point = 0;
    std::size_t Bytes = 0;
};

Utf8Point FirstPointOf(std::string_view text);

// A character below U+10000 in UTF-8.
std::string Utf8Of(char32_t point);

}  // namespace quindle::language
