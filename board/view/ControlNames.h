// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "board/BoardTypes.h"

// The object names of the main window's controls that come in sets. Both front ends name their
// controls so (the page as element ids), and the tests find them by these names.
namespace quindle::names {

// "picCoin(7)".
std::string CoinBox(CoinIndex coin);

// "picResults(0)" for the first weighing's record.
std::string ResultsPanel(int weighing);

// "cmdLeftRed": a small button that paints a side's coins.
std::string GroupColourButton(CoinSide side, Colour paint);

// "cmdRed": a colour button on the right.
std::string ColourButton(Colour paint);

}  // namespace quindle::names
