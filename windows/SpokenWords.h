#pragma once

#include <QString>

#include "BoardTypes.h"

namespace quindle {

class CoinBoard;
class ResultsPanel;

// Everything the game says to a screen reader, in one place.
namespace spoken {

// "Coin 7".
QString CoinName(CoinIndex coin);

// What a screen reader says of a coin besides its name: "yellow, on the left pan, level 2".
QString CoinDescription(const CoinBoard& board, CoinIndex coin);

// "Left pan", "Right pan".
QString PanName(CoinSide pan);

// A small button above Left, Off or Right: "Colour the coins on the left pan red".
QString GroupColourButtonName(CoinSide side, Colour paint);

// A colour button on the right: "Red: click coins to colour them red".
QString ColourButtonName(Colour paint);

// A results panel's printed lines, one to a line, without the padding of their columns.
QString PanelDescription(const ResultsPanel& panel);

}  // namespace spoken
}  // namespace quindle
