// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
// The elements placed from the board's layout: each keeps its place in twips, so that a new
// scale places them all again and no place is ever read back from a drawn element.
import {drawAt, px} from './twips.js';

const placed = new Map();

export function place(element, rect) {
    placed.set(element, rect);
    element.style.left = px(rect.left);
    element.style.top = px(rect.top);
    element.style.width = px(rect.width);
    element.style.height = px(rect.height);
    return element;
}

// Where the element was placed, in twips.
export const placeOf = element => placed.get(element);

// Draws the window at another scale: every place and the window's own type. A scale, not a
// transform, so that text is laid out at the size it is read at.
export function rescale(scale) {
    drawAt(scale);
    for (const [element, rect] of placed) {
        place(element, rect);
    }
}

export function make(tag, className, rect, parent = document.getElementById('client')) {
    const element = document.createElement(tag);
    element.className = className;
    if (tag === 'button') {
        element.type = 'button';
    }
    parent.append(rect ? place(element, rect) : element);
    return element;
}
