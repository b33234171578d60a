// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <vector>

// What the player has done, game after game: a reason to come back that rewards a proof rather
// than a win. A game counts once, at its guess; one left before it is not counted.
namespace quindle {

// How a game ended at its guess: the coin found where the weighings had proved it, found where
// another was still possible, or missed.
enum class GameResult { Proved, Lucky, Missed };

// The games the records show one by one, the newest last.
constexpr int LastShown = 20;
// More games than any player plays; a count stops there, so that a sum of counts stays an int.
constexpr int MostGames = 99999999;

// The records of one mode.
struct ModeRecords {
    int Proved = 0;
    int Lucky = 0;
    int Missed = 0;
    int Run = 0;  // proved finds in a row, up to the last game
    int LongestRun = 0;
    std::vector<GameResult> Last;  // at most LastShown, the oldest first

    int Played() const { return Proved + Lucky + Missed; }
    int Found() const { return Proved + Lucky; }
    void Count(GameResult result);

    bool operator==(const ModeRecords&) const = default;
};

// The normal mode's records and Proof Mode's, kept apart.
struct Records {
    ModeRecords Normal;
    ModeRecords Proof;

    ModeRecords& Of(bool proof) { return proof ? Proof : Normal; }
    const ModeRecords& Of(bool proof) const { return proof ? Proof : Normal; }

    bool operator==(const Records&) const = default;
};

}  // namespace quindle
