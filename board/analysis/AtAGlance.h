// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#pragma once

#include <vector>

#include "board/analysis/WeighingAnalysis.h"

// The whole game at a glance: the pictures of the start and of each weighing made, side by side
// or one above the other, each coin a column (its light mark above it, since a light coin rises,
// and its heavy mark below), so that 24 -> 8 -> 3 -> 1 is seen at once. Drawn for the eye alone:
// the tables beside the parts of the account are what a screen reader reads of the same pictures.
namespace quindle::analysis {

// The pictures, in the order of the parts they stand beside; the hint's, which shows a weighing
// not made, is left out.
std::vector<Picture> AtAGlance(const std::vector<Section>& sections);

}  // namespace quindle::analysis
