// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <string>

#include "board/TextFill.h"
#include "board/language/Translated.h"
#include "board/view/Version.h"

// The words on the game's windows, "&" before each mnemonic letter, in the player's language: the
// desktop and the page show the same. Left, Off and Right take theirs from the view; the menus'
// are in Menus.h.
namespace quindle::captions {

inline const char* AllOffScale() {
    // TRANSLATORS: the button under the scale that takes every coin off both pans; "&" marks the
    // letter that presses it with Alt, unique among the main window's buttons and menus.
    return Translated("&All Off Scale");
}

inline const char* WeighCoins() {
    // TRANSLATORS: the button below the scale that weighs the coins on the pans; "&" marks its
    // Alt letter, unique in the main window.
    return Translated("&Weigh Coins");
}

inline const char* ResetScale() {
    // TRANSLATORS: the button that takes the place of Weigh Coins after a weighing and levels the
    // pans again, coins and all; "&" marks its Alt letter, unique in the main window.
    return Translated("Reset &Scale");
}

inline const char* Guess() {
    // TRANSLATORS: the bold button, in capitals, that takes the place of Weigh Coins after the
    // third weighing; "&" marks its Alt letter, unique in the main window.
    return Translated("&GUESS");
}

inline const char* ColoursLabel() {
    // TRANSLATORS: the label above the four colour buttons at the right of the main window,
    // centred on two lines at most (about 25 letters each).
    return Translated("Use these buttons to color individual coins.");
}

// The labels above the three records of weighings, first to third; the analysis names each
// weighing by them too.
inline std::array<const char*, 3> Weighings() {
    return {// TRANSLATORS: the short label above the first record of weighings at the right of the
            // main window; also "{weighing}" in the account's "First Weighing: coin 1 against ...".
            Translated("First Weighing"),
            // TRANSLATORS: the short label above the second record of weighings at the right of
            // the main window; also "{weighing}" in the account's lines on that weighing.
            Translated("Second Weighing"),
            // TRANSLATORS: the short label above the third record of weighings at the right of the
            // main window; also "{weighing}" in the account's lines on that weighing.
            Translated("Third Weighing")};
}

inline const char* PlayAgainTitle() {
    // TRANSLATORS: the title of the dialog that asks, after the guess, whether to play again.
    return Translated("Play Again?");
}

inline const char* Yes() {
    // TRANSLATORS: a button of the Play Again? dialog; "&" marks its Alt letter, unlike No's.
    return TranslatedIn("Play Again?", "&Yes");
}

inline const char* No() {
    // TRANSLATORS: a button of the Play Again? dialog; "&" marks its Alt letter, unlike Yes's.
    return TranslatedIn("Play Again?", "&No");
}

inline const char* WhatIsTitle() {
    // TRANSLATORS: the title of the help window opened by Help > What Is Quindle?
    return Translated("The Game");
}

inline const char* HowTitle() {
    // TRANSLATORS: the title of the help window opened by Help > How to play.
    return Translated("How To Play Quindle");
}

inline const char* AboutTitle() {
    // TRANSLATORS: the title of the window opened by Help > About Quindle.
    return Translated("About Quindle");
}

inline const char* WeighingsTitle() {
    // TRANSLATORS: the title of the window that tells what the player's weighings have proved,
    // opened by Help > What The Weighings Show.
    return Translated("What The Weighings Show");
}

// Adds a good weighing from where the game stands to that window; its letter is free there.
inline const char* ShowAGoodWeighing() {
    // TRANSLATORS: a button in the window What The Weighings Show that adds a best next weighing;
    // "&" marks its Alt letter, unique in that window.
    return Translated("Show A &Good Weighing");
}

// Opens the whole of a sure plan from that window; its letter is free there.
inline const char* ShowTheWholePlan() {
    // TRANSLATORS: a button in the window What The Weighings Show that opens a tree of a plan
    // that always finds the odd coin, every outcome of every weighing; "&" marks its Alt letter,
    // unique in that window.
    return Translated("Show The Whole &Plan");
}

inline const char* WholePlanTitle() {
    // TRANSLATORS: the title of the window Show The Whole Plan opens.
    return Translated("The Whole Plan");
}

inline const char* Ok() {
    // TRANSLATORS: the button that closes each help window and the About box.
    return Translated("OK");
}

// Labels the page's choice of language, below its window; each language is named in itself.
inline const char* Language() {
    // TRANSLATORS: the label of the list, below the game in the browser, that chooses the
    // language the game speaks; each language in it is named in its own words.
    return Translated("Language");
}

// The About box's lines, top to bottom: the version line names the program, untranslated.
inline std::array<std::string, 3> AboutLines() {
    return {version::AboutLine,
            // TRANSLATORS: the second line of the About box, under "Quindle v1.0".
            Translated("Written by the Quindle team"),
            // TRANSLATORS: the last line of the About box; {address} is the e-mail address
            // players write to.
            Fill(Translated("comments to: {address}"), {{"address", version::Contact}})};
}

}  // namespace quindle::captions
