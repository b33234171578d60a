// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
// Test-side helpers injected into the page: what of the drawn page disagrees with the board's
// view, and a monkey that plays at random. The page's own code knows nothing of them.
(() => {
    'use strict';

    const probe = document.createElement('div');
    // The value a style property reads back as, so the page and the view compare alike.
    const canon = (property, value) => {
        probe.style[property] = value;
        return probe.style[property];
    };
    // The page's own conversion, so that the checks hold whatever it is.
    const px = twips => window.quindlePage.px(twips);

    window.quindleMismatch = () => {
        const view = JSON.parse(window.quindlePage.module.view());
        const layout = window.quindlePage.layout;
        for (let i = 0; i < view.coins.length; ++i) {
            const coin = view.coins[i];
            const box = document.getElementById(`picCoin(${i + 1})`);
            if (box.style.left !== canon('left', px(coin.left))
                || box.style.top !== canon('top', px(coin.top))) {
                return `coin ${i + 1} stands at ${box.style.left}, ${box.style.top}`;
            }
            if (box.querySelector('.oval').style.backgroundColor
                !== canon('backgroundColor', coin.fill.css)) {
                return `coin ${i + 1} is not ${coin.fill.name}`;
            }
            // A screen reader hears the board's own words, as on the desktop.
            if (box.getAttribute('aria-description') !== coin.description) {
                return `coin ${i + 1} is described as ${box.getAttribute('aria-description')}`;
            }
        }
        for (const [id, top] of [['leftPan', view.leftPanTop], ['rightPan', view.rightPanTop]]) {
            const pan = document.querySelectorAll('.pan')[id === 'leftPan' ? 0 : 1];
            if (pan.style.top !== canon('top', px(top))) {
                return `${id} stands at ${pan.style.top}`;
            }
        }
        for (const [id, shown] of [['cmdLeft', view.leftButton], ['cmdOff', view.offButton],
            ['cmdRight', view.rightButton]]) {
            const button = document.getElementById(id);
            if (button.textContent !== shown.caption.replace('&', '')
                || button.classList.contains('bold') !== shown.bold) {
                return `${id} reads ${button.textContent}`;
            }
        }
        for (const [id, shown] of [['cmdWeigh', view.weighShown],
            ['cmdResetScale', view.resetScaleShown], ['cmdGuess', view.guessShown]]) {
            if (document.getElementById(id).hidden === shown) {
                return `${id} is ${shown ? 'hidden' : 'shown'}`;
            }
        }
        if (document.getElementById('lblDirections').textContent !== view.directions) {
            return 'the directions';
        }
        for (let p = 0; p < view.panels.length; ++p) {
            const panel = document.getElementById(`picResults(${p})`);
            const shown = view.panels[p];
            if (panel.style.backgroundColor !== canon('backgroundColor', shown.background.css)) {
                return `panel ${p} background`;
            }
            if ((panel.getAttribute('aria-description') || '') !== shown.description) {
                return `panel ${p} is described as ${panel.getAttribute('aria-description')}`;
            }
            const lines = panel.querySelectorAll('.line');
            if (lines.length !== shown.lines.length) {
                return `panel ${p} has ${lines.length} lines`;
            }
            for (let l = 0; l < lines.length; ++l) {
                const spans = lines[l].querySelectorAll('span');
                const texts = shown.lines[l];
                if (spans.length !== texts.length) {
                    return `panel ${p} line ${l}`;
                }
                for (let t = 0; t < texts.length; ++t) {
                    if (spans[t].textContent !== texts[t].text
                        || spans[t].style.left
                            !== canon('left', px((texts[t].column - 1) * layout.resultsColumn))) {
                        return `panel ${p} line ${l} text ${t}`;
                    }
                }
            }
        }
        return '';
    };

    window.quindleErrors = [];
    window.addEventListener('error', event => window.quindleErrors.push(String(event.message)));
    window.addEventListener('unhandledrejection',
        event => window.quindleErrors.push(String(event.reason)));

    const pause = ms => new Promise(resolve => setTimeout(resolve, ms));

    // A small seeded generator, so that a failing run can be replayed.
    function generator(seed) {
        let state = seed >>> 0;
        return n => {
            state = (Math.imul(state, 1664525) + 1013904223) >>> 0;
            return state % n;
        };
    }

    function key(init) {
        document.activeElement.dispatchEvent(new KeyboardEvent('keydown',
            {bubbles: true, cancelable: true, ...init}));
    }

    // Plays `events` random events; after each, once the page has settled, checks the drawn
    // page against the board. Returns what it saw.
    window.quindleMonkey = async (seed, events) => {
        const pick = generator(seed);
        const seen = {events: 0, dialogs: 0, endings: 0, weighings: 0, mismatch: ''};
        const page = window.quindlePage;
        const settled = () => !page.busy() && !page.ended()
            && !document.querySelector('dialog[open]');
        for (let n = 0; n < events && !seen.mismatch; ++n) {
            // How far play got, read before the event too: a guess right after the third
            // weighing would hide it behind its message.
            if (settled()) {
                seen.weighings = Math.max(seen.weighings, page.module.testState().weighings);
            }
            const dialog = document.querySelector('dialog[open]');
            const roll = pick(100);
            if (page.ended()) {
                seen.endings += 1;
                document.getElementById('restart').click();
            } else if (dialog) {
                seen.dialogs += 1;
                const answers = [...dialog.querySelectorAll('button')];
                answers[pick(answers.length)].click();
            } else if (roll < 35) {
                document.getElementById(`picCoin(${1 + pick(12)})`).click();
            } else if (roll < 60) {
                const buttons = [...document.querySelectorAll('#client button:not(.coin)')]
                    .filter(b => !b.hidden);
                buttons[pick(buttons.length)].click();
            } else if (roll < 72) {
                key({key: 'wsag'[pick(4)], altKey: true});
            } else if (roll < 78) {
                key({key: ['F5', 'F6', 'F7'][pick(3)], ctrlKey: true});
            } else if (roll < 80) {
                const items = ['mnuNewGame', 'mnuQuit', 'mnuAbout', 'mnuWhatIs', 'mnuHow',
                    'mnuWeighings'];
                document.getElementById(items[pick(items.length)]).click();
            } else {
                // Time for the tilt timer's ticks.
                await pause(pick(70));
            }
            seen.events += 1;
            await pause(0);
            if (settled()) {
                seen.mismatch = window.quindleMismatch();
                seen.weighings = Math.max(seen.weighings, page.module.testState().weighings);
                if (seen.mismatch) {
                    seen.mismatch += ` after event ${n} of seed ${seed}`;
                }
            }
        }
        seen.errors = window.quindleErrors;
        return seen;
    };
})();
