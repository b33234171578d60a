// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
// The Whole Plan, opened from the window of the weighings: the board's tree of a plan that
// always finds the odd coin, with the player's game on it, as an ARIA tree. Every row with rows
// below it opens, and the keys move through it as the WAI-ARIA tree pattern says: Up and Down
// to the row above and below, Right to open a row or go into it, Left to close it or go out to
// the row above it, Home and End to the first and last rows. The page decides nothing here:
// every row and its words are the board's.
import {board} from './board.js';
import {make} from './elements.js';
import {pressByLetter} from './mnemonics.js';

// One tree item: the row's words, which name it (its own words alone, not those below it), and
// the rows below it in a group of their own.
function treeItem(parent, row) {
    const item = make('li', `path-${row.path}`, null, parent);
    item.setAttribute('role', 'treeitem');
    item.setAttribute('aria-label', row.words);
    item.tabIndex = -1;
    const shown = make('div', 'row', null, item);
    make('span', 'toggle', null, shown).setAttribute('aria-hidden', 'true');
    make('span', 'words', null, shown).textContent = row.words;
    if (row.below.length > 0) {
        item.setAttribute('aria-expanded', 'true');
        const group = make('ul', '', null, item);
        group.setAttribute('role', 'group');
        row.below.forEach(below => treeItem(group, below));
    }
    return item;
}

// The rows a player can see, in order: those inside a closed row are hidden.
function visibleItems(tree) {
    return [...tree.querySelectorAll('[role="treeitem"]')]
        .filter(item => !item.parentElement.closest('[aria-expanded="false"]'));
}

// One row at a time takes Tab: the one the keys last moved to.
function moveTo(tree, item) {
    for (const other of tree.querySelectorAll('[role="treeitem"]')) {
        other.tabIndex = other === item ? 0 : -1;
    }
    item.focus();
}

function setOpen(item, open) {
    if (item.hasAttribute('aria-expanded')) {
        item.setAttribute('aria-expanded', String(open));
    }
}

function parentItem(item) {
    return item.parentElement.closest('[role="treeitem"]');
}

// Where each key goes from this row, or null where it goes nowhere.
function keyed(tree, item, key) {
    const rows = visibleItems(tree);
    const at = rows.indexOf(item);
    const open = item.getAttribute('aria-expanded');
    switch (key) {
        case 'ArrowDown': return rows[at + 1] || null;
        case 'ArrowUp': return rows[at - 1] || null;
        case 'Home': return rows[0];
        case 'End': return rows[rows.length - 1];
        case 'ArrowRight':
            if (open === 'false') {
                setOpen(item, true);
                return item;
            }
            return open === 'true' ? item.querySelector('[role="treeitem"]') : null;
        case 'ArrowLeft':
            if (open === 'true') {
                setOpen(item, false);
                return item;
            }
            return parentItem(item);
        default: return undefined;
    }
}

function wireKeys(tree) {
    tree.addEventListener('keydown', event => {
        const item = event.target.closest('[role="treeitem"]');
        if (!item || event.altKey || event.ctrlKey || event.metaKey) {
            return;
        }
        const next = keyed(tree, item, event.key);
        if (next !== undefined) {
            event.preventDefault();
        }
        if (next) {
            moveTo(tree, next);
        }
    });
    // A click on a row opens or closes it, and the keys go on from there.
    tree.addEventListener('click', event => {
        const item = event.target.closest('[role="treeitem"]');
        if (item) {
            setOpen(item, item.getAttribute('aria-expanded') === 'false');
            moveTo(tree, item);
        }
    });
}

// Prints the plan as the game stands, its first row the one Tab and the focus reach.
export function printPlan() {
    const {heading, first} = JSON.parse(board.wholePlan());
    document.getElementById('plan-heading').textContent = heading;
    const tree = document.getElementById('plan-tree');
    tree.textContent = '';
    const top = treeItem(tree, first);
    top.tabIndex = 0;
    top.setAttribute('autofocus', '');
}

// Opened over the window of the weighings by its button, or by the button's letter, alone or
// with Alt, while that window is open, as the good weighing's is.
export function buildPlanButton(open) {
    const button = document.getElementById('weighings-plan');
    button.addEventListener('click', () => {
        printPlan();
        open(document.getElementById('plan'));
        // The focus on the first row would scroll its heading out of sight.
        document.getElementById('plan-page').scrollTop = 0;
    });
    pressByLetter(document.getElementById('weighings'), button);
    wireKeys(document.getElementById('plan-tree'));
}
