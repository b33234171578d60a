// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
// The paints' marks, for a player who cannot tell the paints apart by colour: each paint's
// shape, as the board draws it, on its colour buttons and on every coin it paints. A player's
// setting, not part of the game: kept beside the kept game, and off until first turned on.
import {layout} from './layout.js';
import {keepMarks, keptMarks} from './keep.js';
import {make} from './elements.js';
import {controls, markRectOf} from './window.js';

let made = false;

// A mark takes its paint's outline and ink; a colour with no mark shows nothing.
export function drawMark(mark, paint) {
    const shown = layout.paintMarks[paint];
    mark.style.clipPath = shown ? shown.outline : '';
    mark.style.background = shown ? shown.ink : '';
    mark.hidden = !shown;
}

// Made the first time the paints are marked: most players never ask, and the window starts
// sooner without forty hidden shapes to build and style.
function makeMarks() {
    made = true;
    for (const control of layout.controls) {
        const element = controls.byId[control.id];
        if (control.kind === 'coin') {
            const coin = controls.coins.find(({box}) => box === element);
            coin.marks = control.marks.map(rect => make('span', 'mark', rect, element));
            coin.marks.forEach(mark => drawMark(mark, coin.paint));
        } else if (control.kind === 'colourButton') {
            drawMark(make('span', 'mark', markRectOf(control), element), control.paint);
        }
    }
}

// The item says whether the marks are on, to a screen reader too.
function showMarks(shown) {
    if (shown && !made) {
        makeMarks();
    }
    document.getElementById('client').classList.toggle('marked', shown);
    document.getElementById('mnuMarks').setAttribute('aria-checked', String(shown));
}

export function toggleMarks() {
    const shown = !document.getElementById('client').classList.contains('marked');
    showMarks(shown);
    keepMarks(shown);
}

export function restoreMarks() {
    showMarks(keptMarks());
}
