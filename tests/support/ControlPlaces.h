// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "board/Layout.h"

namespace quindle::testing {

// Every named control of the main window with its place in the board's layout, in twips: the
// board's test holds these to the places written out, and the window's test holds each widget to
// these.
std::vector<std::pair<std::string, layout::Rect>> ControlPlaces();

}  // namespace quindle::testing
