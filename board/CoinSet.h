// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#pragma once

#include <bit>
#include <cstdint>
#include <string>

#include "board/BoardTypes.h"

namespace quindle {

// A set of coins, bit i for coin i: small enough to copy, compare and count at once.
using CoinSet = std::uint16_t;

constexpr CoinSet CoinBit(CoinIndex i) {
    return static_cast<CoinSet>(1U << i);
}

constexpr CoinSet AllCoins = static_cast<CoinSet>(((1U << CoinCount) - 1) << FirstCoin);

constexpr bool Holds(CoinSet coins, CoinIndex i) {
    return (coins & CoinBit(i)) != 0;
}

constexpr int CountOf(CoinSet coins) {
    return std::popcount(coins);
}

// "coin 7", "coins 1 and 2", "coins 1, 2 and 3": a set as the game's sentences name it.
std::string CoinsPhrase(CoinSet coins);

// " 1,  2, 12": a pan's coins as a record of the weighing prints them.
std::string PanList(CoinSet coins);

}  // namespace quindle
