// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <initializer_list>

#include "board/BoardTypes.h"

namespace quindle::testing {

// How the scale came out, as the player reads it.
enum class Reading { Balance, LeftHeavy, RightHeavy };

using Coins = std::initializer_list<CoinIndex>;
using WeighFunction = std::function<Reading(Coins left, Coins right)>;

// The classic adaptive solution, written out by hand: three weighings, each chosen from what
// the ones before showed, and then the odd coin it names.
CoinIndex PlayClassicStrategy(const WeighFunction& weigh);

}  // namespace quindle::testing
