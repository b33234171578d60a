// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
// Captions with a mnemonic letter, and the letter a key names, for the menus, the window's
// buttons and Play Again alike.

// A caption with "&" before its mnemonic letter, drawn with that letter underlined.
export function setCaption(element, caption) {
    if (element.dataset.caption === caption) {
        return;
    }
    element.dataset.caption = caption;
    const at = caption.indexOf('&');
    element.textContent = '';
    if (at < 0 || at + 1 >= caption.length) {
        element.textContent = caption.replace('&', '');
        delete element.dataset.mnemonic;
        return;
    }
    const letter = document.createElement('u');
    letter.textContent = caption[at + 1];
    element.append(caption.slice(0, at), letter, caption.slice(at + 2));
    element.dataset.mnemonic = caption[at + 1].toLowerCase();
}

// The letter a key names, for mnemonics: the one it types, or, where it types no plain letter
// (Option and a letter on a Mac), the one on its key; '' for any other key.
export function letterOf(event) {
    const typed = event.key.toLowerCase();
    if (/^[a-z]$/.test(typed)) {
        return typed;
    }
    return /^Key[A-Z]$/.test(event.code) ? event.code.slice(3).toLowerCase() : '';
}

// Alt and a button's letter press it while its window has the keys, as on the desktop.
export function pressByLetter(dialog, button) {
    dialog.addEventListener('keydown', event => {
        if (!event.ctrlKey && letterOf(event) === button.dataset.mnemonic) {
            event.preventDefault();
            button.focus();
            button.click();
        }
    });
}
