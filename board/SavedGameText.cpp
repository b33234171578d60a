// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#include "board/SavedGameText.h"

#include <array>
#include <charconv>
#include <type_traits>

namespace quindle::saved {

namespace {

// The words of a text, one space apart: two spaces, or one at either end, make an empty word.
class Words {
  public:
    explicit Words(std::string_view text) : rest_(text) {}

    // The next word; nothing once the text is used up.
    std::optional<std::string_view> Next() {
        if (finished_) {
            return std::nullopt;
        }
        const std::size_t space = rest_.find(' ');
        const std::string_view word = rest_.substr(0, space);
        if (space == std::string_view::npos) {
            finished_ = true;
        } else {
            rest_.remove_prefix(space + 1);
        }
        return word;
    }

    bool Finished() const { return finished_; }

  private:
    std::string_view rest_;
    bool finished_ = false;
};

// The number a word is, if it is one within the range: digits only, after an optional minus.
std::optional<int> NumberIn(std::optional<std::string_view> word, Range range) {
    if (!word || word->empty()) {
        return std::nullopt;
    }
    int value = 0;
    const char* const end = word->data() + word->size();
    const auto [stop, error] = std::from_chars(word->data(), end, value);
    if (error != std::errc() || stop != end || value < range.Low || value > range.High) {
        return std::nullopt;
    }
    return value;
}

void Put(std::string& text, int number) {
    std::array<char, 8> digits{};
    const auto written = std::to_chars(digits.data(), digits.data() + digits.size(), number);
    text += ' ';
    text.append(digits.data(), written.ptr);
}

}  // namespace

std::string Write(const SavedGame& game) {
    std::string text(Version);
    // About four characters a number, so that a save costs one allocation.
    text.reserve(Version.size() + 400);
    const auto put = [&text](const auto& field, Range) { Put(text, static_cast<int>(field)); };
    ForEachField(game, put);
    ForEachLaterField(game, put);
    return text;
}

std::optional<SavedGame> Read(std::string_view text) {
    Words words(text);
    const std::optional<std::string_view> version = words.Next();
    if (version != Version && version != FirstVersion) {
        return std::nullopt;
    }
    SavedGame game;
    bool sound = true;
    const auto read = [&](auto& field, Range range) {
        const std::optional<int> value = sound ? NumberIn(words.Next(), range) : std::nullopt;
        sound = value.has_value();
        if (sound) {
            field = static_cast<std::remove_reference_t<decltype(field)>>(*value);
        }
    };
    ForEachField(game, read);
    if (version == Version) {
        ForEachLaterField(game, read);
    }
    if (!sound || !words.Finished()) {
        return std::nullopt;
    }
    return game;
}

}  // namespace quindle::saved
