// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#include "board/view/SpokenWords.h"

#include "board/CoinBoard.h"
#include "board/ResultsPanel.h"

namespace quindle::spoken {

namespace {

std::string PlaceOf(CoinSide side) {
    switch (side) {
        case CoinSide::Left:
            return "on the left pan";
        case CoinSide::Right:
            return "on the right pan";
        case CoinSide::Off:
        case CoinSide::Unset:
            break;
    }
    return "in the tray";
}

std::string Trimmed(const std::string& text) {
    const char* const blanks = " \t\n\v\f\r";
    const auto first = text.find_first_not_of(blanks);
    if (first == std::string::npos) {
        return "";
    }
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

}  // namespace

std::string CoinName(CoinIndex coin) {
    return "Coin " + std::to_string(coin);
}

std::string CoinDescription(const CoinBoard& board, CoinIndex coin) {
    const std::string colour(ColourName(board.View().Coin(coin).Fill));
    const CoinSide side = board.Game().Side(coin);
    if (side != CoinSide::Left && side != CoinSide::Right) {
        return colour + ", " + PlaceOf(side);
    }
    return colour + ", " + PlaceOf(side) + ", level " + std::to_string(board.Game().StackPos(coin));
}

std::string PanName(CoinSide pan) {
    return pan == CoinSide::Left ? "Left pan" : "Right pan";
}

std::string GroupColourButtonName(CoinSide side, Colour paint) {
    return "Colour the coins " + PlaceOf(side) + " " + std::string(ColourName(paint));
}

std::string ColourButtonName(Colour paint) {
    return CapitalName(paint) + ": click coins to colour them " + std::string(ColourName(paint));
}

std::string PanelDescription(const ResultsPanel& panel) {
    std::string lines;
    for (std::size_t line = 0; line < panel.Lines().size(); ++line) {
        lines += (line > 0 ? "\n" : "") + Trimmed(panel.LineText(line));
    }
    return Trimmed(lines);
}

}  // namespace quindle::spoken
