// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
// The main window, built once from the board's table of controls by one loop: every place is the
// board's, in twips. Each control sends its click to the board through handle(); view.js draws
// the board's view.
import {layout} from './layout.js';
import {handle} from './board.js';
import {make, place} from './elements.js';
import {setCaption} from './mnemonics.js';
import {px} from './twips.js';
import {drawnLarge, isTouch} from './scale.js';

// The elements made from the layout, once built.
export let controls = null;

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

// Drawn larger than laid out, the small colour buttons stand at their larger places, their
// marks at the larger places within them.
const rectOf = control => (drawnLarge() && control.larger) || control;
export const markRectOf = control => (drawnLarge() && control.largerMark) || control.mark;

function label(control) {
    const shown = make('div', 'label', control);
    shown.textContent = control.caption;
    return shown;
}

// How each kind of control in the board's table is made, at its place.
const MAKERS = {
    label,
    centredLabel: label,
    coin(control) {
        const box = make('button', 'coin', control);
        make('span', 'oval', control.oval, box);
        const number = make('span', 'number', control.number, box);
        number.textContent = control.coin;
        number.setAttribute('aria-hidden', 'true');
        const arrows = layout.keys.arrows[control.coin - 1];
        box.addEventListener('keydown', event => focusAfterArrow(event, arrows));
        return box;
    },
    pan: control => make('div', 'pan', control),
    button(control) {
        const button = make('button', 'push', control);
        if (control.caption) {
            setCaption(button, control.caption);
        }
        return button;
    },
    colourButton(control) {
        const button = make('button', 'colour', rectOf(control));
        button.style.background = control.face;
        return button;
    },
    resultsPanel(control) {
        const panel = make('div', 'panel', control);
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
        element.addEventListener('click', () => handle('quindle_click', index));
    }
    return element;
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

const holds = (region, rect) => rect.left >= region.left && rect.top >= region.top
    && rect.left + rect.width <= region.left + region.width
    && rect.top + rect.height <= region.top + region.height;

// Each control goes to the part that holds it, in the order it came in; the directions,
// which span both, stay above them.
function moveIntoParts(elements, parts) {
    layout.controls.forEach((control, n) => {
        const part = parts.find(({region}) => holds(region, control));
        if (part) {
            part.stage.append(elements[n]);
        }
    });
}

export function build() {
    const client = document.getElementById('client');
    place(client, layout.client);
    const elements = layout.controls.map(buildControl);
    const byId = Object.fromEntries(elements.map(element => [element.id, element]));
    byId.lblDirections.setAttribute('aria-live', 'polite');
    const parts = buildParts(client);
    moveIntoParts(elements, parts);
    const ofKind = kind => elements.filter((_, n) => layout.controls[n].kind === kind);
    // A coin's marks come with the first time the paints are marked (marks.js); its paint is
    // the one last drawn.
    const coins = ofKind('coin').map(box => ({
        box, oval: box.querySelector('.oval'), marks: [], paint: null,
    }));
    controls = {byId, coins, panels: ofKind('resultsPanel'), parts};
}

// The small colour buttons at the size the window is now drawn at.
export function placeGroups() {
    for (const control of layout.controls.filter(c => c.larger)) {
        const button = controls.byId[control.id];
        place(button, rectOf(control));
        const mark = button.querySelector('.mark');
        if (mark) {
            place(mark, markRectOf(control));
        }
    }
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
