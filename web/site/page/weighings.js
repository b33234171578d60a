// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
// The board's account of the weighings, printed when its window opens: each section's
// paragraphs, and beside them the small picture of the possibilities the board gives, drawn
// as a table of the coins so that a screen reader reads it as one. The page decides nothing
// here: every mark is the board's.
import {board} from './board.js';
import {make} from './elements.js';
import {setCaption, letterOf} from './mnemonics.js';

const COINS = Array.from({length: 12}, (_, n) => n + 1);

// A cell of the picture: the board's word for a screen reader, and the mark drawn for it.
function markCell(row, open, mark, words) {
    const cell = make('td', open ? 'mark open' : 'mark out', null, row);
    make('span', 'unseen', null, cell).textContent = open ? words.yes : words.no;
    const drawn = make('span', '', null, cell);
    drawn.textContent = mark;
    drawn.setAttribute('aria-hidden', 'true');
}

function headerRow(table, words, suggesting) {
    const row = make('tr', '', null, make('thead', '', null, table));
    const headers = [words.coin, words.light, words.heavy];
    for (const header of suggesting ? [...headers, words.suggested] : headers) {
        make('th', '', null, row).textContent = header;
        row.lastChild.scope = 'col';
    }
}

function coinRow(body, coin, picture, words, suggesting) {
    const light = picture.light.includes(coin);
    const heavy = picture.heavy.includes(coin);
    const row = make('tr', light || heavy ? '' : 'genuine', null, body);
    const number = make('th', 'coin', null, row);
    number.scope = 'row';
    number.textContent = coin;
    markCell(row, light, 'L', words);
    markCell(row, heavy, 'H', words);
    if (suggesting) {
        const pan = picture.left.includes(coin) ? ['on-left', words.onLeft]
            : picture.right.includes(coin) ? ['on-right', words.onRight] : ['', ''];
        make('td', `in-weighing ${pan[0]}`, null, row).textContent = pan[1];
    }
}

function pictureTable(parent, picture, words) {
    const suggesting = picture.left.length + picture.right.length > 0;
    const table = make('table', 'possibilities', null, parent);
    make('caption', '', null, table).textContent = picture.caption;
    headerRow(table, words, suggesting);
    const body = make('tbody', '', null, table);
    for (const coin of COINS) {
        coinRow(body, coin, picture, words, suggesting);
    }
}

// Prints the account into the window's page, with the good weighing when it was asked for.
export function printWeighings(page, hintAsked) {
    const {words, sections} = JSON.parse(board.weighings(hintAsked));
    page.textContent = '';
    for (const section of sections) {
        const shown = make('div', 'section', null, page);
        const text = make('div', 'words', null, shown);
        for (const paragraph of section.paragraphs) {
            make('p', '', null, text).textContent = paragraph;
        }
        if (section.picture) {
            pictureTable(shown, section.picture, words);
        }
    }
}

// The button that asks for a good weighing: it prints the account again with one, and shows it.
// Its letter works alone or with Alt, as in Play Again, while the window is open.
export function buildHintButton(caption) {
    const dialog = document.getElementById('weighings');
    const page = document.getElementById('weighings-page');
    const button = document.getElementById('weighings-hint');
    setCaption(button, caption);
    button.addEventListener('click', () => {
        printWeighings(page, true);
        page.lastChild.scrollIntoView({block: 'nearest'});
    });
    dialog.addEventListener('keydown', event => {
        if (!event.ctrlKey && letterOf(event) === button.dataset.mnemonic) {
            event.preventDefault();
            button.focus();
            button.click();
        }
    });
}
