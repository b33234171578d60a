// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
// The board's colours of each look, set once as the style's variables before anything is drawn:
// style.css takes the light or the dark ones as the system asks.
import {layout} from './layout.js';

const root = document.documentElement.style;
for (const [theme, colours] of Object.entries(layout.themes)) {
    for (const [part, css] of Object.entries(colours)) {
        root.setProperty(`--${part}-${theme}`, css);
    }
}
