// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <vector>

#include "board/BoardTypes.h"
#include "board/RandomSource.h"

namespace quindle::testing {

// Deals the chosen odd coin, light or heavy, at every new game.
class DealSource final : public RandomSource {
  public:
    DealSource(CoinIndex odd, bool heavy) { Deal(odd, heavy); }

    void Deal(CoinIndex odd, bool heavy) {
        // Mid-cell values, so the game's own arithmetic lands on the chosen coin.
        values_ = {(odd - 0.5) / CoinCount, heavy ? 0.75 : 0.25};
    }
    void Randomize() override { next_ = 0; }
    double Next() override { return values_[next_++ % values_.size()]; }

  private:
    std::vector<double> values_;
    std::size_t next_ = 0;
};

}  // namespace quindle::testing
