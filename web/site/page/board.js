// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
// The board in its WebAssembly module: every click, key and timer tick reaches it through
// handle(), and the page reads it only through its texts. The page owns no rule of play. The
// window takes clicks and keys from its first frame, before the module has started: what needs
// the board then waits for it, in the order the player did it.
import {startView} from './layout.js';

let game = null;
const early = [];      // what waits for the module to start
let after = null;      // what follows every board call: {draw, keep}
let waiting = false;   // a board call is suspended on an open dialog
let ended = false;

// The module started, and what follows every board call: the board drawn, and the game kept.
export function connect(module, followUp) {
    game = module;
    after = followUp;
}

// Runs what needs the board now, or once the module has started.
export function whenReady(then) {
    if (game) {
        then();
    } else {
        early.push(then);
    }
}

// Once the game is dealt: what the player did before, each with its ordinary effect. A call
// that opened a dialog leaves the rest unheard, as a modal dialog would have.
export function catchUp() {
    for (const then of early.splice(0)) {
        if (waiting || ended) {
            break;
        }
        then();
    }
}

export const busy = () => waiting;
export const hasEnded = () => ended;

// An ended program takes no event until it is started again.
export function setEnded(value) {
    ended = value;
}

// The board's texts, each the JSON text of one export; the test build's hidden state too.
const text = name => () => game.ccall(`quindle_${name}`, 'string', [], []);
export const board = {
    view: () => (game ? text('view')() : startView),
    helpPages: text('help_pages'),
    weighings: hintAsked => game.ccall('quindle_weighings', 'string', ['number'],
        [hintAsked ? 1 : 0]),
    wholePlan: text('whole_plan'),
    texts: text('texts'),
    saved: text('saved'),
    restore: kept => game.ccall('quindle_restore', 'number', ['string'], [kept]) === 1,
    records: text('records'),
    recordsText: text('records_text'),
    restoreRecords: kept => game.ccall('quindle_restore_records', 'number', ['string'],
        [kept]) === 1,
    // A player's setting for the games dealt from now on: nothing to draw, nothing of the game
    // to keep.
    setProofMode: on => game.ccall('quindle_set_proof_mode', null, ['number'], [on ? 1 : 0]),
    // Whether the bytes were a catalogue: the board speaks English when not.
    speak: bytes => game.ccall('quindle_speak', 'number', ['array', 'number'],
        [bytes, bytes.length]) === 1,
    testState: () => JSON.parse(text('test_state')()),
};

// Once a board call has finished: the board drawn, and the game kept as it now stands
// (unless the call ended the program).
function finished() {
    after.draw();
    if (!ended) {
        after.keep();
    }
}

// Runs one board operation, then draws the board. A call that opened a dialog comes back
// as a promise, kept until the dialog is closed and the board's call has finished; until
// then nothing else reaches the board: the dialog is modal, and a tick waits for the next.
export function handle(operation, ...args) {
    if (waiting || ended) {
        return;
    }
    if (!game) {
        whenReady(() => handle(operation, ...args));
        return;
    }
    const call = game.ccall(operation, null, args.map(() => 'number'), args);
    if (call instanceof Promise) {
        waiting = true;
        call.finally(() => {
            waiting = false;
            finished();
        });
    } else {
        finished();
    }
}
