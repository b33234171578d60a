// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
// Captions fitted into their controls by the board's rule (board/view/Fitting.h), as the desktop
// fits them: drawn as they are where they fit, condensed by the least amount that fits where
// they are a little too wide, but never narrower than the board's share of their own width.
import {layout} from './layout.js';
import {pixels, windowScale} from './twips.js';

export function shareFor(width, room) {
    return width <= room || width <= 0 ? 1 : Math.max(layout.narrowestShare, room / width);
}

// The caption's words inside one span of their own, which alone is condensed, so that the
// control keeps its place and its edge.
function wordsOf(element) {
    const first = element.firstElementChild;
    if (first && first.classList.contains('fitted') && element.childNodes.length === 1) {
        first.style.transform = '';
        return first;
    }
    const words = document.createElement('span');
    words.className = 'fitted';
    words.append(...element.childNodes);
    element.append(words);
    return words;
}

function drawnWidth(element) {
    const range = document.createRange();
    range.selectNodeContents(element);
    return range.getBoundingClientRect().width;
}

// Condensed about the point that keeps a button's words centred and a label's at its left.
function condense(element, share) {
    const words = wordsOf(element);
    const width = words.offsetWidth;
    const left = words.offsetLeft;
    const target = element.tagName === 'BUTTON' ? (element.clientWidth - width * share) / 2 : left;
    words.style.transformOrigin = `${(target - left) / (1 - share)}px`;
    words.style.transform = `scaleX(${share})`;
}

// Fits a control's caption once for its words and the window's scale, read on no tick that
// changes neither; a hidden control waits until it is shown, and one whose words wrap (the
// directions on a narrow screen) is left as it is.
export function fitCaption(element, roomTwips) {
    const fitted = `${element.textContent}@${windowScale()}`;
    if (element.dataset.fitted === fitted || element.hidden) {
        return;
    }
    element.dataset.fitted = fitted;
    if (getComputedStyle(element).whiteSpace !== 'nowrap') {
        return;
    }
    const words = element.querySelector(':scope > .fitted');
    if (words) {
        words.style.transform = '';
    }
    const share = shareFor(drawnWidth(element), pixels(roomTwips));
    if (share < 1) {
        condense(element, share);
    }
}
