// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#pragma once

#include <string>

namespace quindle {

// What the page draws after every event: the board's view, in twips, with each coin's side,
// level and spoken words, and each record's spoken words.
std::string ViewJson();

// The help pages' printed lines.
std::string HelpPagesJson();

// "What The Weighings Show" for the game as it stands, with a good weighing when one was asked
// for: its sections, each with its paragraphs and the picture beside them, each cell with its mark
// and the words a screen reader hears, and the board's table of how each mark is drawn.
std::string WeighingsJson(bool hintAsked);

// The whole of a sure plan, with the player's game on it: its heading, and its rows as a tree.
std::string WholePlanJson();

// The Records window as the board holds the records: its words, each mode's figures and caption,
// and each of its last games' mark ("proved", "lucky", "missed") and spoken words.
std::string RecordsJson();

}  // namespace quindle
