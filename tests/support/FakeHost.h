// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

#include "board/BoardHost.h"

namespace quindle::testing {

struct Message {
    std::string Prompt;
    std::string Title;
    bool operator==(const Message&) const = default;
};

// Stands in for the window: records what the board asks of it and answers modal calls at once.
class FakeHost final : public BoardHost {
  public:
    void ShowMessage(const std::string& prompt, const std::string& title) override {
        Messages.push_back({prompt, title});
    }
    PlayAgainAnswer ShowPlayAgain() override {
        ++PlayAgainShown;
        AnsweredYes += Answer == PlayAgainAnswer::Yes;
        return Answer;
    }
    void SetTiltTimer(bool on) override {
        TimerOn = on;
        ++TimerSwitches;
    }
    void FocusResults() override { ++ResultsFocused; }
    void EndProgram() override { Ended = true; }

    PlayAgainAnswer Answer = PlayAgainAnswer::Closed;
    std::vector<Message> Messages;
    int PlayAgainShown = 0;
    int AnsweredYes = 0;
    // The board ended the program, as it does when the player answers No.
    bool Ended = false;
    bool TimerOn = false;
    int TimerSwitches = 0;
    int ResultsFocused = 0;
};

}  // namespace quindle::testing
