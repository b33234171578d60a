// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
// The game kept in the browser between visits: written as the board writes it after every
// event, so that a reload, or a phone dropping the tab, deals back the same game at the same
// point. The board judges a kept text; one it refuses is forgotten and a fresh game dealt. The
// records, the player's wish for the paints' marks and for Proof Mode, and the language chosen
// are kept beside it, each under a key of its own: a game kept before there were any of them
// loads as it always did, and forgetting a game keeps them all.
import {board, handle} from './board.js';
import {redraw} from './view.js';
// The page's head reads the game's key too, before this script has run (MakePage.cmake).
import kept from './kept.json';

const KEY = kept.game;
const MARKS_KEY = 'quindle-paint-marks';
const LANGUAGE_KEY = 'quindle-language';
const PROOF_KEY = 'quindle-proof-mode';
const RECORDS_KEY = 'quindle-records';

// The records as last kept or dealt back: most events count no game, and write nothing.
let recordsKept = null;

// A browser may refuse storage (a private window, a full disk, a blocked site): the game
// then plays on, kept only as long as the page is open.
function storage() {
    try {
        return window.localStorage;
    } catch {
        return null;
    }
}

export function keepGame() {
    try {
        storage()?.setItem(KEY, board.saved());
    } catch {
        // Not kept this time; the next event tries again.
    }
}

// The records outlive the game: Quit forgets the game, never them.
export function keepRecords() {
    const records = board.recordsText();
    if (records === recordsKept) {
        return;
    }
    try {
        storage()?.setItem(RECORDS_KEY, records);
        recordsKept = records;
    } catch {
        // Not kept this time; the next event tries again.
    }
}

// The records kept, dealt back to the board; a text it refuses (damaged, or written by a later
// version) is forgotten, and fresh records begin.
export function resumeRecords() {
    let kept = null;
    try {
        kept = storage()?.getItem(RECORDS_KEY) ?? null;
    } catch {
        // Nothing can be read: fresh records.
    }
    if (kept !== null && !board.restoreRecords(kept)) {
        console.warn('Quindle: the kept records could not be read; they are forgotten, and fresh '
            + 'records begin');
        try {
            storage()?.removeItem(RECORDS_KEY);
        } catch {
            // Nothing can be forgotten either.
        }
    }
    recordsKept = board.recordsText();
}

export function keepProofMode(on) {
    try {
        storage()?.setItem(PROOF_KEY, on ? 'on' : 'off');
    } catch {
        // In Proof Mode for as long as the page is open.
    }
}

export function keptProofMode() {
    try {
        return storage()?.getItem(PROOF_KEY) === 'on';
    } catch {
        return false;
    }
}

export function forgetGame() {
    try {
        storage()?.removeItem(KEY);
    } catch {
        // Nothing was kept, or nothing can be.
    }
}

export function keepMarks(shown) {
    try {
        storage()?.setItem(MARKS_KEY, shown ? 'on' : 'off');
    } catch {
        // Shown for as long as the page is open.
    }
}

export function keptMarks() {
    try {
        return storage()?.getItem(MARKS_KEY) === 'on';
    } catch {
        return false;
    }
}

export function keepLanguage(language) {
    try {
        storage()?.setItem(LANGUAGE_KEY, language);
    } catch {
        // Spoken for as long as the page is open.
    }
}

// The language the player chose, or null before any choice.
export function keptLanguage() {
    try {
        return storage()?.getItem(LANGUAGE_KEY) ?? null;
    } catch {
        return null;
    }
}

function keptGame() {
    try {
        return storage()?.getItem(KEY) ?? null;
    } catch {
        // Nothing can be read: a fresh game.
        return null;
    }
}

// Whether there is a game to deal back, which the window's start must not be shown in place of.
export const hasKeptGame = () => keptGame() !== null;

// Deals back the kept game, or a fresh one if there is none the board accepts.
export function resumeGame() {
    const kept = keptGame();
    if (kept !== null && board.restore(kept)) {
        redraw();
        return;
    }
    forgetGame();
    handle('quindle_new_game');
}
