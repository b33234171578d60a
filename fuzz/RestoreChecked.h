// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "board/SavedGameText.h"
#include "fuzz/Broken.h"
#include "tests/support/BoardInvariants.h"
#include "tests/support/BoardOperations.h"

namespace quindle::testing {

// Offers a kept game to the board. A text it refuses must leave it as it was; one it deals back
// must keep every rule and be kept again word for word. True if it was dealt back.
inline bool RestoreChecked(HostedBoard& hosted, const saved::SavedGame& read) {
    const GameState game = hosted.board.Game();
    const BoardView view = hosted.board.View();
    if (!hosted.board.Restore(read)) {
        if (!(hosted.board.Game() == game) || !(hosted.board.View() == view)) {
            Broken("a refused saved game changed the board");
        }
        return false;
    }
    const std::string invariant = BrokenInvariant(hosted.board);
    if (!invariant.empty()) {
        Broken("a saved game dealt back broke a rule: " + invariant);
    }
    if (!(hosted.board.Save() == read)) {
        Broken("a saved game dealt back is kept differently");
    }
    return true;
}

}  // namespace quindle::testing
