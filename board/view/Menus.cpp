// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#include "board/view/Menus.h"

#include <map>

#include "board/language/Translated.h"

namespace quindle::menus {

namespace {

std::vector<Menu> Bar() {
    return {
        // The Help menu, though its prefix is a window's.
        {"frmHelp",
         // TRANSLATORS: the menu bar's first menu; "&" marks the letter that opens it with Alt,
         // unique in the menu bar and among the main window's buttons.
         Translated("&Help"),
         // TRANSLATORS: the items of the Help menu; "&" marks each one's letter, unique in the
         // menu.
         {{"mnuWhatIs", Translated("&What Is Quindle?")},
          {"mnuHow", Translated("&How to play")},
          {"mnuAbout", Translated("&About Quindle")},
          {"mnuWeighings", Translated("What The Weighings &Show"), 0, true}}},
        {"mnuGame",
         // TRANSLATORS: the menu bar's second menu; "&" marks its Alt letter, unique in the menu
         // bar and among the main window's buttons.
         Translated("Ga&me"),
         // TRANSLATORS: the items of the Game menu: deal a new game, or end the program; "&"
         // marks each one's letter, unique in the menu.
         {{"mnuNewGame", Translated("&New Game")},
          // A player's setting rather than a part of the game: it leaves the rules and the
          // saved game alone.
          // TRANSLATORS: an item of the Game menu, ticked when on: it draws a mark for each
          // colour on the colour buttons and the painted coins, for players who do not tell the
          // colours apart; "&" marks its letter, unique in the menu.
          {"mnuMarks", Translated("Mark &Colors"), 0, false, true},
          {"mnuQuit", Translated("&Quit")},
          {"mnuSFW", nullptr, 5},
          {"mnuSSW1", nullptr, 6},
          {"mnuSSW2", nullptr, 7}}},
    };
}

}  // namespace

const std::vector<Menu>& MenuBar() {
    // Built once for each language, and kept: a window holds its menus while it lives.
    static std::map<std::size_t, std::vector<Menu>> bars;
    const auto [bar, added] = bars.try_emplace(language::Spoken());
    if (added) {
        bar->second = Bar();
    }
    return bar->second;
}

}  // namespace quindle::menus
