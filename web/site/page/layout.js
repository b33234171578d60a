// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
// The board's layout, which the build sets inside the page: every place in twips, the captions,
// the keys and the menus. It never changes, so it is read once.
export const layout = JSON.parse(document.getElementById('layout').textContent);

// The board's view of a game just dealt, the same for every deal, which the build also set
// inside the page: the window's markup shows it, and the page draws it until the module has
// started.
export const startView = document.getElementById('start').textContent;
