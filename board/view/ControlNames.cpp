// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#include "board/view/ControlNames.h"

namespace quindle::names {

// Controls.cpp spells these same patterns itself when it fills the table, so a change to any name
// here must be made there too, or the two no longer match.
std::string CoinBox(CoinIndex coin) {
    return "picCoin(" + std::to_string(coin) + ")";
}

std::string ResultsPanel(int weighing) {
    return "picResults(" + std::to_string(weighing) + ")";
}

std::string GroupColourButton(CoinSide side, Colour paint) {
    return "cmd" + Capitalised(SideName(side)) + CapitalName(paint);
}

std::string ColourButton(Colour paint) {
    return "cmd" + CapitalName(paint);
}

}  // namespace quindle::names
