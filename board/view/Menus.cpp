// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#include "board/view/Menus.h"

namespace quindle::menus {

const std::vector<Menu>& MenuBar() {
    static const std::vector<Menu> bar{
        // The Help menu, though its prefix is a window's.
        {"frmHelp",
         "&Help",
         {{"mnuWhatIs", "&What Is Quindle?"},
          {"mnuHow", "&How to play"},
          {"mnuAbout", "&About Quindle"},
          {"mnuWeighings", "What The Weighings &Show", 0, true}}},
        {"mnuGame",
         "Ga&me",
         {{"mnuNewGame", "&New Game"},
          // A player's setting rather than a part of the game: it leaves the rules and the
          // saved game alone.
          {"mnuMarks", "Mark &Colors", 0, false, true},
          {"mnuQuit", "&Quit"},
          {"mnuSFW", nullptr, 5},
          {"mnuSSW1", nullptr, 6},
          {"mnuSSW2", nullptr, 7}}},
    };
    return bar;
}

}  // namespace quindle::menus
