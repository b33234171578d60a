// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
// The language the page speaks: the player's choice, kept beside the kept game, or else the
// first of the browser's languages that has a catalogue. The first frame is English, from the
// layout in the page; the chosen catalogue is fetched after it, handed to the board, and every
// word the page took from the layout is taken again from the board, now in that language. A
// catalogue that cannot be fetched or read leaves the game in English, whole.
import {layout} from './layout.js';
import {board, busy, whenReady} from './board.js';
import {keepLanguage, keptLanguage} from './keep.js';
import {setCaption} from './mnemonics.js';
import {controls} from './window.js';
import {captionDialogs} from './host.js';
import {redraw} from './view.js';

const ENGLISH = 'en';
const choice = document.getElementById('language');
// English first, then each catalogue's language, named in its own words when the page was built,
// with the tag a browser names it by: "pt_BR" is "pt-BR".
const offered = [...choice.options].map(option => option.value);
const tags = new Map([...choice.options].map(option => [option.value, option.lang]));
const tagOf = language => tags.get(language);

// The catalogue for a language the browser names ("de-AT" takes "de", and a plain "pt" the
// one Portuguese there is), or undefined.
function catalogueFor(tag) {
    const [base] = tag.split('-');
    const lower = tag.toLowerCase();
    return offered.find(language => tagOf(language).toLowerCase() === lower)
        ?? offered.find(language => language === base)
        ?? offered.find(language => language.split('_')[0] === base);
}

function wanted() {
    const kept = keptLanguage();
    if (offered.includes(kept)) {
        return kept;
    }
    return navigator.languages.map(catalogueFor).find(Boolean) ?? ENGLISH;
}

// The page's own words, written in English in it, from the board: a search engine and an
// installed app read the description, and a screen reader each frame's close button.
function retellPage(words) {
    document.querySelector('meta[name="description"]').content = words.description;
    for (const close of document.querySelectorAll('dialog .close')) {
        close.setAttribute('aria-label', words.close);
    }
    document.querySelector('#ended p').textContent = words.ended;
    document.getElementById('restart').textContent = words.startAgain;
}

// The words the page took from the layout, taken again from the board.
function retell() {
    const texts = JSON.parse(board.texts());
    texts.controls.forEach((words, n) => {
        const control = layout.controls[n];
        const element = controls.byId[control.id];
        if (control.kind === 'button' && words.caption) {
            setCaption(element, words.caption);
        } else if (control.kind === 'label' || control.kind === 'centredLabel') {
            element.textContent = words.caption;
        }
        if (words.name && control.kind !== 'pan') {
            element.setAttribute('aria-label', words.name);
        }
    });
    for (const item of texts.menus.flatMap(menu => [menu, ...menu.items])) {
        if (item.caption) {
            setCaption(document.getElementById(item.name), item.caption);
        }
        if (item.description) {
            document.getElementById(item.name).setAttribute('aria-description', item.description);
        }
    }
    captionDialogs(texts.captions);
    retellPage(texts.page);
    redraw();
}

// The board is handed nothing while a call of its waits on a dialog: the catalogue waits until
// the call has finished.
function whenFree(then) {
    if (busy()) {
        setTimeout(() => whenFree(then), 50);
    } else {
        then();
    }
}

// A browser installs the game from the manifest in the language the page speaks.
function offerManifestIn(language) {
    document.querySelector('link[rel="manifest"]').href = language === ENGLISH
        ? 'manifest.webmanifest' : `manifest-${language}.webmanifest`;
}

function speak(language, bytes) {
    return new Promise(resolve => whenReady(() => whenFree(() => {
        const spoken = board.speak(bytes) ? language : ENGLISH;
        document.documentElement.lang = tagOf(spoken);
        offerManifestIn(spoken);
        retell();
        resolve(document.documentElement.lang);
    })));
}

// The service worker keeps each catalogue the page speaks, for offline play.
function keepOffline(file) {
    if ('serviceWorker' in navigator) {
        navigator.serviceWorker.ready.then(worker => worker.active?.postMessage({keep: file}));
    }
}

// Every text a catalogue translates to, joined: as GNU gettext lays a catalogue out, a count of
// texts and where the table of their translations starts, in 32-bit numbers of the byte order
// its magic number is written in, each entry a length and a place. Its tables' own bytes, read
// as text, are letters of any script (German's gave a Cyrillic one), which no page shows. Bytes
// that are no catalogue, or one cut short, have none: the board refuses them and speaks English.
const MAGIC = 0x950412de;
function translations(bytes) {
    const data = new DataView(bytes);
    const decoder = new TextDecoder();
    try {
        const little = data.getUint32(0, true) === MAGIC;
        if (!little && data.getUint32(0) !== MAGIC) {
            return '';
        }
        const number = at => data.getUint32(at, little);
        const table = number(16);
        return Array.from({length: number(8)}, (_, n) => decoder.decode(
            new Uint8Array(bytes, number(table + 8 * n + 4), number(table + 8 * n)))).join('');
    } catch {
        return '';
    }
}

// A language of another script has faces of its own, which a browser fetches only once one of
// their letters is drawn: they are loaded before the board speaks, so that every caption is
// measured to fit in the face it is drawn in. The translations hold every letter the language
// shows. A language whose letters share their characters with another's (Japanese and Chinese)
// has its faces in a family of its own, which the style sheet names once the page speaks it.
function loadFacesFor(language, bytes) {
    const letters = translations(bytes);
    return Promise.all(['normal', 'bold'].map(weight => document.fonts.load(
        `${weight} 11px "Quindle Sans", "Quindle Sans ${language}"`, letters)))
        .catch(() => undefined);
}

// English needs no catalogue: the board speaks it once it is handed none.
function fetchAndSpeak(language) {
    if (language === ENGLISH) {
        return speak(language, new Uint8Array());
    }
    const file = `locale/${language}.mo`;
    return fetch(file)
        .then(response => (response.ok ? response.arrayBuffer() : new ArrayBuffer(0)))
        .catch(() => new ArrayBuffer(0))
        .then(bytes => loadFacesFor(language, bytes).then(() => {
            keepOffline(file);
            return speak(language, new Uint8Array(bytes));
        }));
}

function choose() {
    keepLanguage(choice.value);
    fetchAndSpeak(choice.value);
}

// Resolves to the language the page speaks once it has spoken the one chosen at its start.
let started;
export const languageSpoken = new Promise(resolve => {
    started = resolve;
});

// The choice is offered from the first frame; a language chosen before the module has started
// is spoken once it has.
export function offerLanguages() {
    choice.value = wanted();
    choice.addEventListener('change', choose);
}

// Once the game plays: the chosen language spoken.
export function speakChosenLanguage() {
    const language = wanted();
    if (language === ENGLISH) {
        started(ENGLISH);
    } else {
        fetchAndSpeak(language).then(started);
    }
}
