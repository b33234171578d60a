// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#include "board/CoinBoard.h"

namespace quindle {

// Each clears both pans and stacks its coins bottom to top, on the pans as they stand: they
// neither level the scale nor weigh.
void CoinBoard::StandardFirstWeighing() {
    LayOutWeighing({1, 2, 3, 4}, {5, 6, 7, 8});
}

void CoinBoard::StandardSecondWeighingOne() {
    LayOutWeighing({1, 2, 5, 9}, {3, 6, 10, 11});
}

void CoinBoard::StandardSecondWeighingTwo() {
    LayOutWeighing({9}, {10});
}

void CoinBoard::LayOutWeighing(std::initializer_list<CoinIndex> left,
                               std::initializer_list<CoinIndex> right) {
    TakeAllOff();
    for (CoinIndex i : left) {
        TryPlace(CoinSide::Left, i);
    }
    for (CoinIndex i : right) {
        TryPlace(CoinSide::Right, i);
    }
}

}  // namespace quindle
