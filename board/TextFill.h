// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

namespace quindle {

// A whole sentence with its named parts filled in, so that the words around a number or a list
// of coins stay one text that may put them in any order: Fill("Coin {coin} is light.",
// {{"coin", "5"}}) is "Coin 5 is light." A name the sentence does not hold is left out; a brace
// that opens no known name stays as it is.
std::string Fill(std::string_view sentence,
                 std::initializer_list<std::pair<std::string_view, std::string>> parts);

}  // namespace quindle
