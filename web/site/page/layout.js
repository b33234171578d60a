// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
// The board's layout, which the build sets inside the page's script: every place in twips, the
// captions, the keys and the menus. It never changes.
import printedLayout from 'quindle-layout';
import printedStart from 'quindle-start';

export const layout = printedLayout;

// The board's view of a game just dealt, the same for every deal, which the build also set
// inside the script: the window's markup shows it, and the page draws it until the module has
// started.
export const startView = JSON.stringify(printedStart);
