// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#include "board/SavedGameText.h"

#include <array>
#include <charconv>
#include <type_traits>

#include "board/TextWords.h"

namespace quindle::saved {

namespace {

// Writes and reads a game through the field lists of SavedGame.h, handing them a visitor that
// either puts a number or takes one. The order and the ranges therefore come from one place for
// both directions. Read fills a default game and returns it only when every word was accepted and
// none is left.
void Put(std::string& text, int number) {
    // The widest number the field ranges allow, -20000, takes six characters. to_chars adds no
    // terminator, so the end comes from written.ptr.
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
        const std::optional<int> value =
            sound ? NumberIn(words.Next(), range.Low, range.High) : std::nullopt;
        // The visitor cannot stop the walk over the fields, so after one refusal this stays false
        // and the remaining fields take no words.
        sound = value.has_value();
        if (sound) {
            field = static_cast<std::remove_reference_t<decltype(field)>>(*value);
        }
    };
    ForEachField(game, read);
    // A text of the first version ends before these fields, so Proof keeps its default, false.
    if (version == Version) {
        ForEachLaterField(game, read);
    }
    if (!sound || !words.Finished()) {
        return std::nullopt;
    }
    return game;
}

}  // namespace quindle::saved
