// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>

namespace quindle::language {

// Which plural form a count takes, by the rule a catalogue states in its header in C's own
// syntax: "plural=(n != 1);" for English and German, three forms for Polish. A rule that does not
// read whole gives form 0 for every count, as a catalogue without a rule would.
int PluralForm(std::string_view rule, unsigned long n);

// The rule inside a catalogue's header: the text after "plural=" up to its ";", or "" for none.
std::string_view PluralRuleIn(std::string_view header);

}  // namespace quindle::language
