// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
// The page's front end, bundled from its modules after the module's own script at build time:
// this one wires the parts together and starts the WebAssembly module. The window's start is
// the page's markup (MakeStart.py): the script takes it over before the first frame, which
// shows it at the window's scale, and the player may click and type from then on; the game is
// dealt once the module has started, and what the player did meanwhile then reaches the board.
// The page draws the board's view after every event (view.js) and forwards every click, key
// and timer tick to the board through handle() (board.js).
import {layout} from './layout.js';
import './colours.js';
import {board, busy, catchUp, connect, hasEnded} from './board.js';
import {px} from './twips.js';
import {followScreen, prepareScale} from './scale.js';
import {build, placeParts} from './window.js';
import {fitToScreen, redraw} from './view.js';
import {takeMenus} from './menus.js';
import {buildDialogs, host} from './host.js';
import {hasKeptGame, keepGame, keepRecords, resumeGame, resumeRecords} from './keep.js';
import {restoreMarks} from './marks.js';
import {restoreProofMode} from './proof.js';
import {buildRecords} from './records.js';
import {languageSpoken, offerLanguages, speakChosenLanguage} from './language.js';

const status = document.getElementById('status');
const app = document.getElementById('app');

function fail(words) {
    status.textContent = `Quindle could not start: ${words}`;
    status.setAttribute('role', 'alert');
    status.hidden = false;
    app.hidden = true;
}

// What a browser needs to install the game and keep it offline comes once the game plays,
// so that none of it delays the first frame; the manifest is the English one until the page
// speaks another language.
function offerInstall() {
    const manifest = document.createElement('link');
    manifest.rel = 'manifest';
    manifest.href = 'manifest.webmanifest';
    document.head.append(manifest);
    if ('serviceWorker' in navigator && location.protocol !== 'file:') {
        navigator.serviceWorker.register('sw.js').catch(() => {});
    }
}

// Before the first frame: the window taken over at the scale it is shown at. A game the page
// will deal back is not the start, so the window shows nothing until it is dealt.
function takeOver() {
    prepareScale();
    build();
    placeParts();
    takeMenus(layout.menus);
    restoreMarks();
    buildDialogs(layout.captions, layout.keys.playAgain);
    buildRecords();
    followScreen(fitToScreen);
    offerLanguages();
    redraw();
    const resuming = hasKeptGame();
    app.classList.toggle('resuming', resuming);
    app.classList.remove('untaken');
    status.hidden = !resuming;
    // Its style and layout, needed now to check the window's scale and the player's type
    // settings, are the frame's own: nothing is laid out twice.
    requestAnimationFrame(() => {
        fitToScreen();
        fitted();
    });
}

// The window stands as a player first sees it once its first frame has fitted it.
let fitted;
const firstFit = new Promise(resolve => {
    fitted = resolve;
});

function start(module) {
    module.host = host;
    connect(module, {
        draw: redraw,
        keep: () => {
            keepGame();
            keepRecords();
        },
    });
    restoreProofMode();
    resumeRecords();
    resumeGame();
    app.classList.remove('resuming');
    status.hidden = true;
    catchUp();
    // The first moment a click reaches the board, for whoever measures start-up.
    performance.mark('quindle-interactive');
    setTimeout(() => {
        offerInstall();
        speakChosenLanguage();
    });
    // What the browser tests reach, once the game is dealt and the window stands as a player
    // first sees it: drawn at the player's type settings, its captions fitted. The page itself
    // never reads it.
    firstFit.then(() => {
        window.quindlePage = Object.freeze({
            module: board, layout, px, busy, ended: hasEnded, spoken: () => languageSpoken,
        });
    });
}

// The module's bytes ride inside the page, gzip-compressed and in base64: a first visit waits on
// no request for them, and they are at hand as soon as this script runs.
function moduleBytes() {
    const text = document.getElementById('module').textContent;
    if (Uint8Array.fromBase64) {
        return Uint8Array.fromBase64(text);
    }
    // A browser without a decoder of its own copies the letters over one by one: six times
    // faster than Uint8Array.from calling a function for each, 2.5 ms against 16 here.
    const letters = atob(text);
    const bytes = new Uint8Array(letters.length);
    for (let at = 0; at < letters.length; at++) {
        bytes[at] = letters.charCodeAt(at);
    }
    return bytes;
}

function moduleBroken() {
    fail('its WebAssembly module did not start. Reload the page, or open the game in a '
        + 'current browser.');
}

// The module as the compiler wrote it, unpacked by the browser's own gzip.
function moduleCode() {
    const unpacked = new Blob([moduleBytes()]).stream()
        .pipeThrough(new DecompressionStream('gzip'));
    return new Response(unpacked).arrayBuffer();
}

// Unpacked and compiled away from the page's thread, while the first frame is drawn.
function startModule(imports, receive) {
    Promise.resolve()
        .then(moduleCode)
        .then(code => WebAssembly.instantiate(code, imports))
        .then(made => receive(made.instance, made.module))
        .catch(moduleBroken);
    return {};
}

if (typeof WebAssembly !== 'object') {
    fail('this browser cannot run WebAssembly. Please open the game in a current browser.');
} else if (location.protocol === 'file:') {
    fail('a browser runs the game only from a web server, not from a file on disk. '
        + 'Run scripts/play web and open the address it prints.');
} else {
    takeOver();
    createQuindle({instantiateWasm: startModule}).then(start, moduleBroken);
}
