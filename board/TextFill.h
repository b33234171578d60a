// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

namespace quindle {

using TextParts = std::initializer_list<std::pair<std::string_view, std::string>>;

// A whole sentence with its named parts filled in, so that the words around a number or a list
// of coins stay one text that may put them in any order: Fill("Coin {coin} is light.",
// {{"coin", "5"}}) is "Coin 5 is light." A name the sentence does not hold is left out; a brace
// that opens no known name stays as it is. Each part goes in as it is: Fill makes the phrases
// that other texts hold ("coin 1 against coin 2").
std::string Fill(std::string_view sentence, TextParts parts);

// The same for a text the player reads whole, where a translation may put a phrase first: a part
// that begins one of its sentences (at the start, or after ". ", "! " or "? ") begins with a
// capital, and only there. So a part never decides its own case, and "{pans} would have been
// better" reads "Coin 1 against coin 2 would have been better" and its French "Il aurait mieux
// valu peser {pans}" keeps "les pièces 1 et 2" small.
std::string FillSentence(std::string_view sentence, TextParts parts);

}  // namespace quindle
