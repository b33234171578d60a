// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#include "board/CoinSet.h"

#include "board/NumberText.h"
#include "board/TextFill.h"
#include "board/language/Translated.h"

namespace quindle {

namespace {

// "1, 2 and 3": the numbers, the last joined by the language's word for "and".
std::string NumberList(CoinSet coins) {
    std::string list;
    int left = CountOf(coins);
    for (CoinIndex i = FirstCoin; i <= LastCoin; ++i) {
        if (!Holds(coins, i)) {
            continue;
        }
        if (list.empty()) {
            list = PlainForm(i);
        } else if (left > 1) {
            // TRANSLATORS: what parts the numbers of a list of coins but the last two: "coins
            // 1, 2 and 3" in the account of the weighings.
            list += TranslatedIn("coin list", ", ") + PlainForm(i);
        } else {
            // TRANSLATORS: the end of a list of coins: {list} is the numbers before the last,
            // {last} the last one ("1, 2 and 3").
            list = Fill(TranslatedIn("coin list", "{list} and {last}"),
                        {{"list", list}, {"last", PlainForm(i)}});
        }
        --left;
    }
    return list;
}

}  // namespace

std::string CoinsPhrase(CoinSet coins) {
    const int count = CountOf(coins);
    // TRANSLATORS: a set of coins as the account of the weighings names it within a sentence:
    // "coin 7", "coins 1, 2 and 3"; {list} is the coins' numbers. It may start a sentence, where
    // the game writes its first letter in capitals.
    return Fill(TranslatedCount("coin {list}", "coins {list}", static_cast<unsigned long>(count)),
                {{"list", NumberList(coins)}});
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
