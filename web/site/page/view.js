// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
// The board's view drawn on the main window after every event, and everything drawn again when
// the window's scale changes.
import {layout} from './layout.js';
import {board, busy} from './board.js';
import {setCaption} from './mnemonics.js';
import {pixels, px} from './twips.js';
import {fitScale} from './scale.js';
import {controls, placeGroups, placeParts} from './window.js';
import {drawMark} from './marks.js';
import {fitCaption, shareFor} from './fit.js';

// A text wider than its room is condensed by the board's rule, as a caption is, so that every
// coin of a record stays in sight; the layout width is untouched by the window's own scaling.
function condense(span, room) {
    const share = shareFor(span.getBoundingClientRect().width, room);
    span.style.transform = share < 1 ? `scaleX(${share})` : '';
}

// Only a panel whose print has changed is printed again: a tick must cost little. Its lines
// stand as far apart as the board says, closer where there are more than its height holds.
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
        drawn.style.height = px(shown.linePitch);
        drawn.setAttribute('aria-hidden', 'true');
        for (const text of line) {
            const span = document.createElement('span');
            span.style.left = px((text.column - 1) * layout.resultsColumn);
            span.textContent = text.text;
            drawn.append(span);
        }
        panel.append(drawn);
        line.forEach((text, at) => condense(drawn.children[at], pixels(text.room)));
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

// Writes a style only when it changes, so that a tick costs the browser only what moved; says
// whether it did.
let written = new WeakMap();
function setStyle(element, property, value) {
    const styles = written.get(element) || {};
    if (styles[property] === value) {
        return false;
    }
    styles[property] = value;
    written.set(element, styles);
    element.style.setProperty(property, value);
    return true;
}

// Captions are measured from the first frame on, in that frame's own layout: measured before
// it, they would force a layout of the whole window of their own.
let framed = false;
function fitCaptions() {
    for (const control of layout.controls) {
        if (control.kind === 'button' || control.kind === 'label') {
            fitCaption(controls.byId[control.id], control.captionRoom);
        }
    }
}

// Printed and fitted anew at the next redraw, whatever they were measured for before.
function measureAgain() {
    for (const element of Object.values(controls.byId)) {
        delete element.dataset.fitted;
    }
    for (const panel of controls.panels) {
        delete panel.dataset.printed;
    }
}

// While a call of the board's waits on a dialog nothing may reach the board (board.js), so what
// is drawn again then, at a new scale or in a face that has just arrived, is the view drawn
// last; the board's own is drawn once the dialog has closed and the call has finished.
let view;
export function redraw() {
    if (!busy()) {
        view = JSON.parse(board.view());
    }
    view.coins.forEach((coin, index) => {
        const drawn = controls.coins[index];
        const {box, oval} = drawn;
        setStyle(box, 'left', px(coin.left));
        setStyle(box, 'top', px(coin.top));
        if (setStyle(oval, 'background', coin.fill.css)) {
            drawn.paint = coin.fill.name;
            drawn.marks.forEach(mark => drawMark(mark, drawn.paint));
        }
        const number = layout.coinNumbers[coin.fill.name];
        setStyle(box, '--number', number.ink);
        setStyle(box, '--number-shadow', number.shadow);
        if (box.getAttribute('aria-description') !== coin.description) {
            box.setAttribute('aria-description', coin.description);
        }
    });
    const {byId} = controls;
    setStyle(byId.picBaseLeft, 'top', px(view.leftPanTop));
    setStyle(byId.picBaseRight, 'top', px(view.rightPanTop));
    for (const [id, shown] of Object.entries(
        {cmdLeft: view.leftButton, cmdRight: view.rightButton, cmdOff: view.offButton})) {
        setCaption(byId[id], shown.caption);
        byId[id].classList.toggle('bold', shown.bold);
    }
    byId.cmdWeigh.hidden = !view.weighShown;
    byId.cmdResetScale.hidden = !view.resetScaleShown;
    byId.cmdGuess.hidden = !view.guessShown;
    if (byId.lblDirections.textContent !== view.directions) {
        byId.lblDirections.textContent = view.directions;
    }
    view.panels.forEach((shown, p) => drawPanel(controls.panels[p], shown));
    if (framed) {
        fitCaptions();
    }
}

// Draws everything again at a new scale: the layout's places, then the board's view; and fits
// the captions, in the first frame as at every change of scale.
export function fitToScreen() {
    framed = true;
    if (fitScale()) {
        placeGroups();
        written = new WeakMap();
        measureAgain();
        redraw();
    } else {
        fitCaptions();
    }
    placeParts();
}

// Until the game's own face has arrived, the browser lays text out in a stand-in's widths and
// draws nothing (font-display: block): captions and records measured then, on a slow network or
// when the bold face is first wanted, are measured again in the face that came.
document.fonts.addEventListener('loadingdone', () => {
    if (framed) {
        measureAgain();
        redraw();
    }
});
