// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
// The help pages, printed line by line as the game prints them where the window holds every line,
// and where it does not, each paragraph and each numbered step flowing as one, its number hanging
// before it. The elements are the same at every width, so a screen reader reads the same words.

function lineOf(text) {
    const line = document.createElement('span');
    line.className = 'line';
    line.textContent = text;
    return line;
}

// A step's number stands in an element of its own on its first line, to hang when it flows.
function firstLineOf({indent, marker, lines: [first]}) {
    if (!marker) {
        return lineOf(first);
    }
    const line = lineOf(first.slice(indent.length + marker.length));
    const number = document.createElement('span');
    number.className = 'marker';
    number.textContent = marker;
    line.prepend(indent, number);
    return line;
}

// The lines one after another, each pair parted by the language's space between words, which the
// style sheet leaves out where the language writes none (and a line printed alone never shows).
function blockOf(block) {
    const shown = document.createElement('p');
    shown.className = `block${block.marker ? ' step' : ''}${block.afterGap ? ' after-gap' : ''}`;
    shown.append(firstLineOf(block));
    for (const text of block.lines.slice(1)) {
        const space = document.createElement('span');
        space.className = 'between';
        space.textContent = ' ';
        shown.append(space, lineOf(text));
    }
    return shown;
}

export function printHelpPage(page, blocks) {
    page.replaceChildren(...blocks.map(blockOf));
}

// Its printed lines where the open page holds the widest of them, flowing where it does not:
// fitted as it opens, and again whenever the window's width or its type may have changed.
export function fitHelpPage(page) {
    page.classList.remove('flowing');
    page.classList.toggle('flowing', page.scrollWidth > page.clientWidth);
}

function fitOpenPages() {
    document.querySelectorAll('dialog[open] .printed').forEach(fitHelpPage);
}
window.addEventListener('resize', fitOpenPages);
document.fonts.addEventListener('loadingdone', fitOpenPages);
