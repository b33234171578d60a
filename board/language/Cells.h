// SPDX-FileCopyrightText: 2027 The Quindle developers
// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>

namespace quindle::language {

// How many character cells a UTF-8 text takes in a record of weighings, whose columns are cells
// of the font's average width: two for a character Unicode's East Asian Width calls wide or
// fullwidth (a Chinese or Japanese character, its punctuation, "（"), one for any other, and one
// for each byte that is no whole character.
int Cells(std::string_view text);

// What parts a sentence from the next: a space, but nothing after a wide character, as Chinese
// and Japanese sentences follow each other ("…です。コイン1…").
std::string_view SpaceAfter(std::string_view sentence);

}  // namespace quindle::language
