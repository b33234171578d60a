// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
// The main window, taken over once from the page's markup by one loop over the board's table of
// controls: every place is the board's, in twips. Each control sends its click to the board
// through handle(); view.js draws the board's view.
import {layout} from './layout.js';
import {handle} from './board.js';
import {place} from './elements.js';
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

// What each kind of control needs beyond its place and its click: a coin's parts stand at their
// places within it, and its arrow keys move the focus.
const TAKERS = {
    coin(box, control) {
        place(box.querySelector('.oval'), control.oval);
        place(box.querySelector('.number'), control.number);
        const arrows = layout.keys.arrows[control.coin - 1];
        box.addEventListener('keydown', event => focusAfterArrow(event, arrows));
    },
};

// A control of the board's table, as the page's markup has it. A click passes the control's
// number in the table back.
function takeControl(control, index) {
    const element = document.getElementById(control.id);
    place(element, rectOf(control));
    TAKERS[control.kind]?.(element, control);
    if (control.clicks) {
        element.addEventListener('click', () => handle('quindle_click', index));
    }
    return element;
}

// The window's two parts, for a narrow screen: each a frame the size of the part, and inside
// it a stage the size of the whole client area, moved so that the part fills the frame. On
// a wide screen both stages simply cover the client area.
function takeParts(client) {
    const regions = [layout.scaleRegion, layout.recordsRegion];
    return [...client.querySelectorAll(':scope > .part')].map((frame, n) => {
        const stage = frame.querySelector('.stage');
        place(stage, layout.client);
        return {frame, stage, region: regions[n]};
    });
}

// The window is the page's markup, written from the board's table when the site was built
// (MakeStart.py) and drawn in the page's first frame: each element is taken over where it
// stands, never built again, so that the first frame is the window the player then plays.
export function build() {
    const client = document.getElementById('client');
    place(client, layout.client);
    const elements = layout.controls.map(takeControl);
    const byId = Object.fromEntries(elements.map(element => [element.id, element]));
    const parts = takeParts(client);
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
