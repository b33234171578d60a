// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "board/CoinBoard.h"

namespace quindle::testing {

// What must hold between any two events once a game has been dealt. Returns the first broken
// rule in words, or an empty string.
std::string BrokenInvariant(const CoinBoard& board);

}  // namespace quindle::testing
