// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
// The page's front end, bundled from its modules after the module's own script at build time:
// this one wires the parts together and starts the WebAssembly module. The window's start is
// the page's markup under its style (MakeStart.py), drawn at the window's scale before this
// script has run; the script takes it over where it stands, and the player may click and type
// from then on; the game is dealt once the module has started, and what the player did
// meanwhile then reaches the board.
// The page draws the board's view after every event (view.js) and forwards every click, key
// and timer tick to the board through handle() (board.js).
import {layout} from './layout.js';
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
    document.getElementById('languages').hidden = true;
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

// A click or key made on the window drawn before this script ran, made again where it was made,
// now that the window is wired. The browser itself already did what a key does unscripted (Tab
// moved the focus, Space and Enter on a button clicked it, and the click is kept too), and a key
// made again does nothing of that twice: only the page's own handling of it is left to come.
function makeAgain(event) {
    if (event.type === 'click') {
        event.target.closest('button')?.click();
    } else {
        event.target.dispatchEvent(new KeyboardEvent(event.type, event));
    }
}

// What the player did before this script ran, in the order it was done.
function catchUpEarly() {
    const {events, keep} = window.quindleEarly;
    removeEventListener('click', keep, true);
    removeEventListener('keydown', keep, true);
    events.forEach(makeAgain);
}

// The window taken over at the scale it is shown at. A game the page will deal back is not the
// start, so the window shows nothing until it is dealt.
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
    document.documentElement.classList.toggle('resuming', resuming);
    document.documentElement.classList.remove('untaken');
    status.hidden = !resuming;
    catchUpEarly();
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
    document.documentElement.classList.remove('resuming');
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

function moduleBroken() {
    fail('its WebAssembly module did not start. Reload the page, or open the game in a '
        + 'current browser.');
}

// The module is a file of its own, which the page's head has already begun to compile as its
// bytes arrive, away from the page's thread, while the first frame is drawn and this script
// arrives.
function startModule(imports, receive) {
    window.quindleEarly.module
        .then(module => WebAssembly.instantiate(module, imports)
            .then(instance => receive(instance, module)))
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
