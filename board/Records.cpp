// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#include "board/Records.h"

#include <algorithm>

namespace quindle {

// A lucky find ends a run as a miss does: a run counts proofs.
void ModeRecords::Count(GameResult result) {
    if (Played() == MostGames) {
        return;
    }
    switch (result) {
        case GameResult::Proved:
            ++Proved;
            ++Run;
            LongestRun = std::max(LongestRun, Run);
            break;
        case GameResult::Lucky:
            ++Lucky;
            Run = 0;
            break;
        case GameResult::Missed:
            ++Missed;
            Run = 0;
            break;
    }
    Last.push_back(result);
    if (Last.size() > static_cast<std::size_t>(LastShown)) {
        Last.erase(Last.begin());
    }
}

}  // namespace quindle
