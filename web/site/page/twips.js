// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
// Twips to CSS pixels, the page's one conversion: 1440 twips to the inch at 96 CSS pixels to the
// inch, times what the browser's type settings ask (readTypeSettings) and the scale the window
// is drawn at (drawAt).

const TWIPS_PER_PIXEL = 15;
let type = 1;
let scale = 1;

export const unscaled = twips => twips / TWIPS_PER_PIXEL * type;
export const pixels = twips => unscaled(twips) * scale;
export const px = twips => `${pixels(twips)}px`;
export const windowScale = () => scale;

// The window's own type follows its scale; every place follows it through pixels().
export function drawAt(newScale) {
    scale = newScale;
    document.documentElement.style.setProperty('--window', type * scale);
}

// The window was laid out for its type (style.css's --window-type) under a 16-pixel default. A
// larger default font size, or a minimum font size above the window's type, enlarges the whole
// window alike, so that its type grows and still fits every control. Read once the page is laid
// out, when a probe costs only its own style; true if the type settings differ from what the
// window was placed for.
export function readTypeSettings() {
    const probe = document.createElement('span');
    document.body.append(probe);
    const probed = getComputedStyle(probe);
    probe.style.fontSize = 'medium';
    const browserDefault = parseFloat(probed.fontSize);
    probe.style.fontSize = 'calc(var(--window-type) * 1px)';
    const smallest = parseFloat(probed.fontSize);
    const laidOutFor = parseFloat(probed.getPropertyValue('--window-type'));
    probe.remove();
    const read = Math.max(1, browserDefault / 16, smallest / laidOutFor);
    if (read === type) {
        return false;
    }
    type = read;
    document.documentElement.style.setProperty('--type', type);
    return true;
}
