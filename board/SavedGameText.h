// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "board/SavedGame.h"

// A kept game as one short line of text: the version, then every field as a number, one space
// apart. Browsers keep these texts between visits, so a text once written must always read the
// same.
namespace quindle::saved {

// The first word of every text written now. A text of the first version, from before Proof Mode,
// is read as a game of the normal mode; a text with any other first word is refused.
constexpr std::string_view Version = "quindle-game-2";
constexpr std::string_view FirstVersion = "quindle-game-1";

std::string Write(const SavedGame& game);

// The game a text holds, or nothing if the text is not one either version wrote: any word out of
// place, out of its field's range, missing or left over refuses the whole text. Whether the game
// it holds could have been played is the board's to judge (CoinBoard::Restore).
std::optional<SavedGame> Read(std::string_view text);

}  // namespace quindle::saved
