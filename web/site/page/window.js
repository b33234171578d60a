// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
// The main window: built once from the board's layout, then drawn from the board's view after
// every event. Every place is the board's, in twips, through page.px.
(() => {
    'use strict';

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

    function label(control) {
        const shown = page.make('div', 'label', control);
        shown.textContent = control.caption;
        return shown;
    }

    // How each kind of control in the board's table is made, at its place.
    const MAKERS = {
        label,
        centredLabel: label,
        coin(control) {
            const box = page.make('button', 'coin', control);
            page.make('span', 'oval', control.oval, box);
            const number = page.make('span', 'number', control.number, box);
            number.textContent = control.coin;
            number.setAttribute('aria-hidden', 'true');
            const arrows = page.layout.keys.arrows[control.coin - 1];
            box.addEventListener('keydown', event => focusAfterArrow(event, arrows));
            return box;
        },
        pan: control => page.make('div', 'pan', control),
        button(control) {
            const button = page.make('button', 'push', control);
            if (control.caption) {
                page.setCaption(button, control.caption);
            }
            return button;
        },
        colourButton(control) {
            const button = page.make('button', 'colour', placeOf(control));
            button.style.background = control.face;
            return button;
        },
        resultsPanel(control) {
            const panel = page.make('div', 'panel', control);
            panel.tabIndex = 0;
            panel.setAttribute('role', 'region');
            return panel;
        },
    };

    // A control of the board's table, in the order Tab follows. A pan is only drawn: an element
    // without a role may not be named. A click passes the control's number in the table back.
    function buildControl(control, index) {
        const element = MAKERS[control.kind](control);
        element.id = control.id;
        element.classList.toggle('bold', control.bold);
        if (control.name && control.kind !== 'pan') {
            element.setAttribute('aria-label', control.name);
        }
        if (control.clicks) {
            element.addEventListener('click', () => page.handle('quindle_click', index));
        }
        return element;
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

    const holds = (region, rect) => rect.left >= region.left && rect.top >= region.top
        && rect.left + rect.width <= region.left + region.width
        && rect.top + rect.height <= region.top + region.height;

    // Each control goes to the part that holds it, in the order it came in; the directions,
    // which span both, stay above them.
    function moveIntoParts(controls, elements, parts) {
        controls.forEach((control, n) => {
            const part = parts.find(({region}) => holds(region, control));
            if (part) {
                part.stage.append(elements[n]);
            }
        });
    }

    function build(layout) {
        const client = document.getElementById('client');
        page.place(client, layout.client);
        const root = document.documentElement.style;
        root.setProperty('--number', layout.coinNumber.css);
        root.setProperty('--number-shadow', layout.coinNumber.shadow);
        const elements = layout.controls.map(buildControl);
        const byId = Object.fromEntries(elements.map(element => [element.id, element]));
        byId.lblDirections.setAttribute('aria-live', 'polite');
        const parts = buildParts(client, layout);
        moveIntoParts(layout.controls, elements, parts);
        const ofKind = kind => elements.filter((_, n) => layout.controls[n].kind === kind);
        const coins = ofKind('coin').map(box => ({box, oval: box.querySelector('.oval')}));
        return {byId, coins, panels: ofKind('resultsPanel'), parts};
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
        const {byId} = controls;
        setStyle(byId.picBaseLeft, 'top', page.px(view.leftPanTop));
        setStyle(byId.picBaseRight, 'top', page.px(view.rightPanTop));
        for (const [id, shown] of Object.entries(
            {cmdLeft: view.leftButton, cmdRight: view.rightButton, cmdOff: view.offButton})) {
            page.setCaption(byId[id], shown.caption);
            byId[id].classList.toggle('bold', shown.bold);
        }
        byId.cmdWeigh.hidden = !view.weighShown;
        byId.cmdResetScale.hidden = !view.resetScaleShown;
        byId.cmdGuess.hidden = !view.guessShown;
        if (byId.lblDirections.textContent !== view.directions) {
            byId.lblDirections.textContent = view.directions;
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

    // Drawn larger than laid out, the small colour buttons stand at their larger places.
    let large = false;
    const placeOf = control => (large && control.larger) || control;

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
            for (const control of page.layout.controls.filter(c => c.larger)) {
                page.place(page.controls.byId[control.id], placeOf(control));
            }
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
