// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#pragma once

#include "board/BoardHost.h"

namespace quindle {

// The board's host in a browser page. A page cannot block, so the calls that show a dialog
// suspend the board's call (Asyncify) until the player closes it, and go on from there.
class WebHost final : public BoardHost {
  public:
    void ShowMessage(const std::string& prompt, const std::string& title) override;
    PlayAgainAnswer ShowPlayAgain() override;
    void SetTiltTimer(bool on) override;
    void FocusResults() override;
    void EndProgram() override;
};

}  // namespace quindle
