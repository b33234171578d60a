// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#pragma once

class QMenu;

namespace quindle {

// An open menu takes a key whose typed letter is none of its items' letters by the Latin letter
// printed on that key, as the page does: on a Russian layout, К chooses the item whose letter
// is R. Qt's menus match only the letter typed, while its shortcuts, Alt and a letter on the
// window's buttons and menu bar, already fall back to the Latin key by themselves.
void TakeLettersByKey(QMenu* menu);

}  // namespace quindle
