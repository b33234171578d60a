// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

namespace quindle::language {

// Which of a translation's plural forms a count takes, by the rule a catalogue states in its
// header in C's own syntax: "nplurals=2; plural=(n != 1);" for English and German, three forms
// for Polish. The header is read as GNU gettext reads it, so that a catalogue msgfmt accepts says
// here what it says to every other program: a header without both "nplurals=" and "plural=", or
// whose rule does not read whole, takes GNU's own default, two forms with the first for 1 alone.
class PluralRule {
  public:
    PluralRule() = default;

    static PluralRule InHeader(std::string_view header);

    // A form at or beyond the number the header states is the first, as GNU takes it.
    std::uint64_t Form(std::uint64_t n) const;

  private:
    PluralRule(std::string rule, std::uint64_t forms) : rule_(std::move(rule)), forms_(forms) {}

    std::string rule_ = "n != 1";
    std::uint64_t forms_ = 2;
};

}  // namespace quindle::language
