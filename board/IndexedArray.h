// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#pragma once

#include <array>

#include "board/BoardTypes.h"

namespace quindle {

// A fixed array indexed First..Last, as the game counts its coins (1..12) and its weighings
// (0..2). An index outside that range throws instead of touching a neighbouring field.
template <typename T, int First, int Last>
class IndexedArray {
  public:
    T& operator()(int index) { return items_.at(static_cast<std::size_t>(index - First)); }
    const T& operator()(int index) const {
        return items_.at(static_cast<std::size_t>(index - First));
    }

    bool operator==(const IndexedArray&) const = default;

  private:
    std::array<T, Last - First + 1> items_{};
};

template <typename T>
using CoinArray = IndexedArray<T, FirstCoin, LastCoin>;

template <typename T>
using WeighingArray = IndexedArray<T, 0, WeighingsPerGame - 1>;

}  // namespace quindle
