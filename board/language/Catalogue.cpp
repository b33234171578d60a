// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#include "board/language/Catalogue.h"

#include <algorithm>
#include <cstdint>
#include <optional>

namespace quindle::language {

namespace {

// Checks a whole compiled catalogue once, at construction, and then answers look-ups from views
// into its bytes. The constructor finds the byte order, reads the two string tables side by side
// and keeps the pairs only if every entry passes. Find and FindCounted both go through the binary
// search in Translation, which depends on the strict key order checked while loading. The pointers
// they return lead into bytes_, so they need no copies.
constexpr std::uint32_t Magic = 0x950412de;

// The file's words, in the byte order its magic number shows.
class MoReader {
  public:
    explicit MoReader(std::string_view bytes) : bytes_(bytes) {}

    // Must be called before anything else is read, since it settles swapped_ for the later words.
    // Input shorter than four bytes gives no word and so fails both comparisons.
    bool Recognised() {
        if (Word(0) == Magic) {
            return true;
        }
        swapped_ = true;
        return Word(0) == Magic;
    }

    std::optional<std::uint32_t> Word(std::size_t at) const {
        if (at + 4 > bytes_.size()) {
            return std::nullopt;
        }
        std::uint32_t word = 0;
        for (std::size_t i = 0; i < 4; ++i) {
            // Unswapped, the byte at the highest address is the most significant: de 12 04 95
            // reads as 0x950412de. Swapped, the bytes are taken in file order.
            const auto byte = static_cast<std::uint8_t>(bytes_[at + (swapped_ ? i : 3 - i)]);
            word = (word << 8) | byte;
        }
        return word;
    }

    // The n-th string of the table at a given offset: its length and offset, each a word.
    std::optional<std::string_view> String(std::uint32_t table, std::uint32_t n) const {
        const std::size_t entry = table + 8 * static_cast<std::size_t>(n);
        const auto length = Word(entry);
        const auto offset = Word(entry + 4);
        // Each string ends in a \0 past its length, so that its text can be handed on as C's.
        if (!length || !offset || *offset > bytes_.size() || *length >= bytes_.size() - *offset ||
            bytes_[*offset + *length] != '\0') {
            return std::nullopt;
        }
        return bytes_.substr(*offset, *length);
    }

  private:
    std::string_view bytes_;
    bool swapped_ = false;
};

// A counted text's form, skipped to past as many \0 as its number; where the translation ends
// first, GNU gives its first form.
std::string_view FormIn(std::string_view forms, std::uint64_t form) {
    std::string_view rest = forms;
    for (; form > 0; --form) {
        const std::size_t end = rest.find('\0');
        if (end == std::string_view::npos) {
            return forms.substr(0, forms.find('\0'));
        }
        rest.remove_prefix(end + 1);
    }
    return rest.substr(0, rest.find('\0'));
}

}  // namespace

Catalogue::Catalogue(std::string bytes) : bytes_(std::move(bytes)) {
    MoReader reader(bytes_);
    if (!reader.Recognised()) {
        return;
    }
    const auto count = reader.Word(8);
    const auto originals = reader.Word(12);
    const auto translations = reader.Word(16);
    if (!count || !originals || !translations) {
        return;
    }
    std::vector<Text> texts;
    for (std::uint32_t n = 0; n < *count; ++n) {
        const auto english = reader.String(*originals, n);
        const auto translated = reader.String(*translations, n);
        if (!english || !translated) {
            return;
        }
        const std::string_view key = english->substr(0, english->find('\0'));
        // Out of order, the search could not find what the file holds: the file is not msgfmt's.
        if (!texts.empty() && texts.back().first >= key) {
            return;
        }
        texts.emplace_back(key, *translated);
    }
    std::string_view header;
    if (!texts.empty() && texts.front().first.empty()) {
        header = texts.front().second;
        texts.erase(texts.begin());
    }
    plural_ = PluralRule::InHeader(header);
    texts_ = std::move(texts);
}

const std::string_view* Catalogue::Translation(std::string_view key) const {
    const auto found =
        std::lower_bound(texts_.begin(), texts_.end(), key,
                         [](const Text& text, std::string_view k) { return text.first < k; });
    // The search stops at the first key not less than the one sought, which may be a different
    // text, so equality is checked too.
    return found == texts_.end() || found->first != key ? nullptr : &found->second;
}

const char* Catalogue::Find(std::string_view context, std::string_view english) const {
    const auto found =
        Translation(context.empty() ? std::string(english)
                                    : std::string(context) + '\4' + std::string(english));
    // A counted text found by its first English form gives its first form, which may be empty.
    return found == nullptr || FormIn(*found, 0).empty() ? nullptr : found->data();
}

const char* Catalogue::FindCounted(std::string_view one, unsigned long n) const {
    const auto found = Translation(one);
    if (found == nullptr) {
        return nullptr;
    }
    const std::string_view form = FormIn(*found, plural_.Form(n));
    // An empty form is one the translator left out: the English stands in for it.
    return form.empty() ? nullptr : form.data();
}

}  // namespace quindle::language
