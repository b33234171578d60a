// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

#include "board/BoardState.h"
#include "board/Possibilities.h"

// What the weighings of a game show, for the window that teaches the puzzle. It reads the
// game's state and changes nothing.
namespace quindle::analysis {

// One recorded weighing, what it left possible and how it compares with the best weighing.
struct WeighingReport {
    RecordedWeighing Weighing;
    Possibilities After;
    int Worst = 0;  // the most possibilities any of its outcomes would have left
    int Best = 0;   // the fewest that some weighing was sure to get down to at that point
    // With the weighings left, some plan can still always find the odd coin.
    bool Findable = false;

    bool operator==(const WeighingReport&) const = default;
};

struct GameAnalysis {
    // The fewest possibilities that some first weighing is sure to get down to.
    int BestFirst = 0;
    std::vector<WeighingReport> Weighings;
    // The scale is tipping: that weighing is not recorded yet.
    bool WeighingUnderWay = false;
    // The coin the player guessed; 0 while the game goes on, and then nothing below is told.
    CoinIndex Guessed = 0;
    CoinIndex OddCoin = 0;
    bool OddCoinHeavy = false;
    // The weighings one plan that always finds the coin would have made for this deal.
    std::vector<RecordedWeighing> Plan;

    bool operator==(const GameAnalysis&) const = default;
};

GameAnalysis Analyse(const GameState& game);

// The analysis in the game's words, one paragraph a line; an empty line parts two groups.
std::vector<std::string> AnalysisLines(const GameAnalysis& analysis);

// The lines of the window "What The Weighings Show" for the game as it stands.
std::vector<std::string> WhatTheWeighingsShow(const GameState& game);

}  // namespace quindle::analysis
