// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
// The main window, built once from the board's layout: every place is the board's, in twips.
// Each control sends its click to the board through handle(); view.js draws the board's view.
import {layout} from './layout.js';
import {handle} from './board.js';
import {make, place, placeOf} from './elements.js';
import {setCaption} from './mnemonics.js';
import {px} from './twips.js';
import {drawnLarge, isTouch} from './scale.js';

export const SIDES = ['Left', 'Off', 'Right'];

// The elements made from the layout, once built.
export let controls = null;

function buildCoins() {
    return layout.coins.map((coin, index) => {
        const number = index + 1;
        const box = make('button', 'coin', coin.box);
        box.id = coin.id;
        box.setAttribute('aria-label', coin.name);
        box.addEventListener('click', () => handle('quindle_coin_click', number));
        const arrows = layout.keys.arrows[index];
        box.addEventListener('keydown', event => focusAfterArrow(event, arrows));
        const oval = make('span', 'oval', coin.oval, box);
        const label = make('span', 'number', coin.number, box);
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
        controls.coins[target - 1].box.focus();
    }
}

const choose = name => () => handle('quindle_choose_action', layout.actions[name]);

function colourButton(shown, paint, className = 'colour') {
    const button = make('button', className, shown);
    button.id = shown.id;
    button.style.background = paint.css;
    button.setAttribute('aria-label', shown.name);
    return button;
}

// Drawn larger than laid out, the small colour buttons are the larger ones.
const groupRect = (g, n) => (drawnLarge() ? layout.largeGroupButtons : layout.groupButtons)[g][n];

function buildButtons() {
    const groups = SIDES.map((side, g) => layout.paints.map((paint, n) => {
        const button = colourButton(groupRect(g, n), paint, 'colour group');
        button.addEventListener('click', () => handle('quindle_group_colour',
            layout.sides[side], paint.value));
        return button;
    }));
    const sides = {};
    for (const side of SIDES) {
        sides[side] = make('button', 'push', layout[`${side.toLowerCase()}Button`]);
        sides[side].id = `cmd${side}`;
        sides[side].addEventListener('click', choose(side));
    }
    const allOff = make('button', 'push', layout.allOffButton);
    allOff.id = 'cmdReset';
    setCaption(allOff, layout.captions.allOffScale);
    allOff.addEventListener('click', () => handle('quindle_all_off_scale'));
    const lower = {};
    for (const [name, caption, operation] of [
        ['cmdWeigh', layout.captions.weighCoins, () => handle('quindle_weigh')],
        ['cmdResetScale', layout.captions.resetScale, () => handle('quindle_reset_scale')],
        ['cmdGuess', layout.captions.guess, choose('Guess')]]) {
        lower[name] = make('button', 'push', layout.lowerButton);
        lower[name].id = name;
        setCaption(lower[name], caption);
        lower[name].addEventListener('click', operation);
    }
    lower.cmdGuess.classList.add('bold');
    return {groups, sides, allOff, lower};
}

function buildRight() {
    const colours = make('div', 'label', layout.coloursLabel);
    colours.id = 'lblColors';
    colours.textContent = layout.captions.coloursLabel;
    const paints = layout.paints.map((paint, n) => {
        const button = colourButton(layout.colourButtons[n], paint);
        button.addEventListener('click', choose(paint.capital));
        return button;
    });
    const panels = layout.resultsPanels.map((shown, p) => {
        const label = make('div', 'label', layout.weighingLabels[p]);
        label.textContent = shown.name;
        const panel = make('div', 'panel', shown);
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
function buildParts(client) {
    return [layout.scaleRegion, layout.recordsRegion].map(region => {
        const frame = make('div', 'part', null, client);
        const stage = make('div', 'stage', null, frame);
        place(stage, layout.client);
        return {frame, stage, region};
    });
}

// Each control goes to the part that holds it, in the reading order it came in.
function moveIntoParts(client, parts) {
    const [scale, records] = parts;
    for (const element of [...client.children]) {
        if (!element.classList.contains('part') && element.id !== 'lblDirections') {
            const part = placeOf(element).left < records.region.left ? scale : records;
            part.stage.append(element);
        }
    }
}

export function build() {
    const client = document.getElementById('client');
    place(client, layout.client);
    const root = document.documentElement.style;
    root.setProperty('--number', layout.coinNumber.css);
    root.setProperty('--number-shadow', layout.coinNumber.shadow);
    const directions = make('div', 'label', layout.directions);
    directions.id = 'lblDirections';
    directions.setAttribute('aria-live', 'polite');
    const coins = buildCoins();
    const buttons = buildButtons();
    const right = buildRight();
    const leftPan = make('div', 'pan', layout.leftPan);
    const rightPan = make('div', 'pan', layout.rightPan);
    // Tab follows the board's reading order; pans and labels take no focus.
    for (const id of layout.keys.readingOrder) {
        client.append(document.getElementById(id));
    }
    client.prepend(directions, leftPan, rightPan);
    const parts = buildParts(client);
    moveIntoParts(client, parts);
    controls = {coins, directions, leftPan, rightPan, parts, ...buttons, ...right};
}

// The small colour buttons at the size the window is now drawn at.
export function placeGroups() {
    controls.groups.forEach((group, g) => group.forEach((button, n) =>
        place(button, groupRect(g, n))));
}

// On a narrow screen each part's frame takes the part's size, and its stage moves so that
// the part fills it; on a wide one both stages cover the client area.
export function placeParts() {
    const touch = isTouch();
    for (const {frame, stage, region} of controls.parts) {
        frame.style.width = touch ? px(region.width) : '';
        frame.style.height = touch ? px(region.height) : '';
        stage.style.transform = touch
            ? `translate(-${px(region.left)}, -${px(region.top)})` : '';
    }
}

export function focusResults() {
    controls.panels[0].focus();
}
