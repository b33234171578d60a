// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
// The board's layout, which the build sets inside the page: every place in twips, the captions,
// the keys and the menus. It never changes, so it is read once.
export const layout = JSON.parse(document.getElementById('layout').textContent);
