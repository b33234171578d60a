// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
// The board's account of the weighings, printed when its window opens: each section's
// paragraphs, and beside them the small picture of the possibilities the board gives, drawn
// as a table of the coins so that a screen reader reads it as one. The page decides nothing
// here: every cell's mark, its words and its look are the board's.
import {board} from './board.js';
import {make} from './elements.js';
import {pressByLetter} from './mnemonics.js';

const SVG = 'http://www.w3.org/2000/svg';

function svgPart(tag, parent, attributes) {
    const part = document.createElementNS(SVG, tag);
    for (const [name, value] of Object.entries(attributes)) {
        part.setAttribute(name, value);
    }
    parent.append(part);
    return part;
}

// Each figure in a box of its own units: the oval as wide as two digits, the triangles square.
// A light coin rises and a heavy one sinks: their marks point that way.
const FIGURES = {
    oval: {box: '0 0 22 12', shape: ['ellipse', {cx: 11, cy: 6, rx: 10.5, ry: 5.5}]},
    'pointing-up': {box: '0 0 10 10', shape: ['polygon', {points: '0.5,9.5 9.5,9.5 5,0.5'}]},
    'pointing-down': {box: '0 0 10 10', shape: ['polygon', {points: '0.5,0.5 9.5,0.5 5,9.5'}]},
};

// The look's classes: its inks, and how its line is drawn.
function lookClasses(look) {
    const classes = [`figure ${look.figure}`, `fill-${look.fill}`, `line-${look.line}`,
        `letters-${look.letters}`];
    for (const way of ['dashed', 'struck', 'bold']) {
        if (look[way]) {
            classes.push(way);
        }
    }
    return classes.join(' ');
}

// An oval or a triangle is drawn in SVG, a pill, round its lettering, and nothing as a box.
function drawnFigure(parent, look, lettering) {
    if (!(look.figure in FIGURES)) {
        const figure = make('span', lookClasses(look), null, parent);
        figure.textContent = lettering;
        return figure;
    }
    const {box, shape: [tag, shape]} = FIGURES[look.figure];
    const figure = svgPart('svg', parent, {class: lookClasses(look), viewBox: box});
    svgPart(tag, figure, {...shape, class: 'shape'});
    const [, , width, height] = box.split(' ').map(Number);
    if (look.struck) {
        svgPart('line', figure, {x1: 0.5, y1: height - 0.5, x2: width - 0.5, y2: 0.5});
    }
    if (lettering) {
        svgPart('text', figure, {x: width / 2, y: height / 2}).textContent = lettering;
    }
    return figure;
}

// A cell of the picture: the board's words for a screen reader, and its mark drawn as the
// board's table of marks says, in the inks of the look in use.
function markCell(row, tag, cell, marks) {
    const shown = make(tag, `mark-${cell.mark}`, null, row);
    make('span', 'unseen', null, shown).textContent = cell.spoken;
    drawnFigure(shown, marks[cell.mark], cell.lettering).setAttribute('aria-hidden', 'true');
    return shown;
}

function headerRow(table, headers) {
    const row = make('tr', '', null, make('thead', '', null, table));
    for (const header of headers) {
        make('th', '', null, row).textContent = header;
        row.lastChild.scope = 'col';
    }
}

function pictureTable(parent, picture, marks) {
    const table = make('table', 'possibilities', null, parent);
    make('caption', '', null, table).textContent = picture.caption;
    headerRow(table, picture.headers);
    const body = make('tbody', '', null, table);
    for (const cells of picture.rows) {
        const row = make('tr', '', null, body);
        cells.forEach((cell, column) => {
            const shown = markCell(row, column === 0 ? 'th' : 'td', cell, marks);
            if (column === 0) {
                shown.scope = 'row';
            }
        });
    }
}

// The whole game at a glance, above the account: each picture's caption over its twelve coins,
// a coin's light mark above it and its heavy mark below, since a light coin rises. For the eye
// alone: the tables beside the parts are what a screen reader reads of the same pictures.
function glance(page, pictures, marks) {
    const shown = make('div', 'possibilities glance', null, page);
    shown.setAttribute('aria-hidden', 'true');
    for (const picture of pictures) {
        const strip = make('div', 'strip', null, shown);
        make('div', 'strip-caption', null, strip).textContent = picture.caption;
        const coins = make('div', 'coins', null, strip);
        for (const [coin, light, heavy] of picture.rows) {
            const column = make('div', 'column', null, coins);
            for (const cell of [light, coin, heavy]) {
                drawnFigure(column, marks[cell.mark], cell.lettering);
            }
        }
    }
}

// Prints the account into the window's page, with the good weighing when it was asked for.
export function printWeighings(page, hintAsked) {
    const {marks, sections, glance: pictures} = JSON.parse(board.weighings(hintAsked));
    page.textContent = '';
    glance(page, pictures, marks);
    for (const section of sections) {
        const shown = make('div', 'section', null, page);
        const text = make('div', 'words', null, shown);
        for (const paragraph of section.paragraphs) {
            make('p', '', null, text).textContent = paragraph;
        }
        if (section.picture) {
            pictureTable(shown, section.picture, marks);
        }
    }
}

// The button that asks for a good weighing: it prints the account again with one, and shows it.
// Its letter works alone or with Alt, as in Play Again, while the window is open.
export function buildHintButton() {
    const dialog = document.getElementById('weighings');
    const page = document.getElementById('weighings-page');
    const button = document.getElementById('weighings-hint');
    button.addEventListener('click', () => {
        printWeighings(page, true);
        page.lastChild.scrollIntoView({block: 'nearest'});
    });
    pressByLetter(dialog, button);
}
