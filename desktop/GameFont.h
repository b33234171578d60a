// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QFont>

namespace quindle {

// The font every window of the game was laid out with, 8.25 point at 96 DPI. Its family is
// mapped onto the metric-compatible fonts Linux has, once, before the first use.
QFont GameFont(bool bold = false);

}  // namespace quindle
