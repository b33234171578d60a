// SPDX-FileCopyrightText: 2027 The Quindle developers
// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

namespace quindle {

// The text, in UTF-8, with its first letter as Unicode begins a word with it: "Left" for "left",
// "Żółta" for "żółta", "Красная" for "красная". Every small letter of the Latin, Greek, Cyrillic
// and Armenian scripts has its capital (the digraph "ǆ" its title case "ǅ"), by Unicode's own
// mapping of one letter to one; a text that starts otherwise (a capital, a digit, a Chinese or
// Japanese character, bytes that are no UTF-8) stays as it is.
std::string Capitalised(std::string_view text);

}  // namespace quindle
