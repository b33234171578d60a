// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
// The menu bar, as the board lays it out, each item doing what its row in the board's table
// says, the help windows it opens and the window's keys: Alt and a mnemonic letter, and Ctrl
// with a function key for the hidden demonstrations. A window that reads the board opens once
// the module has started.
import {board, handle, hasEnded, whenReady} from './board.js';
import {letterOf} from './mnemonics.js';
import {host, showDialog} from './host.js';
import {printWeighings} from './weighings.js';
import {toggleMarks} from './marks.js';
import {toggleProofMode} from './proof.js';
import {showRecords} from './records.js';

// The help pages are printed the first time one opens in each language the page speaks:
// starting the game needs neither.
let pagesPrintedIn = null;
function showHelp(id) {
    const language = document.documentElement.lang;
    if (pagesPrintedIn !== language) {
        const pages = JSON.parse(board.helpPages());
        document.getElementById('whatis-page').textContent = pages.whatIs.join('\n');
        document.getElementById('how-page').textContent = pages.how.join('\n');
        pagesPrintedIn = language;
    }
    showDialog(document.getElementById(id));
}

// The account of the weighings, as the game stands when it opens, and without a good weighing
// until one is asked for in this opening.
function showWeighings() {
    const page = document.getElementById('weighings-page');
    printWeighings(page, false);
    page.scrollTop = 0;
    showDialog(document.getElementById('weighings'));
}

// Each kind of item is carried out here, as the board's menu table says: a board procedure
// through the module's one export for menu items, by the item's place in the table; a window, a
// setting and the program's end are the page's own.
const WINDOWS = {
    whatIs: () => showHelp('whatis'),
    how: () => showHelp('how'),
    about: () => showHelp('about'),
    weighings: showWeighings,
    records: showRecords,
};
const SETTINGS = {marks: toggleMarks, proofMode: () => whenReady(toggleProofMode)};
const KINDS = {
    procedure: (command, menu, item) => handle('quindle_menu', menu, item),
    window: command => whenReady(WINDOWS[command.window]),
    setting: command => SETTINGS[command.setting](),
    endProgram: () => host.endProgram(),
};

// What choosing the item at its place in the table does.
function chosen({command}, menu, item) {
    return () => KINDS[command.kind](command, menu, item);
}

// The menus on the bar, once built: each its title, its list and its entries.
let menus = [];
let returnFocus = null;

// A menu opened from the bar gives the focus back to its own title when it closes; one
// opened by Alt and its letter, to whatever had the focus.
function openMenu(menu) {
    closeMenus();
    const onBar = menus.some(({title}) => title === document.activeElement);
    returnFocus = onBar ? menu.title : document.activeElement;
    reachTitle(menu);
    menu.list.hidden = false;
    menu.title.setAttribute('aria-expanded', 'true');
    menu.entries[0].focus();
}

function closeMenus() {
    let wasOpen = false;
    for (const {list, title} of menus) {
        wasOpen = wasOpen || !list.hidden;
        list.hidden = true;
        title.setAttribute('aria-expanded', 'false');
    }
    if (wasOpen && returnFocus && document.contains(returnFocus)) {
        returnFocus.focus();
    }
    return wasOpen;
}

// The menu beside the given one, to the right (1) or the left (-1), round the bar.
function besideMenu(menu, step) {
    const at = menus.indexOf(menu);
    return menus[(at + step + menus.length) % menus.length];
}

// The bar is one Tab stop: the title last in reach keeps it.
function reachTitle(menu) {
    for (const {title} of menus) {
        title.tabIndex = title === menu.title ? 0 : -1;
    }
    menu.title.focus();
}

const SIDEWAYS = {ArrowRight: 1, ArrowLeft: -1};

// On a title: Left and Right move along the bar; Down, Enter and Space open its menu.
function titleKey(event, menu) {
    if (SIDEWAYS[event.key]) {
        event.preventDefault();
        reachTitle(besideMenu(menu, SIDEWAYS[event.key]));
    } else if (event.key === 'ArrowDown') {
        event.preventDefault();
        openMenu(menu);
    }
}

// In an open menu: Up and Down move through it, Left and Right open the next one, Escape
// closes it and a letter chooses the item it underlines.
function menuKey(event, menu) {
    const entries = menu.entries;
    const at = entries.indexOf(document.activeElement);
    const letter = event.ctrlKey ? '' : letterOf(event);
    if (event.key === 'ArrowDown' || event.key === 'ArrowUp') {
        event.preventDefault();
        const step = event.key === 'ArrowDown' ? 1 : entries.length - 1;
        entries[(at + step) % entries.length].focus();
    } else if (SIDEWAYS[event.key]) {
        event.preventDefault();
        openMenu(besideMenu(menu, SIDEWAYS[event.key]));
    } else if (event.key === 'Escape') {
        event.preventDefault();
        closeMenus();
    } else if (event.key === 'Tab') {
        closeMenus();
    } else if (letter) {
        const item = entries.find(e => e.dataset.mnemonic === letter);
        if (item) {
            event.preventDefault();
            item.click();
        }
    }
}

// A menu of the bar, as the page's markup has it (MakeStart.py): its title, then its list of
// the items it shows.
function takeMenu(shown, at) {
    const title = document.getElementById(shown.name);
    const list = title.nextElementSibling;
    const entries = [];
    shown.items.forEach((item, n) => {
        if (item.caption) {
            const entry = document.getElementById(item.name);
            const choose = chosen(item, at, n);
            entry.addEventListener('click', () => {
                closeMenus();
                choose();
            });
            entries.push(entry);
        }
    });
    const built = {menu: title.parentElement, title, list, entries};
    title.addEventListener('click', () => (list.hidden ? openMenu(built) : closeMenus()));
    title.addEventListener('keydown', event => titleKey(event, built));
    list.addEventListener('keydown', event => menuKey(event, built));
    return built;
}

// Ctrl and a function key run the item the board gives that key, shown in a menu or not.
const ctrlKeys = {};

export function takeMenus(shown) {
    shown.forEach((menu, at) => menu.items.forEach((item, n) => {
        if (item.ctrlKey) {
            ctrlKeys[item.ctrlKey] = chosen(item, at, n);
        }
    }));
    document.addEventListener('click', event => {
        if (!event.target.closest('.menu')) {
            closeMenus();
        }
    });
    document.addEventListener('keydown', onKey);
    menus = shown.map(takeMenu);
}

// Alt and a letter press the shown button or open the menu with that mnemonic.
function onKey(event) {
    if (hasEnded() || document.querySelector('dialog[open]')) {
        return;
    }
    if (event.ctrlKey && !event.altKey && ctrlKeys[event.key]) {
        event.preventDefault();
        closeMenus();
        ctrlKeys[event.key]();
        return;
    }
    const letter = letterOf(event);
    if (!event.altKey || event.ctrlKey || !letter) {
        return;
    }
    const menu = menus.find(m => m.title.dataset.mnemonic === letter);
    const button = [...document.querySelectorAll('#client button[data-mnemonic]')]
        .find(b => !b.hidden && b.dataset.mnemonic === letter);
    if (menu || button) {
        event.preventDefault();
        if (menu) {
            openMenu(menu);
        } else {
            closeMenus();
            button.focus();
            button.click();
        }
    }
}
