// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string_view>

// Reading the board's kept texts, a game's and the records': words one space apart, most of them
// numbers, each refused unless it is exactly what its place holds.
namespace quindle {

// The words of a text, one space apart: two spaces, or one at either end, make an empty word.
class Words {
  public:
    explicit Words(std::string_view text) : rest_(text) {}

    // The next word; nothing once the text is used up.
    std::optional<std::string_view> Next();

    bool Finished() const { return finished_; }

  private:
    std::string_view rest_;
    bool finished_ = false;
};

// The number a word is, if it is one from low to high: digits only, after an optional minus.
std::optional<int> NumberIn(std::optional<std::string_view> word, int low, int high);

}  // namespace quindle
