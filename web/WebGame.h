// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#pragma once

#include "CoinBoard.h"

namespace quindle {

// The page's one board, made on first use.
CoinBoard& Board();

}  // namespace quindle
