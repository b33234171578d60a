// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QIcon>

namespace quindle {

// The game's own icon, a balance scale with coins, in the sizes a window shows it at: title bars
// and task switchers. Menus and launchers take the larger sizes from the installed icon theme;
// handing those to the window as well would cost the start-up a tenth of its time.
const QIcon& GameIcon();

}  // namespace quindle
