// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
// How large the window is drawn. Where it fits and a mouse points, it stands as laid out, or
// twice or one and a half times as large where that fits too, so that a large screen gets
// targets a hand can hit. On a narrower screen, at high zoom or under a finger, it parts in two,
// drawn larger to fill the width: side by side where there is room, one above the other where
// there is not.
import {layout} from './layout.js';
import {readTypeSettings, unscaled, windowScale} from './twips.js';
import {rescale} from './elements.js';
import sizes from './sizes.json';

// The sizes, in CSS pixels, that the style sheet draws and the choice of scale counts on: the
// page's margin round the window on a wide screen, the width of the window's frame and of the
// rule under its menu bar, the menu bar's height at the browser's default type, and on a narrow
// screen the client area's padding and the gap between the two parts. The build writes them
// into the style sheet too (MakeStart.py), with the same choice of scale as media queries, so
// that the first frame is drawn at the scale chosen here before this script has run.
const {deskMargin: DESK_MARGIN, line: LINE, menuBar: MENU_BAR, touchPadding: TOUCH_PADDING,
    partGap: PART_GAP} = sizes;
// On a large screen the window is drawn at the largest of these that fits. The parts stand side
// by side only if that leaves them at least this much larger than the window's own size; past
// the largest scale they stop growing and are centred.
const {deskScales: DESK_SCALES, sideBySide: SIDE_BY_SIDE, largest: LARGEST} = sizes;
const fingers = matchMedia('(pointer: coarse)');

let touch = false;
// Drawn larger than laid out, the small colour buttons are the larger ones.
let large = false;

export const isTouch = () => touch;
export const drawnLarge = () => large;

// The scale the two parts of a narrow screen are drawn at, filling the width.
function partsScale(width) {
    const room = width - 2 * TOUCH_PADDING;
    const widths = [layout.scaleRegion, layout.recordsRegion]
        .map(region => unscaled(region.width));
    const beside = (room - PART_GAP) / (widths[0] + widths[1]);
    return Math.min(LARGEST, beside >= SIDE_BY_SIDE ? beside : room / Math.max(...widths));
}

// Whether the viewport, less any scrollbar, holds this many CSS pixels each way. Before the
// window is taken over nothing has been laid out yet, and reading the viewport's size would
// lay the page out once more than its first frame does; a media query needs no layout.
function roomFor(width, height, built) {
    if (!built) {
        return matchMedia(`(min-width: ${width}px) and (min-height: ${height}px)`).matches;
    }
    const {clientWidth, clientHeight} = document.documentElement;
    return width <= clientWidth && height <= clientHeight;
}

// Read from the viewport alone, so that it can be chosen before the window is taken over;
// only a narrow screen needs the width itself.
function chooseScale(built) {
    const client = layout.client;
    const frame = 2 * (LINE + DESK_MARGIN);
    const menu = built ? document.getElementById('menubar').offsetHeight : MENU_BAR + LINE;
    const fits = (scale, height = 0) =>
        roomFor(unscaled(client.width) * scale + frame, height, built);
    if (fingers.matches || !fits(1)) {
        return {touch: true, scale: partsScale(document.documentElement.clientWidth)};
    }
    const scale = DESK_SCALES.find(s => s === 1
        || fits(s, menu + unscaled(client.height) * s + frame));
    return {touch: false, scale};
}

// Takes the mode and scale chosen; true if the window must be drawn again, as it must after
// the type settings change.
function takeScale(chosen, retyped = false) {
    const wasLarge = large;
    touch = chosen.touch;
    large = touch || chosen.scale > 1;
    document.documentElement.classList.toggle('touch', touch);
    if (chosen.scale === windowScale() && large === wasLarge && !retyped) {
        return false;
    }
    rescale(chosen.scale);
    return true;
}

// Before the window is taken over, for the browser's default type: it is then placed at the
// scale it is shown at in its first frame, unless the player's type settings ask for more
// (fitScale).
export function prepareScale() {
    takeScale(chooseScale(false));
}

// Once the window is taken over, with the player's type settings: true if it must be drawn
// again.
export function fitScale() {
    const retyped = readTypeSettings();
    return takeScale(chooseScale(true), retyped);
}

// A new size of the viewport, or a finger in place of a mouse, may ask for another scale.
export function followScreen(fit) {
    window.addEventListener('resize', fit);
    fingers.addEventListener('change', fit);
}
