// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#pragma once

#include <string>

namespace quindle {

// How the player closed the Play Again dialog: Yes deals a new game, No ends the program, closed
// from its frame it only goes away. The page passes it across as this number.
enum class PlayAgainAnswer { Closed = 0, Yes = 1, No = 2 };

// What the board needs from the window it lives in. Each call that shows a window returns only
// once that window has been closed, so a board procedure goes on after the player has answered.
class BoardHost {
  public:
    virtual void ShowMessage(const std::string& prompt, const std::string& title) = 0;
    virtual PlayAgainAnswer ShowPlayAgain() = 0;
    virtual void SetTiltTimer(bool on) = 0;
    virtual void FocusResults() = 0;
    // Closes every window and ends the program; no further event runs.
    virtual void EndProgram() = 0;

  protected:
    ~BoardHost() = default;
};

}  // namespace quindle
