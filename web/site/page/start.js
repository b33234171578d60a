// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
// The page's front end, bundled from its modules after the module's own script at build time:
// this one starts the WebAssembly module and wires the parts together, and the game is dealt
// before the first frame. The page lays out the main window from the board's layout
// (window.js), draws the board's view after every event (view.js) and forwards every click, key
// and timer tick to the board through handle() (board.js).
import {layout} from './layout.js';
import './colours.js';
import {board, busy, connect, hasEnded} from './board.js';
import {px} from './twips.js';
import {followScreen, prepareScale} from './scale.js';
import {build, placeParts} from './window.js';
import {fitToScreen, redraw} from './view.js';
import {buildMenus} from './menus.js';
import {buildDialogs, host} from './host.js';
import {keepGame, resumeGame} from './keep.js';
import {restoreMarks} from './marks.js';
import {languageSpoken, speakChosenLanguage} from './language.js';

const status = document.getElementById('status');

function fail(words) {
    status.textContent = `Quindle could not start: ${words}`;
    status.setAttribute('role', 'alert');
    document.getElementById('app').hidden = true;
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

function start(module) {
    module.host = host;
    connect(module, {draw: redraw, keep: keepGame});
    prepareScale();
    build();
    placeParts();
    buildMenus(layout.menus);
    restoreMarks();
    buildDialogs(layout.captions, layout.keys.playAgain);
    followScreen(fitToScreen);
    status.hidden = true;
    resumeGame();
    requestAnimationFrame(() => {
        // The first frame a player can play on, for whoever measures start-up.
        performance.mark('quindle-interactive');
        // Its style and layout, needed now to check the window's scale and the player's type
        // settings, are the frame's own: nothing is laid out twice.
        fitToScreen();
        // What the browser tests reach, once the window stands as a player first sees it: drawn
        // at the player's type settings, its captions fitted. The page itself never reads it.
        window.quindlePage = Object.freeze({
            module: board, layout, px, busy, ended: hasEnded, spoken: () => languageSpoken,
        });
        setTimeout(() => {
            offerInstall();
            speakChosenLanguage();
        });
    });
}

// The module's bytes ride inside the page, in base64: a first visit waits on no request for
// them, and they are at hand as soon as this script runs.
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

// Compiled on the spot, the module starts in a microtask right after this script, once the
// module's own script has finished, and deals the first game before the first frame is
// drawn. A browser that refuses to compile a module this size on its main thread (Chromium
// before 115) compiles it in the background instead.
function compileModule(bytes, imports) {
    let module;
    try {
        module = new WebAssembly.Module(bytes);
    } catch (refused) {
        return refused instanceof RangeError
            ? WebAssembly.instantiate(bytes, imports) : Promise.reject(refused);
    }
    return {module, instance: new WebAssembly.Instance(module, imports)};
}

function moduleBroken() {
    fail('its WebAssembly module did not start. Reload the page, or open the game in a '
        + 'current browser.');
}

function startModule(imports, receive) {
    Promise.resolve()
        .then(() => compileModule(moduleBytes(), imports))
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
    createQuindle({instantiateWasm: startModule}).then(start, moduleBroken);
}
