// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
// What the board asks of the page (Module.host): its dialogs, the tilt timer, the focus and the
// end of the game. A dialog's call suspends the board until the player closes it.
import {layout} from './layout.js';
import {handle, setEnded} from './board.js';
import {setCaption, letterOf} from './mnemonics.js';
import {focusResults} from './window.js';
import {redraw} from './view.js';
import {forgetGame} from './keep.js';
import {buildHintButton} from './weighings.js';
import {buildPlanButton} from './plan.js';

let tilt = null;

// Shows a dialog modally, its first button focused; resolves, once it is closed, to the
// value it was closed with ('' when closed by Escape).
export function showDialog(dialog) {
    return new Promise(resolve => {
        dialog.addEventListener('close', () => resolve(dialog.returnValue), {once: true});
        dialog.returnValue = '';
        dialog.showModal();
        dialog.querySelector('[autofocus]').focus();
    });
}

export const host = {
    async showMessage(prompt, title) {
        redraw();
        document.getElementById('message-title').textContent = title;
        document.getElementById('message-prompt').textContent = prompt;
        await showDialog(document.getElementById('message'));
    },
    // Resolves to the board's number of the answer; Escape closes, as the frame's button does.
    async showPlayAgain() {
        redraw();
        const answer = await showDialog(document.getElementById('playagain'));
        return answer === '' ? layout.keys.playAgain.closed : Number(answer);
    },
    setTiltTimer(on) {
        clearInterval(tilt);
        const tick = () => handle('quindle_tilt_step');
        tilt = on ? setInterval(tick, layout.tiltTickMs) : null;
    },
    focusResults,
    // A tab cannot close itself: the game ends in place and offers to start again.
    endProgram() {
        setEnded(true);
        forgetGame();
        clearInterval(tilt);
        tilt = null;
        for (const dialog of document.querySelectorAll('dialog[open]')) {
            dialog.close();
        }
        document.getElementById('app').hidden = true;
        document.getElementById('ended').hidden = false;
        document.getElementById('restart').focus();
    },
};

function restart() {
    setEnded(false);
    document.getElementById('ended').hidden = true;
    document.getElementById('app').hidden = false;
    handle('quindle_new_game');
    document.getElementById(layout.keys.readingOrder[0]).focus();
}

const byId = id => document.getElementById(id);

// The dialogs' words come from the board, as the desktop's do, in the language it speaks.
export function captionDialogs(captions) {
    byId('message-ok').textContent = captions.ok;
    byId('playagain-title').textContent = captions.playAgainTitle;
    byId('whatis-title').textContent = captions.whatIsTitle;
    byId('how-title').textContent = captions.howTitle;
    byId('about-title').textContent = captions.aboutTitle;
    byId('weighings-title').textContent = captions.weighingsTitle;
    setCaption(byId('weighings-hint'), captions.showAGoodWeighing);
    setCaption(byId('weighings-plan'), captions.showTheWholePlan);
    byId('plan-title').textContent = captions.wholePlanTitle;
    for (const ok of document.querySelectorAll('dialog.help .ok')) {
        ok.textContent = captions.ok;
    }
    const about = byId('about-page');
    about.textContent = '';
    captions.aboutLines.forEach((line, n) => {
        const shown = document.createElement('p');
        shown.textContent = line;
        // The contact line stands apart from the two above it.
        shown.className = n === captions.aboutLines.length - 1 ? 'gap' : '';
        about.append(shown);
    });
    setCaption(byId('yes'), captions.yes);
    setCaption(byId('no'), captions.no);
    document.querySelector('label[for="language"]').textContent = captions.language;
}

export function buildDialogs(captions, answers) {
    captionDialogs(captions);
    buildHintButton();
    buildPlanButton(showDialog);
    const playAgain = byId('playagain');
    const buttons = [[byId('yes'), answers.yes], [byId('no'), answers.no]];
    for (const [button, answer] of buttons) {
        button.addEventListener('click', () => playAgain.close(String(answer)));
    }
    playAgain.querySelector('.close')
        .addEventListener('click', () => playAgain.close(String(answers.closed)));
    // Each button's mnemonic letter answers, alone or with Alt.
    playAgain.addEventListener('keydown', event => {
        const letter = letterOf(event);
        const pressed = letter
            && buttons.find(([button]) => button.dataset.mnemonic === letter);
        if (pressed && !event.ctrlKey) {
            event.preventDefault();
            playAgain.close(String(pressed[1]));
        }
    });
    const message = byId('message');
    byId('message-ok').addEventListener('click', () => message.close());
    for (const dialog of document.querySelectorAll('dialog.help')) {
        for (const close of dialog.querySelectorAll('.ok, .close')) {
            close.addEventListener('click', () => dialog.close());
        }
    }
    // Its text holds the focus, for reading; Enter there answers OK, as on the desktop.
    byId('weighings-page').addEventListener('keydown', event => {
        if (event.key === 'Enter') {
            event.preventDefault();
            byId('weighings').close();
        }
    });
    byId('restart').addEventListener('click', restart);
}
