// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
// The page's front end, appended to the module's own script: it lays out the main window from
// the board's layout, draws the board's view after every event and forwards every click, key and
// timer tick to the board through one path. It owns no rule of play. The board's calls that show
// a window (Module.host) suspend the board until the player closes that window.
'use strict';

(() => {
    // 1440 twips to the inch at 96 CSS pixels to the inch: the one conversion of the page.
    const TWIPS_PER_PIXEL = 15;
    const px = twips => `${twips / TWIPS_PER_PIXEL}px`;

    const client = document.getElementById('client');
    const app = document.getElementById('app');
    const status = document.getElementById('status');

    let game = null;       // the WebAssembly module
    let controls = null;   // the elements made from the layout
    let waiting = false;   // a board call is suspended on an open dialog
    let ended = false;
    let tilt = null;

    function fail(words) {
        status.textContent = `Quindle could not start: ${words}`;
        status.setAttribute('role', 'alert');
        app.hidden = true;
    }

    function place(element, rect) {
        element.style.left = px(rect.left);
        element.style.top = px(rect.top);
        element.style.width = px(rect.width);
        element.style.height = px(rect.height);
        return element;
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

    function make(tag, className, rect, parent = client) {
        const element = document.createElement(tag);
        element.className = className;
        if (tag === 'button') {
            element.type = 'button';
        }
        parent.append(rect ? place(element, rect) : element);
        return element;
    }

    // ----- One path for every event -------------------------------------------------------

    // Runs one board operation, then draws the board. A call that opened a dialog comes back
    // as a promise, kept until the dialog is closed and the board's call has finished; until
    // then nothing else reaches the board: the dialog is modal, and a tick waits for the next.
    function handle(operation, ...args) {
        if (waiting || ended) {
            return;
        }
        const call = game.ccall(operation, null, args.map(() => 'number'), args);
        if (call instanceof Promise) {
            waiting = true;
            call.finally(() => {
                waiting = false;
                redraw();
            });
        } else {
            redraw();
        }
    }

    const action = name => () => handle('quindle_choose_action', game.ClickAction[name].value);

    // ----- The host: what the board asks of the page --------------------------------------

    // Shows a dialog modally, its first button focused; resolves, once it is closed, to the
    // value it was closed with ('' when closed by Escape).
    function showDialog(dialog) {
        return new Promise(resolve => {
            dialog.addEventListener('close', () => resolve(dialog.returnValue), {once: true});
            dialog.returnValue = '';
            dialog.showModal();
            dialog.querySelector('[autofocus]').focus();
        });
    }

    const host = {
        async showMessage(prompt, title) {
            redraw();
            document.getElementById('message-title').textContent = title;
            document.getElementById('message-prompt').textContent = prompt;
            await showDialog(document.getElementById('message'));
        },
        async showPlayAgain() {
            redraw();
            const answer = await showDialog(document.getElementById('playagain'));
            return Number(answer) || 0;
        },
        setTiltTimer(on) {
            clearInterval(tilt);
            tilt = on ? setInterval(() => handle('quindle_tilt_step'), controls.tickMs) : null;
        },
        focusResults() {
            controls.panels[0].focus();
        },
        // A tab cannot close itself: the game ends in place and offers to start again.
        endProgram() {
            ended = true;
            clearInterval(tilt);
            tilt = null;
            for (const dialog of document.querySelectorAll('dialog[open]')) {
                dialog.close();
            }
            app.hidden = true;
            document.getElementById('ended').hidden = false;
            document.getElementById('restart').focus();
        },
    };

    function restart() {
        ended = false;
        document.getElementById('ended').hidden = true;
        app.hidden = false;
        handle('quindle_new_game');
    }

    // ----- Building the window from the layout --------------------------------------------

    const SIDES = ['Left', 'Off', 'Right'];

    function buildCoins(layout) {
        return layout.coins.map((coin, index) => {
            const number = index + 1;
            const box = make('button', 'coin', coin.box);
            box.id = `picCoin(${number})`;
            box.setAttribute('aria-label', coin.name);
            box.addEventListener('click', () => handle('quindle_coin_click', number));
            box.addEventListener('keydown', event => stepFocus(event, number));
            const oval = make('div', 'oval', coin.oval, box);
            const label = make('span', 'number', coin.number, box);
            label.textContent = number;
            label.setAttribute('aria-hidden', 'true');
            return {box, oval};
        });
    }

    // Left and Right step through the numbers, round from 12 to 1; Up and Down step a row of
    // four and stop at the first and last rows.
    function stepFocus(event, number) {
        const steps = {ArrowRight: 1, ArrowLeft: -1, ArrowDown: 4, ArrowUp: -4};
        const step = steps[event.key];
        if (step === undefined || event.altKey || event.ctrlKey) {
            return;
        }
        event.preventDefault();
        const count = controls.coins.length;
        let target = number + step;
        if (Math.abs(step) === 1) {
            target = ((target - 1 + count) % count) + 1;
        }
        if (target >= 1 && target <= count) {
            controls.coins[target - 1].box.focus();
        }
    }

    function buildButtons(layout) {
        const groups = SIDES.map((side, g) => layout.paints.map((paint, n) => {
            const shown = layout.groupButtons[g][n];
            const button = make('button', 'colour', shown);
            button.id = `cmd${side}${paint.capital}`;
            button.style.background = paint.css;
            button.setAttribute('aria-label', shown.name);
            button.addEventListener('click', () => handle('quindle_group_colour',
                game.CoinSide[side].value, game.Colour[paint.capital].value));
            return button;
        }));
        const sides = {};
        for (const [side, rect] of [['Left', layout.leftButton], ['Off', layout.offButton],
            ['Right', layout.rightButton]]) {
            sides[side] = make('button', 'push', rect);
            sides[side].id = `cmd${side}`;
            sides[side].addEventListener('click', action(side));
        }
        const allOff = make('button', 'push', layout.allOffButton);
        allOff.id = 'cmdReset';
        setCaption(allOff, layout.captions.allOffScale);
        allOff.addEventListener('click', () => handle('quindle_all_off_scale'));
        const lower = {};
        for (const [name, caption, operation] of [
            ['cmdWeigh', layout.captions.weighCoins, () => handle('quindle_weigh')],
            ['cmdResetScale', layout.captions.resetScale, () => handle('quindle_reset_scale')],
            ['cmdGuess', layout.captions.guess, action('Guess')]]) {
            lower[name] = make('button', 'push', layout.lowerButton);
            lower[name].id = name;
            setCaption(lower[name], caption);
            lower[name].addEventListener('click', operation);
        }
        lower.cmdGuess.classList.add('bold');
        return {groups, sides, allOff, lower};
    }

    function buildRight(layout) {
        const colours = make('div', 'label', layout.coloursLabel);
        colours.id = 'lblColors';
        colours.textContent = layout.captions.coloursLabel;
        const paints = layout.paints.map((paint, n) => {
            const name = paint.capital;
            const shown = layout.colourButtons[n];
            const button = make('button', 'colour', shown);
            button.id = `cmd${name}`;
            button.style.background = paint.css;
            button.setAttribute('aria-label', shown.name);
            button.addEventListener('click', action(name));
            return button;
        });
        const panels = layout.captions.weighings.map((caption, p) => {
            const label = make('div', 'label', layout.weighingLabels[p]);
            label.textContent = caption;
            const panel = make('div', 'panel', layout.resultsPanels[p]);
            panel.id = `picResults(${p})`;
            panel.tabIndex = 0;
            panel.setAttribute('role', 'region');
            panel.setAttribute('aria-label', caption);
            return panel;
        });
        return {paints, panels};
    }

    function build(layout) {
        place(client, layout.client);
        const directions = make('div', 'label', layout.directions);
        directions.id = 'lblDirections';
        directions.setAttribute('aria-live', 'polite');
        const coins = buildCoins(layout);
        const buttons = buildButtons(layout);
        const right = buildRight(layout);
        const leftPan = make('div', 'pan', layout.leftPan);
        const rightPan = make('div', 'pan', layout.rightPan);
        // Reading order for Tab: coins, the small colour buttons, Left, Off, Right, All Off
        // Scale, the lower button, the colour buttons, the panels; pans and labels take none.
        const order = [...coins.map(c => c.box), ...buttons.groups.flat(), buttons.sides.Left,
            buttons.sides.Off, buttons.sides.Right, buttons.allOff, ...Object.values(buttons.lower),
            ...right.paints, ...right.panels];
        for (const element of order) {
            client.append(element);
        }
        client.prepend(leftPan, rightPan, directions);
        return {
            coins, directions, leftPan, rightPan, ...buttons, ...right,
            columnPx: layout.resultsColumn / TWIPS_PER_PIXEL, tickMs: layout.tiltTickMs,
        };
    }

    // ----- Drawing the board's view --------------------------------------------------------

    // A text wider than its room is narrowed to fit it exactly, so that every coin of a record
    // stays in sight; the layout width is untouched by the window's own scaling.
    function condense(span, room) {
        const width = span.offsetWidth;
        span.style.transform = width > room && room > 0 ? `scaleX(${room / width})` : '';
    }

    // Only a panel whose print has changed is printed again: a tick must cost little.
    function drawPanel(panel, shown) {
        const printed = JSON.stringify(shown);
        if (panel.dataset.printed === printed) {
            return;
        }
        panel.dataset.printed = printed;
        panel.style.background = shown.background.css;
        const spoken = [];
        panel.textContent = '';
        shown.lines.forEach((line, row) => {
            const drawn = document.createElement('div');
            drawn.className = 'line';
            drawn.style.top = `${row * 13}px`;
            drawn.setAttribute('aria-hidden', 'true');
            let text = '';
            for (const printed of line) {
                const span = document.createElement('span');
                span.style.left = `${(printed.column - 1) * controls.columnPx}px`;
                span.textContent = printed.text;
                drawn.append(span);
                text += printed.text.trim() ? ` ${printed.text.trim()}` : '';
            }
            panel.append(drawn);
            line.forEach((printed, at) => {
                condense(drawn.children[at], printed.room / TWIPS_PER_PIXEL);
            });
            spoken.push(text.trim());
        });
        panel.setAttribute('aria-description', spoken.join('\n').trim());
    }

    // Writes a style only when it changes, so that a tick costs the browser only what moved.
    const written = new WeakMap();
    function setStyle(element, property, value) {
        const styles = written.get(element) || {};
        if (styles[property] !== value) {
            styles[property] = value;
            written.set(element, styles);
            element.style[property] = value;
        }
    }

    function redraw() {
        const view = JSON.parse(game.view());
        view.coins.forEach((coin, index) => {
            const {box, oval} = controls.coins[index];
            setStyle(box, 'left', px(coin.left));
            setStyle(box, 'top', px(coin.top));
            setStyle(oval, 'background', coin.fill.css);
            if (box.getAttribute('aria-description') !== coin.description) {
                box.setAttribute('aria-description', coin.description);
            }
        });
        setStyle(controls.leftPan, 'top', px(view.leftPanTop));
        setStyle(controls.rightPan, 'top', px(view.rightPanTop));
        for (const [side, shown] of [['Left', view.leftButton], ['Off', view.offButton],
            ['Right', view.rightButton]]) {
            setCaption(controls.sides[side], shown.caption);
            controls.sides[side].classList.toggle('bold', shown.bold);
        }
        controls.lower.cmdWeigh.hidden = !view.weighShown;
        controls.lower.cmdResetScale.hidden = !view.resetScaleShown;
        controls.lower.cmdGuess.hidden = !view.guessShown;
        if (controls.directions.textContent !== view.directions) {
            controls.directions.textContent = view.directions;
        }
        view.panels.forEach((shown, p) => drawPanel(controls.panels[p], shown));
    }

    // ----- Menus, help windows and keys ----------------------------------------------------

    // The help pages are printed the first time one opens: starting the game needs neither.
    let pagesPrinted = false;
    function showHelp(id) {
        if (!pagesPrinted) {
            const pages = JSON.parse(game.helpPages());
            document.getElementById('whatis-page').textContent = pages.whatIs.join('\n');
            document.getElementById('how-page').textContent = pages.how.join('\n');
            pagesPrinted = true;
        }
        showDialog(document.getElementById(id));
    }

    function buildMenus(captions) {
        const bar = document.getElementById('menubar');
        return [
            [captions.helpMenu, 'frmHelp', [
                [captions.whatIsItem, 'mnuWhatIs', () => showHelp('whatis')],
                [captions.howItem, 'mnuHow', () => showHelp('how')],
                [captions.aboutItem, 'mnuAbout', () => showHelp('about')]]],
            [captions.gameMenu, 'mnuGame', [
                [captions.newGameItem, 'mnuNewGame', () => handle('quindle_new_game')],
                [captions.quitItem, 'mnuQuit', () => host.endProgram()]]],
        ].map(([caption, id, items]) => {
            const menu = make('div', 'menu', null, bar);
            const title = make('button', '', null, menu);
            title.id = id;
            title.tabIndex = -1;
            title.setAttribute('aria-haspopup', 'menu');
            title.setAttribute('aria-expanded', 'false');
            setCaption(title, caption);
            const list = make('div', '', null, menu);
            list.setAttribute('role', 'menu');
            list.hidden = true;
            const entries = items.map(([label, itemId, run]) => {
                const item = make('button', '', null, list);
                item.id = itemId;
                item.setAttribute('role', 'menuitem');
                item.tabIndex = -1;
                setCaption(item, label);
                item.addEventListener('click', () => {
                    closeMenus();
                    run();
                });
                return item;
            });
            title.addEventListener('click', () => (list.hidden ? openMenu(menu) : closeMenus()));
            list.addEventListener('keydown', event => menuKey(event, entries));
            return {menu, title, list, entries};
        });
    }

    let menus = [];
    let returnFocus = null;

    function openMenu(menu) {
        closeMenus();
        const found = menus.find(m => m.menu === menu);
        returnFocus = document.activeElement;
        found.list.hidden = false;
        found.title.setAttribute('aria-expanded', 'true');
        found.entries[0].focus();
    }

    function closeMenus() {
        let wasOpen = false;
        for (const {list, title} of menus) {
            wasOpen = wasOpen || !list.hidden;
            list.hidden = true;
            title.setAttribute('aria-expanded', 'false');
        }
        if (wasOpen && returnFocus && document.contains(returnFocus)) {
            returnFocus.focus();
        }
        return wasOpen;
    }

    function menuKey(event, entries) {
        const at = entries.indexOf(document.activeElement);
        if (event.key === 'ArrowDown' || event.key === 'ArrowUp') {
            event.preventDefault();
            const step = event.key === 'ArrowDown' ? 1 : entries.length - 1;
            entries[(at + step) % entries.length].focus();
        } else if (event.key === 'Escape') {
            event.preventDefault();
            closeMenus();
        } else if (event.key.length === 1 && !event.ctrlKey) {
            const item = entries.find(e => e.dataset.mnemonic === event.key.toLowerCase());
            if (item) {
                event.preventDefault();
                item.click();
            }
        }
    }

    const DEMONSTRATIONS = {
        F5: 'quindle_standard_first_weighing',
        F6: 'quindle_standard_second_weighing_one',
        F7: 'quindle_standard_second_weighing_two',
    };

    // Alt and a letter press the shown button or open the menu with that mnemonic; Ctrl+F5,
    // F6 and F7 lay out the demonstration weighings.
    function onKey(event) {
        if (!controls || ended || document.querySelector('dialog[open]')) {
            return;
        }
        if (event.ctrlKey && !event.altKey && DEMONSTRATIONS[event.key]) {
            event.preventDefault();
            closeMenus();
            handle(DEMONSTRATIONS[event.key]);
            return;
        }
        if (!event.altKey || event.ctrlKey || event.key.length !== 1) {
            return;
        }
        const letter = event.key.toLowerCase();
        const menu = menus.find(m => m.title.dataset.mnemonic === letter);
        const button = [...client.querySelectorAll('button[data-mnemonic]')]
            .find(b => !b.hidden && b.dataset.mnemonic === letter);
        if (menu || button) {
            event.preventDefault();
            if (menu) {
                openMenu(menu.menu);
            } else {
                closeMenus();
                button.focus();
                button.click();
            }
        }
    }

    function answerDialogs() {
        const playAgain = document.getElementById('playagain');
        for (const button of playAgain.querySelectorAll('[data-answer]')) {
            button.addEventListener('click', () => playAgain.close(button.dataset.answer));
        }
        // Alt+Y and Alt+N, or Y and N alone, as the buttons' mnemonics.
        playAgain.addEventListener('keydown', event => {
            const answer = {y: '1', n: '2'}[event.key.toLowerCase()];
            if (answer && !event.ctrlKey) {
                event.preventDefault();
                playAgain.close(answer);
            }
        });
        const message = document.getElementById('message');
        document.getElementById('message-ok').addEventListener('click', () => message.close());
        for (const dialog of document.querySelectorAll('dialog.help')) {
            for (const close of dialog.querySelectorAll('.ok, .close')) {
                close.addEventListener('click', () => dialog.close());
            }
        }
    }

    // ----- Start -----------------------------------------------------------------------------

    // On a screen narrower than the window, the whole window shrinks to fit, keeping its shape.
    function fitToScreen() {
        const room = document.documentElement.clientWidth - 2 * app.offsetLeft;
        const scale = Math.min(1, room / app.offsetWidth);
        app.style.transform = scale < 1 ? `scale(${scale})` : '';
        document.body.style.height = scale < 1 ? `${(app.offsetHeight + 32) * scale}px` : '';
    }

    function start(module) {
        game = module;
        game.host = host;
        const layout = JSON.parse(game.layout());
        controls = build(layout);
        menus = buildMenus(layout.captions);
        answerDialogs();
        document.addEventListener('keydown', onKey);
        document.addEventListener('click', event => {
            if (!event.target.closest('.menu')) {
                closeMenus();
            }
        });
        document.getElementById('restart').addEventListener('click', restart);
        window.addEventListener('resize', fitToScreen);
        status.hidden = true;
        handle('quindle_new_game');
        // The first fit waits for the first frame's own layout rather than forcing one now.
        new ResizeObserver(fitToScreen).observe(app);
        requestAnimationFrame(() => {
            // The first frame a player can play on, for whoever measures start-up.
            performance.mark('quindle-interactive');
            setTimeout(offerInstall);
        });
        // What the browser tests reach; the page itself never reads it.
        window.quindlePage = Object.freeze({
            module: game,
            busy: () => waiting,
            ended: () => ended,
        });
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

    // The module's bytes ride inside the page, in hex: a first visit waits on no request for
    // them, and they are at hand as soon as this script runs.
    function moduleBytes() {
        const hex = document.getElementById('module').textContent;
        return Uint8Array.fromHex
            ? Uint8Array.fromHex(hex) : Uint8Array.from(hex.match(/../g), pair => parseInt(pair, 16));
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

    function startModule(imports, receive) {
        Promise.resolve()
            .then(() => compileModule(moduleBytes(), imports))
            .then(made => receive(made.instance, made.module))
            .catch(moduleBroken);
        return {};
    }

    function moduleBroken() {
        fail('its WebAssembly module did not start. Reload the page, or open the game in a '
            + 'current browser.');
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
