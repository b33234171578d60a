// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "board/CoinBoard.h"

namespace quindle {

// The page's one board, made on first use.
CoinBoard& Board();

// Keeps a text for the page to read, until the next one.
const char* Handed(std::string text);

}  // namespace quindle
