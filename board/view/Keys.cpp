// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#include "board/view/Keys.h"

#include "board/Layout.h"
#include "board/view/ControlNames.h"

namespace quindle::keys {

namespace {

constexpr int CoinsPerRow = 4;

}  // namespace

CoinIndex CoinAfterArrow(CoinIndex coin, Arrow arrow) {
    switch (arrow) {
        case Arrow::Right:
            return static_cast<CoinIndex>(coin % CoinCount + FirstCoin);
        case Arrow::Left:
            return static_cast<CoinIndex>((coin - FirstCoin + CoinCount - 1) % CoinCount +
                                          FirstCoin);
        case Arrow::Down:
            return coin + CoinsPerRow <= LastCoin ? static_cast<CoinIndex>(coin + CoinsPerRow) : 0;
        case Arrow::Up:
            break;
    }
    return coin - CoinsPerRow >= FirstCoin ? static_cast<CoinIndex>(coin - CoinsPerRow) : 0;
}

const std::vector<std::string>& ReadingOrder() {
    static const std::vector<std::string> order = [] {
        std::vector<std::string> names;
        for (CoinIndex i = FirstCoin; i <= LastCoin; ++i) {
            names.push_back(names::CoinBox(i));
        }
        for (CoinSide side : layout::GroupSides) {
            for (Colour paint : layout::Paints) {
                names.push_back(names::GroupColourButton(side, paint));
            }
        }
        names.insert(names.end(), {"cmdLeft", "cmdOff", "cmdRight", "cmdReset", "cmdWeigh",
                                   "cmdResetScale", "cmdGuess"});
        for (Colour paint : layout::Paints) {
            names.push_back(names::ColourButton(paint));
        }
        for (int p = 0; p < WeighingsPerGame; ++p) {
            names.push_back(names::ResultsPanel(p));
        }
        return names;
    }();
    return order;
}

}  // namespace quindle::keys
