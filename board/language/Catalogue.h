// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "board/language/PluralRule.h"

namespace quindle::language {

// One language's texts, read from the bytes of a compiled GNU gettext catalogue (a .mo file, as
// msgfmt writes it). Both front ends hand it the same file, so the desktop and the page say the
// same, and neither needs the C library's gettext (the page has none). Bytes that are not a whole
// catalogue give an empty one: every text then stays English, never half of them.
class Catalogue {
  public:
    Catalogue() = default;
    explicit Catalogue(std::string bytes);

    Catalogue(const Catalogue&) = delete;
    Catalogue& operator=(const Catalogue&) = delete;

    bool Empty() const { return texts_.empty(); }

    // The translation of an English text in its context ("" for none), or nullptr where the
    // catalogue has none. The text lives as long as the catalogue.
    const char* Find(std::string_view context, std::string_view english) const;

    // The translation of a text counted n times, in the language's own plural form. Where the
    // translation holds fewer forms than the rule asks for, the first, as GNU gives it.
    const char* FindCounted(std::string_view one, unsigned long n) const;

  private:
    std::string bytes_;
    // From the English, with its context before a \4 as msgfmt keeps it, to the translation, in
    // the file's order: msgfmt sorts the English, so a look-up is a binary search, and the page
    // carries no hash table for it. A counted text's translation holds its forms one after
    // another, each ending in \0.
    using Text = std::pair<std::string_view, std::string_view>;
    std::vector<Text> texts_;
    PluralRule plural_;

    const std::string_view* Translation(std::string_view key) const;
};

}  // namespace quindle::language
