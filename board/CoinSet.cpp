// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#include "board/CoinSet.h"

#include "board/NumberText.h"

namespace quindle {

std::string CoinsPhrase(CoinSet coins) {
    std::string phrase = CountOf(coins) == 1 ? "coin" : "coins";
    int left = CountOf(coins);
    for (CoinIndex i = FirstCoin; i <= LastCoin; ++i) {
        if (!Holds(coins, i)) {
            continue;
        }
        phrase += left == 1 && CountOf(coins) > 1 ? " and " : left == CountOf(coins) ? " " : ", ";
        phrase += PlainForm(i);
        --left;
    }
    return phrase;
}

std::string PanList(CoinSet coins) {
    std::string list;
    for (CoinIndex i = FirstCoin; i <= LastCoin; ++i) {
        if (Holds(coins, i)) {
            list += (list.empty() ? "" : ", ") + SignedForm(i);
        }
    }
    return list;
}

}  // namespace quindle
