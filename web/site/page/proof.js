// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
// Proof Mode, as the player set it: the item says whether it is on, and the board deals the next
// games in it. A player's setting, as the marks are: kept beside the kept game, off until first
// turned on; the game under way keeps the mode it was dealt in.
import {board} from './board.js';
import {keepProofMode, keptProofMode} from './keep.js';

function showProofMode(on) {
    document.getElementById('mnuProofMode').setAttribute('aria-checked', String(on));
    board.setProofMode(on);
}

export function toggleProofMode() {
    const on = document.getElementById('mnuProofMode').getAttribute('aria-checked') !== 'true';
    showProofMode(on);
    keepProofMode(on);
}

// Before the first game is dealt, so that a first game takes the mode.
export function restoreProofMode() {
    showProofMode(keptProofMode());
}
