// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#include "board/language/Translated.h"

#include <algorithm>
#include <memory>

#include "board/language/Catalogue.h"

namespace quindle {

namespace {

// Every catalogue spoken so far, the last the one in use: a text handed out points into its
// catalogue, and a window may hold it after the language changes (a test changes it).
std::vector<std::unique_ptr<language::Catalogue>>& Catalogues() {
    // Each catalogue sits behind its own unique_ptr, so when the vector grows only the pointers
    // move and texts already handed out keep their address. Nothing is ever removed.
    static std::vector<std::unique_ptr<language::Catalogue>> spoken;
    return spoken;
}

const language::Catalogue* InUse() {
    // back() on an empty vector is undefined, so before the first Speak this gives null and the
    // callers below fall back to English.
    return Catalogues().empty() ? nullptr : Catalogues().back().get();
}

}  // namespace

const char* Translated(const char* english) {
    return TranslatedIn("", english);
}

const char* TranslatedIn(const char* context, const char* english) {
    const char* translated = InUse() ? InUse()->Find(context, english) : nullptr;
    return translated ? translated : english;
}

const char* TranslatedCount(const char* one, const char* many, unsigned long n) {
    const char* translated = InUse() ? InUse()->FindCounted(one, n) : nullptr;
    // Reads as translated, else one for n == 1, else many, so 0 takes many. Only one is the lookup
    // key; many serves just this fallback.
    return translated ? translated : n == 1 ? one : many;
}

}  // namespace quindle

namespace quindle::language {

bool Speak(std::string catalogue) {
    // Kept even when it turns out empty: Spoken still goes up by one, so tables cached by that
    // count are built afresh.
    Catalogues().push_back(std::make_unique<Catalogue>(std::move(catalogue)));
    return !Catalogues().back()->Empty();
}

std::size_t Spoken() {
    return Catalogues().size();
}

namespace {

void AddWanted(std::string_view locale, std::vector<std::string>& wanted) {
    const std::string_view name = locale.substr(0, locale.find_first_of(".@"));
    const std::string_view base = name.substr(0, name.find('_'));
    // Tested after the codeset is cut off, so "C.UTF-8" stops here too.
    if (name == "C" || name == "POSIX") {
        return;
    }
    for (const std::string_view each : {name, base}) {
        // For "de" name and base are equal, and the second is skipped. A repeat keeps its earlier,
        // better place: "de_AT:de_DE" gives de_AT, de, de_DE.
        if (!each.empty() && std::find(wanted.begin(), wanted.end(), each) == wanted.end()) {
            wanted.emplace_back(each);
        }
    }
}

}  // namespace

std::vector<std::string> LanguagesWanted(std::string_view language, std::string_view lcAll,
                                         std::string_view lcMessages, std::string_view lang) {
    const std::string_view messages = !lcAll.empty()        ? lcAll
                                      : !lcMessages.empty() ? lcMessages
                                                            : lang;
    std::vector<std::string> wanted;
    for (std::size_t from = 0; from <= language.size();) {
        // Without the min, a last entry with no colon would give npos, and npos + 1 wraps to 0 and
        // starts the list again. For "de:fr", from goes 0, 3, 6 and the loop ends.
        const std::size_t colon = std::min(language.find(':', from), language.size());
        AddWanted(language.substr(from, colon - from), wanted);
        from = colon + 1;
    }
    AddWanted(messages, wanted);
    return wanted;
}

}  // namespace quindle::language
