// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#include "board/view/Menus.h"

#include "board/CoinBoard.h"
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
         {// TRANSLATORS: an item of the Help menu that opens the help window The Game; "&" marks
          // its letter, unique in the menu.
          {"mnuWhatIs", Translated("&What Is Quindle?"), Window::WhatIs},
          // TRANSLATORS: an item of the Help menu that opens the help window How To Play Quindle;
          // "&" marks its letter, unique in the menu.
          {"mnuHow", Translated("&How to play"), Window::How},
          // TRANSLATORS: an item of the Help menu that opens the About box; "&" marks its letter,
          // unique in the menu.
          {"mnuAbout", Translated("&About Quindle"), Window::About},
          // TRANSLATORS: an item of the Help menu that opens the window What The Weighings Show;
          // "&" marks its letter, unique in the menu.
          {"mnuWeighings", Translated("What The Weighings &Show"), Window::Weighings, 0, true}}},
        {"mnuGame",
         // TRANSLATORS: the menu bar's second menu; "&" marks its Alt letter, unique in the menu
         // bar and among the main window's buttons.
         Translated("Ga&me"),
         {// TRANSLATORS: an item of the Game menu that deals a new game; "&" marks its letter,
          // unique in the menu.
          {"mnuNewGame", Translated("&New Game"), Procedure::NewGame},
          // A player's setting rather than a part of the game: it leaves the rules and the
          // saved game alone.
          // TRANSLATORS: an item of the Game menu, ticked when on: it draws a mark for each
          // colour on the colour buttons and the painted coins, for players who do not tell the
          // colours apart; "&" marks its letter, unique in the menu.
          {"mnuMarks", Translated("Mark &Colors"), Setting::Marks},
          // A player's setting too, but one the game it deals keeps: a game in progress keeps
          // the mode it was dealt in, and its saved text carries it.
          // TRANSLATORS: an item of the Game menu, ticked when on: the games dealt from then on
          // are in Proof Mode, where the scale keeps the odd coin hidden as long as it can; "&"
          // marks its letter, unique in the menu.
          {"mnuProofMode", Translated("&Proof Mode"), Setting::ProofMode, 0, false,
           // TRANSLATORS: what a screen reader says of the Game menu's item Proof Mode besides
           // its name.
           Translated("The scale hides the odd coin as long as the weighings allow, so only a"
                      " plan that is sure of the coin finds it. A change applies from the next"
                      " new game.")},
          // TRANSLATORS: an item of the Game menu that opens the Records window; "&" marks its
          // letter, unique in the menu.
          {"mnuRecords", Translated("&Records"), Window::Records},
          // TRANSLATORS: the item of the Game menu that ends the program; "&" marks its letter,
          // unique in the menu.
          {"mnuQuit", Translated("&Quit"), EndProgram{}},
          {"mnuSFW", nullptr, Procedure::StandardFirstWeighing, 5},
          {"mnuSSW1", nullptr, Procedure::StandardSecondWeighingOne, 6},
          {"mnuSSW2", nullptr, Procedure::StandardSecondWeighingTwo, 7}}},
    };
}

}  // namespace

const std::vector<Menu>& MenuBar() {
    return language::BuiltInEachLanguage<Bar>();
}

bool Checkable(const Item& item) {
    return std::holds_alternative<Setting>(item.Does);
}

void Run(CoinBoard& board, Procedure procedure) {
    switch (procedure) {
        case Procedure::NewGame:
            board.NewGame();
            break;
        case Procedure::StandardFirstWeighing:
            board.StandardFirstWeighing();
            break;
        case Procedure::StandardSecondWeighingOne:
            board.StandardSecondWeighingOne();
            break;
        case Procedure::StandardSecondWeighingTwo:
            board.StandardSecondWeighingTwo();
            break;
    }
}

}  // namespace quindle::menus
