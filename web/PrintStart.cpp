// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
// Run by the build, under node: prints the board's view of a game just dealt. It is the same for
// every deal (the odd coin is hidden, every coin unpainted in the tray), so the build writes the
// window's start into the page from it, and the page draws it until its module has started.
#include <cstdio>
#include <cstdlib>

#include "board/BoardHost.h"
#include "board/CoinBoard.h"
#include "board/TimeOfDaySource.h"
#include "web/ViewJson.h"
#include "web/WebGame.h"

namespace quindle {

namespace {

// A deal asks the host for no dialog and no end: one that did would not be the start.
class DealingHost final : public BoardHost {
  public:
    void ShowMessage(const std::string&, const std::string&) override { std::abort(); }
    PlayAgainAnswer ShowPlayAgain() override { std::abort(); }
    void SetTiltTimer(bool) override {}
    void FocusResults() override {}
    void EndProgram() override { std::abort(); }
};

}  // namespace

CoinBoard& Board() {
    static DealingHost host;
    static TimeOfDaySource random;
    static CoinBoard board{host, random};
    return board;
}

}  // namespace quindle

int main() {
    quindle::Board().NewGame();
    return std::puts(quindle::ViewJson().c_str()) < 0 ? 1 : 0;
}
