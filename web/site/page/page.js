// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
// The page's front end, in parts joined after the module's own script at build time: this one,
// then the host (host.js), the window (window.js), its menus and keys (menus.js), the game kept
// between visits (keep.js) and the start (start.js). They share the one page object below. The
// page lays out the main window from the board's layout, draws the board's view after every
// event and forwards every click, key and timer tick to the board through handle(). It owns no
// rule of play.
const page = {
    game: null,       // the WebAssembly module
    layout: null,     // the board's layout, read once at start
    controls: null,   // the elements made from the layout
    menus: [],
    waiting: false,   // a board call is suspended on an open dialog
    ended: false,
    tilt: null,
};

(() => {
    'use strict';

    // 1440 twips to the inch at 96 CSS pixels to the inch: the one conversion of the page,
    // times what the browser's type settings ask (readTypeSettings) and the scale the window is
    // drawn at (rescale).
    const TWIPS_PER_PIXEL = 15;
    let type = 1;
    let scale = 1;
    const unscaled = twips => twips / TWIPS_PER_PIXEL * type;
    const pixels = twips => unscaled(twips) * scale;
    const windowScale = () => scale;
    const px = twips => `${pixels(twips)}px`;

    // The window was laid out for 11-pixel type under a 16-pixel default. A larger default
    // font size, or a minimum font size above 11 pixels, enlarges the whole window alike, so
    // that its type grows and still fits every control. Read once the page is laid out, when a
    // probe costs only its own style; true if the type settings differ from what the window was
    // placed for.
    function readTypeSettings() {
        const probe = document.createElement('span');
        document.body.append(probe);
        probe.style.fontSize = 'medium';
        const browserDefault = parseFloat(getComputedStyle(probe).fontSize);
        probe.style.fontSize = '11px';
        const smallest = parseFloat(getComputedStyle(probe).fontSize);
        probe.remove();
        const read = Math.max(1, browserDefault / 16, smallest / 11);
        if (read === type) {
            return false;
        }
        type = read;
        document.documentElement.style.setProperty('--type', type);
        return true;
    }

    // Every element placed from the layout, so that a new scale places them all again.
    const placed = new Map();

    function place(element, rect) {
        placed.set(element, rect);
        element.style.left = px(rect.left);
        element.style.top = px(rect.top);
        element.style.width = px(rect.width);
        element.style.height = px(rect.height);
        return element;
    }

    // Draws the window at another scale: every place and the window's own type. A scale, not a
    // transform, so that text is laid out at the size it is read at.
    function rescale(newScale) {
        scale = newScale;
        document.documentElement.style.setProperty('--window', type * scale);
        for (const [element, rect] of placed) {
            place(element, rect);
        }
    }

    // A caption with "&" before its mnemonic letter, drawn with that letter underlined.
    function setCaption(element, caption) {
        if (element.dataset.caption === caption) {
            return;
        }
        element.dataset.caption = caption;
        const at = caption.indexOf('&');
        element.textContent = '';
        if (at < 0 || at + 1 >= caption.length) {
            element.textContent = caption.replace('&', '');
            delete element.dataset.mnemonic;
            return;
        }
        const letter = document.createElement('u');
        letter.textContent = caption[at + 1];
        element.append(caption.slice(0, at), letter, caption.slice(at + 2));
        element.dataset.mnemonic = caption[at + 1].toLowerCase();
    }

    // The letter a key names, for mnemonics: the one it types, or, where it types no plain letter
    // (Option and a letter on a Mac), the one on its key; '' for any other key.
    function letterOf(event) {
        const typed = event.key.toLowerCase();
        if (/^[a-z]$/.test(typed)) {
            return typed;
        }
        return /^Key[A-Z]$/.test(event.code) ? event.code.slice(3).toLowerCase() : '';
    }

    function make(tag, className, rect, parent = document.getElementById('client')) {
        const element = document.createElement(tag);
        element.className = className;
        if (tag === 'button') {
            element.type = 'button';
        }
        parent.append(rect ? place(element, rect) : element);
        return element;
    }

    // Once a board call has finished: the board drawn, and the game kept as it now stands
    // (unless the call ended the program).
    function finished() {
        page.redraw();
        if (!page.ended) {
            page.keepGame();
        }
    }

    // Runs one board operation, then draws the board. A call that opened a dialog comes back
    // as a promise, kept until the dialog is closed and the board's call has finished; until
    // then nothing else reaches the board: the dialog is modal, and a tick waits for the next.
    function handle(operation, ...args) {
        if (page.waiting || page.ended) {
            return;
        }
        const call = page.game.ccall(operation, null, args.map(() => 'number'), args);
        if (call instanceof Promise) {
            page.waiting = true;
            call.finally(() => {
                page.waiting = false;
                finished();
            });
        } else {
            finished();
        }
    }

    Object.assign(page, {
        readTypeSettings, unscaled, pixels, windowScale, px, place, rescale, setCaption, letterOf,
        make, handle,
    });
})();
