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

    const choose = name => () => page.handle('quindle_choose_action',
        page.game.ClickAction[name].value);

    function colourButton(shown, paint) {
        const button = page.make('button', 'colour', shown);
        button.id = shown.id;
        button.style.background = paint.css;
        button.setAttribute('aria-label', shown.name);
        return button;
    }

    function buildButtons(layout) {
        const groups = SIDES.map((side, g) => layout.paints.map((paint, n) => {
            const button = colourButton(layout.groupButtons[g][n], paint);
            button.addEventListener('click', () => page.handle('quindle_group_colour',
                page.game.CoinSide[side].value, page.game.Colour[paint.capital].value));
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

    function build(layout) {
        const client = document.getElementById('client');
        page.place(client, layout.client);
        document.getElementById('app').style.width = page.px(layout.client.width);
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
        client.prepend(leftPan, rightPan, directions);
        return {coins, directions, leftPan, rightPan, ...buttons, ...right};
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
        const view = JSON.parse(page.game.view());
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

    // On a screen narrower than the window, the whole window shrinks to fit, keeping its shape.
    function fitToScreen() {
        const app = document.getElementById('app');
        const style = getComputedStyle(app);
        const room = document.documentElement.clientWidth - 2 * app.offsetLeft;
        const scale = Math.min(1, room / app.offsetWidth);
        const margins = parseFloat(style.marginTop) + parseFloat(style.marginBottom);
        app.style.transform = scale < 1 ? `scale(${scale})` : '';
        document.body.style.height = scale < 1 ? `${(app.offsetHeight + margins) * scale}px` : '';
    }

    Object.assign(page, {build, redraw, fitToScreen});
})();
