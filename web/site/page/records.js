// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
// The Records window: the board's figures for each mode side by side, each mode's last games as
// a list of marks a screen reader reads game by game, and Reset, which asks first. It shows what
// the board holds when it opens; a confirmed Reset is an event like any other.
import {board, handle} from './board.js';
import {showDialog} from './host.js';
import {letterOf, setCaption} from './mnemonics.js';

const byId = id => document.getElementById(id);

function element(tag, parent, text = '', className = '') {
    const made = document.createElement(tag);
    made.textContent = text;
    made.className = className;
    parent.append(made);
    return made;
}

function mark(parent, kind) {
    element('span', parent, '', `record-mark ${kind}`).setAttribute('aria-hidden', 'true');
}

function figuresTable(page, modes) {
    const table = element('table', page);
    const head = element('tr', element('thead', table));
    element('th', head);
    for (const mode of modes) {
        element('th', head, mode.name).scope = 'col';
    }
    const body = element('tbody', table);
    modes[0].figures.forEach(({label}, row) => {
        const line = element('tr', body);
        element('th', line, label).scope = 'row';
        modes.forEach((mode, m) => {
            element('td', line, mode.figures[row].value).id = `record-${m}-${row}`;
        });
    });
}

function lastGames(page, mode, m) {
    const caption = element('p', page, mode.caption);
    caption.id = `records-last-${m}`;
    const list = element('ul', page, '', 'last');
    list.id = `records-list-${m}`;
    list.setAttribute('aria-labelledby', caption.id);
    for (const game of mode.last) {
        const item = element('li', list);
        mark(item, game.mark);
        element('span', item, game.spoken, 'unseen');
    }
}

function fill(shown) {
    byId('records-title').textContent = shown.title;
    setCaption(byId('records-reset'), shown.reset);
    const page = byId('records-page');
    page.textContent = '';
    figuresTable(page, shown.modes);
    shown.modes.forEach((mode, m) => lastGames(page, mode, m));
    const key = element('p', page, '', 'key');
    key.setAttribute('aria-hidden', 'true');
    for (const {mark: kind, word} of shown.key) {
        const entry = element('span', key);
        mark(entry, kind);
        element('span', entry, word);
    }
}

// Nothing is forgotten unless the player says so; Keep has the focus, and Escape keeps too.
async function askReset() {
    const shown = JSON.parse(board.records());
    byId('records-ask-title').textContent = shown.resetTitle;
    byId('records-ask-prompt').textContent = shown.resetQuestion;
    byId('records-forget').textContent = shown.resetAnswer;
    byId('records-keep').textContent = shown.keepAnswer;
    if (await showDialog(byId('records-ask')) === 'forget') {
        handle('quindle_reset_records');
        fill(JSON.parse(board.records()));
    }
}

export function showRecords() {
    fill(JSON.parse(board.records()));
    showDialog(byId('records'));
}

export function buildRecords() {
    const reset = byId('records-reset');
    reset.addEventListener('click', askReset);
    // Alt and Reset's letter press it, as on the desktop.
    byId('records').addEventListener('keydown', event => {
        if (event.altKey && !event.ctrlKey && letterOf(event) === reset.dataset.mnemonic
                && !byId('records-ask').open) {
            event.preventDefault();
            askReset();
        }
    });
    const ask = byId('records-ask');
    byId('records-forget').addEventListener('click', () => ask.close('forget'));
    byId('records-keep').addEventListener('click', () => ask.close('keep'));
}
