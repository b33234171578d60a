// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#pragma once

#include <string>

namespace quindle {

// Where every control stands, in twips, with its id and spoken name; the captions, menus and
// keys; the paints and the coin number's colours; the values the page passes back for the
// board's enums.
std::string LayoutJson();

}  // namespace quindle
