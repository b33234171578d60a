// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#pragma once

#include <random>

#include "board/RandomSource.h"

namespace quindle {

// Reseeds from the time of day at every deal. The seed counts microseconds, not seconds, and
// keeps something of the last deal: two games dealt within a second must not be the same puzzle.
class TimeOfDaySource final : public RandomSource {
  public:
    void Randomize() override;
    double Next() override;

  private:
    std::mt19937_64 engine_;
};

}  // namespace quindle
