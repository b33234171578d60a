// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#pragma once

#include <string>

namespace quindle {

// Every control of the main window, as the board's table describes it, in twips; the captions
// of the dialogs, the menus and keys; the coin number's colours.
std::string LayoutJson();

}  // namespace quindle
