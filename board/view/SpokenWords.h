// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "board/BoardTypes.h"

namespace quindle {

class CoinBoard;
class ResultsPanel;

// Everything the game says to a screen reader, in one place: the window and the page say the
// same words.
namespace spoken {

// "Coin 7".
std::string CoinName(CoinIndex coin);

// What a screen reader says of a coin besides its name: "yellow, on the left pan, level 2".
std::string CoinDescription(const CoinBoard& board, CoinIndex coin);

// "Left pan", "Right pan".
std::string PanName(CoinSide pan);

// A small button above Left, Off or Right: "Color the coins on the left pan red".
std::string GroupColourButtonName(CoinSide side, Colour paint);

// A colour button on the right: "Red: click coins to color them red".
std::string ColourButtonName(Colour paint);

// A results panel's printed lines, one to a line, without the padding of their columns.
std::string PanelDescription(const ResultsPanel& panel);

}  // namespace spoken
}  // namespace quindle
