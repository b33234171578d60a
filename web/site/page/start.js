// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
// Starting the module, last of the page's parts: the game is dealt before the first frame.
(() => {
    'use strict';

    const status = document.getElementById('status');

    function fail(words) {
        status.textContent = `Quindle could not start: ${words}`;
        status.setAttribute('role', 'alert');
        document.getElementById('app').hidden = true;
    }

    // What a browser needs to install the game and keep it offline comes once the game plays,
    // so that none of it delays the first frame.
    function offerInstall() {
        const manifest = document.createElement('link');
        manifest.rel = 'manifest';
        manifest.href = 'manifest.webmanifest';
        document.head.append(manifest);
        if ('serviceWorker' in navigator && location.protocol !== 'file:') {
            navigator.serviceWorker.register('sw.js').catch(() => {});
        }
    }

    // The board's texts, each the JSON text of one export; the test build's hidden state too.
    function boardTexts(module) {
        const text = name => () => module.ccall(`quindle_${name}`, 'string', [], []);
        return {
            view: text('view'),
            helpPages: text('help_pages'),
            weighings: text('weighings'),
            saved: text('saved'),
            restore: kept => module.ccall('quindle_restore', 'number', ['string'], [kept]) === 1,
            testState: () => JSON.parse(text('test_state')()),
        };
    }

    function start(module) {
        page.game = module;
        page.game.host = page.host;
        page.board = boardTexts(module);
        // The board's layout, which the build sets inside the page.
        page.layout = JSON.parse(document.getElementById('layout').textContent);
        page.prepareScale();
        page.controls = page.build(page.layout);
        page.placeParts();
        page.menus = page.buildMenus(page.layout.menus);
        page.buildDialogs(page.layout.captions, page.layout.keys.playAgain);
        window.addEventListener('resize', page.fitToScreen);
        status.hidden = true;
        page.resumeGame();
        requestAnimationFrame(() => {
            // The first frame a player can play on, for whoever measures start-up.
            performance.mark('quindle-interactive');
            // Its style and layout, needed now to check the window's scale and the player's type
            // settings, are the frame's own: nothing is laid out twice.
            page.fitToScreen();
            setTimeout(offerInstall);
        });
        // What the browser tests reach; the page itself never reads it.
        window.quindlePage = Object.freeze({
            module: page.board,
            layout: page.layout,
            px: page.px,
            busy: () => page.waiting,
            ended: () => page.ended,
        });
    }

    // The module's bytes ride inside the page, in base64: a first visit waits on no request for
    // them, and they are at hand as soon as this script runs.
    function moduleBytes() {
        const text = document.getElementById('module').textContent;
        if (Uint8Array.fromBase64) {
            return Uint8Array.fromBase64(text);
        }
        return Uint8Array.from(atob(text), letter => letter.charCodeAt(0));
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
})();
