// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
// The menu bar, as the board lays it out, the help windows it opens and the window's keys: Alt
// and a mnemonic letter, and Ctrl with a function key for the hidden demonstrations.
(() => {
    'use strict';

    // The help pages are printed the first time one opens: starting the game needs neither.
    let pagesPrinted = false;
    function showHelp(id) {
        if (!pagesPrinted) {
            const pages = JSON.parse(page.game.helpPages());
            document.getElementById('whatis-page').textContent = pages.whatIs.join('\n');
            document.getElementById('how-page').textContent = pages.how.join('\n');
            pagesPrinted = true;
        }
        page.showDialog(document.getElementById(id));
    }

    // The board's account of the weighings, as the game stands when it opens; one paragraph a
    // line, and an empty line parts two groups.
    function showWeighings() {
        const shown = document.getElementById('weighings-page');
        shown.textContent = '';
        let gap = false;
        for (const line of JSON.parse(page.game.weighings())) {
            if (line) {
                page.make('p', gap ? 'gap' : '', null, shown).textContent = line;
            }
            gap = !line;
        }
        shown.scrollTop = 0;
        page.showDialog(document.getElementById('weighings'));
    }

    // What each item does, by the item's name in the board's menu table.
    const COMMANDS = {
        mnuWhatIs: () => showHelp('whatis'),
        mnuHow: () => showHelp('how'),
        mnuAbout: () => showHelp('about'),
        mnuWeighings: showWeighings,
        mnuNewGame: () => page.handle('quindle_new_game'),
        mnuQuit: () => page.host.endProgram(),
        mnuSFW: () => page.handle('quindle_standard_first_weighing'),
        mnuSSW1: () => page.handle('quindle_standard_second_weighing_one'),
        mnuSSW2: () => page.handle('quindle_standard_second_weighing_two'),
    };

    let returnFocus = null;

    function openMenu(menu) {
        closeMenus();
        returnFocus = document.activeElement;
        menu.list.hidden = false;
        menu.title.setAttribute('aria-expanded', 'true');
        menu.entries[0].focus();
    }

    function closeMenus() {
        let wasOpen = false;
        for (const {list, title} of page.menus) {
            wasOpen = wasOpen || !list.hidden;
            list.hidden = true;
            title.setAttribute('aria-expanded', 'false');
        }
        if (wasOpen && returnFocus && document.contains(returnFocus)) {
            returnFocus.focus();
        }
        return wasOpen;
    }

    function menuKey(event, entries) {
        const at = entries.indexOf(document.activeElement);
        if (event.key === 'ArrowDown' || event.key === 'ArrowUp') {
            event.preventDefault();
            const step = event.key === 'ArrowDown' ? 1 : entries.length - 1;
            entries[(at + step) % entries.length].focus();
        } else if (event.key === 'Escape') {
            event.preventDefault();
            closeMenus();
        } else if (event.key.length === 1 && !event.ctrlKey) {
            const item = entries.find(e => e.dataset.mnemonic === event.key.toLowerCase());
            if (item) {
                event.preventDefault();
                item.click();
            }
        }
    }

    function buildMenu(bar, shown) {
        const menu = page.make('div', 'menu', null, bar);
        const title = page.make('button', '', null, menu);
        title.id = shown.name;
        title.tabIndex = -1;
        title.setAttribute('aria-haspopup', 'menu');
        title.setAttribute('aria-expanded', 'false');
        page.setCaption(title, shown.caption);
        const list = page.make('div', '', null, menu);
        list.setAttribute('role', 'menu');
        list.hidden = true;
        const entries = shown.items.filter(item => item.caption).map(item => {
            if (item.separatorAbove) {
                page.make('div', '', null, list).setAttribute('role', 'separator');
            }
            const entry = page.make('button', '', null, list);
            entry.id = item.name;
            entry.setAttribute('role', 'menuitem');
            entry.tabIndex = -1;
            page.setCaption(entry, item.caption);
            entry.addEventListener('click', () => {
                closeMenus();
                COMMANDS[item.name]();
            });
            return entry;
        });
        const built = {menu, title, list, entries};
        title.addEventListener('click', () => (list.hidden ? openMenu(built) : closeMenus()));
        list.addEventListener('keydown', event => menuKey(event, entries));
        return built;
    }

    // Ctrl and a function key run the item the board gives that key, shown in a menu or not.
    const ctrlKeys = {};

    function buildMenus(menus) {
        const bar = document.getElementById('menubar');
        for (const item of menus.flatMap(menu => menu.items).filter(item => item.ctrlKey)) {
            ctrlKeys[item.ctrlKey] = COMMANDS[item.name];
        }
        document.addEventListener('click', event => {
            if (!event.target.closest('.menu')) {
                closeMenus();
            }
        });
        document.addEventListener('keydown', onKey);
        return menus.map(menu => buildMenu(bar, menu));
    }

    // Alt and a letter press the shown button or open the menu with that mnemonic.
    function onKey(event) {
        if (!page.controls || page.ended || document.querySelector('dialog[open]')) {
            return;
        }
        if (event.ctrlKey && !event.altKey && ctrlKeys[event.key]) {
            event.preventDefault();
            closeMenus();
            ctrlKeys[event.key]();
            return;
        }
        if (!event.altKey || event.ctrlKey || event.key.length !== 1) {
            return;
        }
        const letter = event.key.toLowerCase();
        const menu = page.menus.find(m => m.title.dataset.mnemonic === letter);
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

    Object.assign(page, {buildMenus});
})();
