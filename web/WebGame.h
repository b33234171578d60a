#pragma once

#include "CoinBoard.h"

namespace quindle {

// The page's one board, made on first use.
CoinBoard& Board();

}  // namespace quindle
