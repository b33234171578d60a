// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
// The main window: built once from the board's layout, then drawn from the board's view after
// every event. Every place is the board's, in twips, through page.px.
(() => {
    'use strict';

    const SIDES = ['Left', 'Off', 'Right'];

    function buildCoins(layout) {
        return layout.coins.map((coin, index) => {
            const number = index + 1;
            const box = page.make('button', 'coin', coin.box);
            box.id = coin.id;
            box.setAttribute('aria-label', coin.name);
            box.addEventListener('click', () => page.handle('quindle_coin_click', number));
            const arrows = layout.keys.arrows[index];
            box.addEventListener('keydown', event => focusAfterArrow(event, arrows));
            const oval = page.make('span', 'oval', coin.oval, box);
            const label = page.make('span', 'number', coin.number, box);
            label.textContent = number;
            label.setAttribute('aria-hidden', 'true');
            return {box, oval};
        });
    }

    // The board says where each arrow key leads from each coin; 0 is nowhere.
    function focusAfterArrow(event, arrows) {
        const target = arrows[event.key];
        if (target === undefined || event.altKey || event.ctrlKey) {
            return;
        }
        event.preventDefault();
        if (target > 0) {
            page.controls.coins[target - 1].box.focus();
        }
    }

    const choose = name => () => page.handle('quindle_choose_action', page.layout.actions[name]);

    function colourButton(shown, paint, className = 'colour') {
        const button = page.make('button', className, shown);
        button.id = shown.id;
        button.style.background = paint.css;
        button.setAttribute('aria-label', shown.name);
        return button;
    }

    function buildButtons(layout) {
        const groups = SIDES.map((side, g) => layout.paints.map((paint, n) => {
            const button = colourButton(groupRect(g, n), paint, 'colour group');
            button.addEventListener('click', () => page.handle('quindle_group_colour',
                layout.sides[side], paint.value));
            return button;
        }));
        const sides = {};
        for (const side of SIDES) {
            sides[side] = page.make('button', 'push', layout[`${side.toLowerCase()}Button`]);
            sides[side].id = `cmd${side}`;
            sides[side].addEventListener('click', choose(side));
        }
        const allOff = page.make('button', 'push', layout.allOffButton);
        allOff.id = 'cmdReset';
        page.setCaption(allOff, layout.captions.allOffScale);
        allOff.addEventListener('click', () => page.handle('quindle_all_off_scale'));
        const lower = {};
        for (const [name, caption, operation] of [
            ['cmdWeigh', layout.captions.weighCoins, () => page.handle('quindle_weigh')],
            ['cmdResetScale', layout.captions.resetScale, () => page.handle('quindle_reset_scale')],
            ['cmdGuess', layout.captions.guess, choose('Guess')]]) {
            lower[name] = page.make('button', 'push', layout.lowerButton);
            lower[name].id = name;
            page.setCaption(lower[name], caption);
            lower[name].addEventListener('click', operation);
        }
        lower.cmdGuess.classList.add('bold');
        return {groups, sides, allOff, lower};
    }

    function buildRight(layout) {
        const colours = page.make('div', 'label', layout.coloursLabel);
        colours.id = 'lblColors';
        colours.textContent = layout.captions.coloursLabel;
        const paints = layout.paints.map((paint, n) => {
            const button = colourButton(layout.colourButtons[n], paint);
            button.addEventListener('click', choose(paint.capital));
            return button;
        });
        const panels = layout.resultsPanels.map((shown, p) => {
            const label = page.make('div', 'label', layout.weighingLabels[p]);
            label.textContent = shown.name;
            const panel = page.make('div', 'panel', shown);
            panel.id = shown.id;
            panel.tabIndex = 0;
            panel.setAttribute('role', 'region');
            panel.setAttribute('aria-label', shown.name);
            return panel;
        });
        return {paints, panels};
    }

    // The window's two parts, for a narrow screen: each a frame the size of the part, and inside
    // it a stage the size of the whole client area, moved so that the part fills the frame. On
    // a wide screen both stages simply cover the client area.
    function buildParts(client, layout) {
        return [layout.scaleRegion, layout.recordsRegion].map(region => {
            const frame = page.make('div', 'part', null, client);
            const stage = page.make('div', 'stage', null, frame);
            page.place(stage, layout.client);
            return {frame, stage, region};
        });
    }

    // Each control goes to the part that holds it, in the reading order it came in.
    function moveIntoParts(client, parts) {
        const [scale, records] = parts;
        const recordsLeft = page.pixels(records.region.left);
        for (const element of [...client.children]) {
            if (!element.classList.contains('part') && element.id !== 'lblDirections') {
                const part = parseFloat(element.style.left) < recordsLeft ? scale : records;
                part.stage.append(element);
            }
        }
    }

    function build(layout) {
        const client = document.getElementById('client');
        page.place(client, layout.client);
        const root = document.documentElement.style;
        root.setProperty('--number', layout.coinNumber.css);
        root.setProperty('--number-shadow', layout.coinNumber.shadow);
        const directions = page.make('div', 'label', layout.directions);
        directions.id = 'lblDirections';
        directions.setAttribute('aria-live', 'polite');
        const coins = buildCoins(layout);
        const buttons = buildButtons(layout);
        const right = buildRight(layout);
        const leftPan = page.make('div', 'pan', layout.leftPan);
        const rightPan = page.make('div', 'pan', layout.rightPan);
        // Tab follows the board's reading order; pans and labels take no focus.
        for (const id of layout.keys.readingOrder) {
            client.append(document.getElementById(id));
        }
        client.prepend(directions, leftPan, rightPan);
        const parts = buildParts(client, layout);
        moveIntoParts(client, parts);
        return {coins, directions, leftPan, rightPan, parts, ...buttons, ...right};
    }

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
        panel.textContent = '';
        for (const line of shown.lines) {
            const drawn = document.createElement('div');
            drawn.className = 'line';
            drawn.setAttribute('aria-hidden', 'true');
            for (const text of line) {
                const span = document.createElement('span');
                span.style.left = page.px((text.column - 1) * page.layout.resultsColumn);
                span.textContent = text.text;
                drawn.append(span);
            }
            panel.append(drawn);
            line.forEach((text, at) => condense(drawn.children[at], page.pixels(text.room)));
        }
        panel.setAttribute('aria-description', shown.description);
        if (shown.description) {
            announce(`${panel.getAttribute('aria-label')}: ${shown.description}`);
        }
    }

    // Told to a screen reader when it is next free, wherever the focus is: the desktop's panels
    // are read only when focused, and a weighing's result must not wait for that.
    function announce(words) {
        document.getElementById('announce').textContent = words.replaceAll('\n', '. ');
    }

    // Writes a style only when it changes, so that a tick costs the browser only what moved.
    let written = new WeakMap();
    function setStyle(element, property, value) {
        const styles = written.get(element) || {};
        if (styles[property] !== value) {
            styles[property] = value;
            written.set(element, styles);
            element.style[property] = value;
        }
    }

    function redraw() {
        const view = JSON.parse(page.board.view());
        const controls = page.controls;
        view.coins.forEach((coin, index) => {
            const {box, oval} = controls.coins[index];
            setStyle(box, 'left', page.px(coin.left));
            setStyle(box, 'top', page.px(coin.top));
            setStyle(oval, 'background', coin.fill.css);
            if (box.getAttribute('aria-description') !== coin.description) {
                box.setAttribute('aria-description', coin.description);
            }
        });
        setStyle(controls.leftPan, 'top', page.px(view.leftPanTop));
        setStyle(controls.rightPan, 'top', page.px(view.rightPanTop));
        for (const side of SIDES) {
            const shown = view[`${side.toLowerCase()}Button`];
            page.setCaption(controls.sides[side], shown.caption);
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

    // The page's margin round the window on a wide screen, the menu bar's height at the
    // browser's default type, and on a narrow screen the client area's padding and the gap
    // between the two parts, in CSS pixels (style.css).
    const DESK_MARGIN = 16;
    const MENU_HEIGHT = 21;
    const TOUCH_PADDING = 4;
    const PART_GAP = 8;
    // On a large screen the window is drawn at the largest of these that fits.
    const DESK_SCALES = [2, 1.5, 1];
    // The parts stand side by side only if that leaves them at least this much larger than the
    // window's own size; past the largest scale they stop growing and are centred.
    const SIDE_BY_SIDE = 1.5;
    const LARGEST = 2;
    const fingers = matchMedia('(pointer: coarse)');

    // The scale the two parts of a narrow screen are drawn at, filling the width.
    function partsScale(width) {
        const room = width - 2 * TOUCH_PADDING;
        const layout = page.layout;
        const widths = [layout.scaleRegion, layout.recordsRegion]
            .map(region => page.unscaled(region.width));
        const beside = (room - PART_GAP) / (widths[0] + widths[1]);
        return Math.min(LARGEST, beside >= SIDE_BY_SIDE ? beside : room / Math.max(...widths));
    }

    // Whether the viewport, less any scrollbar, holds this many CSS pixels each way. Before the
    // window is built nothing has been laid out yet, and reading the viewport's size would lay
    // the page out once more than its first frame does; a media query needs no layout.
    function roomFor(width, height) {
        if (!page.controls) {
            return matchMedia(`(min-width: ${width}px) and (min-height: ${height}px)`).matches;
        }
        const {clientWidth, clientHeight} = document.documentElement;
        return width <= clientWidth && height <= clientHeight;
    }

    // Where the window fits and a mouse points, it stands as laid out, or twice or one and a
    // half times as large where that fits too, so that a large screen gets targets a hand can
    // hit. On a narrower screen, at high zoom or under a finger, it parts in two, drawn larger
    // to fill the width: side by side where there is room, one above the other where there is
    // not. Read from the viewport alone, so that it can be chosen before the window is built;
    // only a narrow screen needs the width itself.
    function chooseScale() {
        const client = page.layout.client;
        const frame = 2 + 2 * DESK_MARGIN;
        const menu = page.controls
            ? document.getElementById('menubar').offsetHeight : MENU_HEIGHT;
        const fits = (scale, height = 0) =>
            roomFor(page.unscaled(client.width) * scale + frame, height);
        if (fingers.matches || !fits(1)) {
            return {touch: true, scale: partsScale(document.documentElement.clientWidth)};
        }
        const scale = DESK_SCALES.find(s => s === 1
            || fits(s, menu + page.unscaled(client.height) * s + frame));
        return {touch: false, scale};
    }

    // Drawn larger than laid out, the small colour buttons are the larger ones.
    let large = false;
    const groupRect = (g, n) =>
        (large ? page.layout.largeGroupButtons : page.layout.groupButtons)[g][n];

    // Takes the mode and scale chosen; true if the window must be drawn again, as it must after
    // the type settings change.
    function takeScale({touch, scale}, retyped = false) {
        const wasLarge = large;
        large = touch || scale > 1;
        document.documentElement.classList.toggle('touch', touch);
        if (scale === page.windowScale() && large === wasLarge && !retyped) {
            return false;
        }
        page.rescale(scale);
        return true;
    }

    // Before the window is built, for the browser's default type: it is then built at the scale
    // it is shown at, unless the player's type settings ask for more (fitToScreen).
    function prepareScale() {
        takeScale(chooseScale());
    }

    // On a narrow screen each part's frame takes the part's size, and its stage moves so that
    // the part fills it; on a wide one both stages cover the client area.
    function placeParts() {
        const touch = document.documentElement.classList.contains('touch');
        for (const {frame, stage, region} of page.controls.parts) {
            frame.style.width = touch ? page.px(region.width) : '';
            frame.style.height = touch ? page.px(region.height) : '';
            stage.style.transform = touch
                ? `translate(-${page.px(region.left)}, -${page.px(region.top)})` : '';
        }
    }

    // Draws everything again at a new scale: the layout's places, then the board's view.
    function fitToScreen() {
        const retyped = page.readTypeSettings();
        if (takeScale(chooseScale(), retyped)) {
            page.controls.groups.forEach((group, g) => group.forEach((button, n) =>
                page.place(button, groupRect(g, n))));
            written = new WeakMap();
            for (const panel of page.controls.panels) {
                delete panel.dataset.printed;
            }
            redraw();
        }
        placeParts();
    }

    fingers.addEventListener('change', () => page.controls && fitToScreen());

    Object.assign(page, {prepareScale, build, placeParts, redraw, fitToScreen});
})();
