// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#include "board/view/Keys.h"

#include "board/view/Controls.h"

namespace quindle::keys {

namespace {

// Works out where the keyboard takes the focus: an arrow key's step is arithmetic on the coin's
// number, while the Tab order is the main window's list of controls filtered down to those that
// take focus.
constexpr int CoinsPerRow = 4;

}  // namespace

CoinIndex CoinAfterArrow(CoinIndex coin, Arrow arrow) {
    switch (arrow) {
        case Arrow::Right:
            // The remainder is taken before the step, so 12 gives 0 + 1 = 1.
            return static_cast<CoinIndex>(coin % CoinCount + FirstCoin);
        case Arrow::Left:
            // Adding CoinCount - 1 keeps the remainder from going negative: coin 1 gives 11 % 12 +
            // 1 = 12.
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
        for (const controls::Control& control : controls::MainWindow()) {
            if (controls::TakesFocus(control.Is)) {
                names.push_back(control.Name);
            }
        }
        return names;
    }();
    return order;
}

}  // namespace quindle::keys
