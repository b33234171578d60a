// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

// Every text the game shows or speaks goes through these, in the language chosen at start-up; the
// English text is its own key, so the English game is the text as written. po/CMakeLists.txt
// gives xgettext their names, so the template lists every text that passes through them.
namespace quindle {

// The English text in the player's language.
const char* Translated(const char* english);

// The same for a short text whose sense depends on where it stands: context "pan" for "left".
const char* TranslatedIn(const char* context, const char* english);

// The text for a count of n, in the language's plural form for n: English has one for 1 and
// another for every other count, Polish three.
const char* TranslatedCount(const char* one, const char* many, unsigned long n);

// A text of a constant table, marked for the template with its context and kept in English: the
// table's reader translates it with TranslatedIn and the same context when it hands it out.
constexpr const char* ForTranslationIn(const char* /*context*/, const char* english) {
    return english;
}

}  // namespace quindle

namespace quindle::language {

// Speaks the language of this compiled catalogue from now on; bytes that are no catalogue, or
// none, speak English. Texts already handed out stay valid. Says whether a catalogue speaks.
bool Speak(std::string catalogue);

// Which language speaks now: 0 until the first Speak, then one more at each.
std::size_t Spoken();

// What Build makes from texts (the table of controls, the menus), made once for each language
// spoken and kept: a window holds what it was handed while it lives.
template <auto Build>
const auto& BuiltInEachLanguage() {
    static std::map<std::size_t, decltype(Build())> built;
    const auto [each, added] = built.try_emplace(Spoken());
    if (added) {
        each->second = Build();
    }
    return each->second;
}

// The catalogues to look for, best first, as gettext reads the environment: each entry of
// LANGUAGE (a list parted by colons), then the locale of messages (the first set of LC_ALL,
// LC_MESSAGES and LANG). "de_DE.UTF-8" is looked for as "de_DE", then "de". The C locale and
// POSIX ask for English, so for nothing. Unlike the C library's gettext, LANGUAGE counts under the
// C locale too: the catalogues are read here and need no locale installed.
std::vector<std::string> LanguagesWanted(std::string_view language, std::string_view lcAll,
                                         std::string_view lcMessages, std::string_view lang);

}  // namespace quindle::language
