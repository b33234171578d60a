// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#pragma once

#include "board/language/Translated.h"

// The words the page shows around the game's window, in the player's language: its description,
// the close buttons of its dialogs' frames, the end of the game in a tab that cannot close, and
// the language's own name.
// The page is written in English; it takes these from the board once it speaks another language.
// The game's name, the page's title, stays as it is in every language, as in the About box.
namespace quindle::page_words {

inline const char* Description() {
    // TRANSLATORS: the description of the game's web page, which search engines show under its
    // name and a browser shows when the page is installed as an app; one sentence.
    return Translated("Find the odd coin among twelve in three weighings.");
}

inline const char* Close() {
    // TRANSLATORS: what a screen reader says for the × button that closes each window of the game
    // in a browser, at the right of its title.
    return Translated("Close");
}

inline const char* Ended() {
    // TRANSLATORS: shown in a browser in place of the game once the player quits, or answers No
    // to Play Again?, since a web page cannot close its own tab.
    return Translated("Quindle has ended.");
}

inline const char* StartAgain() {
    // TRANSLATORS: the button under "Quindle has ended." that deals a new game in the page.
    return Translated("Start Quindle again");
}

// The language the board speaks, named in its own words. The page lists every language it speaks
// by this name, printed from each catalogue when the page is built, so that a player finds theirs
// whatever the page speaks at the time.
inline const char* LanguageName() {
    // TRANSLATORS: the name of this catalogue's language, written in that language as it begins an
    // item of a list: "Deutsch", "Français". The page's list of languages shows it.
    return TranslatedIn("the language's own name", "English");
}

}  // namespace quindle::page_words
