// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "board/BoardState.h"
#include "board/CoinBoard.h"
#include "board/Possibilities.h"
#include "board/WeighingSearch.h"

// What the weighings of a game show, for the window that teaches the puzzle. It reads the
// game's state and changes nothing.
namespace quindle::analysis {

// The possibilities each outcome of a weighing leaves: the left side heavier, the right side
// heavier, the two sides balancing.
using Split = std::array<int, 3>;

// One recorded weighing, what it left possible and how it compares with the best weighing.
struct WeighingReport {
    RecordedWeighing Weighing;
    Possibilities Before;
    Possibilities After;
    Split Outcomes{};
    Rank Made;
    // The best weighing at that point, by the same ranking.
    Ranked Best;
    Split BestOutcomes{};
    // Before it and after it, some plan of the weighings left could always find the odd coin.
    bool FindableBefore = false;
    bool Findable = false;

    bool operator==(const WeighingReport&) const = default;
};

// The weighing on the pans, before it is made: what each outcome would leave, and whether each
// would still keep a sure plan (on the last weighing: prove the coin).
struct Preview {
    Pans Weighing;
    Possibilities Before;
    Split Outcomes{};
    std::array<bool, 3> Sure{};
    int WeighingsLeft = 0;

    bool operator==(const Preview&) const = default;
};

// One best weighing from where the game stands, for a player who asks.
struct Hint {
    Possibilities Before;
    Ranked Best;
    Split Outcomes{};
    int WeighingsLeft = 0;

    bool operator==(const Hint&) const = default;
};

struct GameAnalysis {
    // The best first weighing, and what each of its outcomes leaves.
    Ranked BestFirst;
    std::vector<WeighingReport> Weighings;
    // The scale is tipping: that weighing is not recorded yet.
    bool WeighingUnderWay = false;
    // The pans hold a weighing the game accepts and the scale is ready to weigh it.
    std::optional<Preview> OnTheScale;
    // The player asked for a good weighing; one is given while weighings are left.
    bool HintAsked = false;
    std::optional<Hint> Asked;
    // Dealt in Proof Mode: the scale chose every outcome, so none was luck.
    bool Proof = false;
    // The coin the player guessed; 0 while the game goes on, and then nothing below is told.
    CoinIndex Guessed = 0;
    CoinIndex OddCoin = 0;
    bool OddCoinHeavy = false;
    // The weighings one plan that always finds the coin would have made for this deal.
    std::vector<RecordedWeighing> Plan;

    bool operator==(const GameAnalysis&) const = default;
};

// What the game is to be analysed from: its state, and whether the scale stands ready to weigh
// what is on its pans (the Weigh Coins button is shown).
struct Position {
    const GameState& Game;
    bool ReadyToWeigh = false;
    bool HintAsked = false;
};

GameAnalysis Analyse(const Position& position);

// The coins on each pan, "coins 1 and 2 against coins 3 and 4", as the account and the plan say it.
std::string PansPhrase(const Pans& pans);

// A small picture of the 24 possibilities beside a part of the account: for each coin, whether
// it may still be the odd coin and light, and heavy. A coin that may be neither is genuine.
struct Picture {
    std::string Caption;
    Possibilities Open;
    // The coins of a good weighing, marked on the picture of the hint.
    Pans Suggested;

    bool operator==(const Picture&) const = default;
};

// A part of the account: its paragraphs, and the picture beside them where it has one. The
// start and each weighing have a picture, and so has a hint.
struct Section {
    std::vector<std::string> Paragraphs;
    std::optional<Picture> Beside;

    bool operator==(const Section&) const = default;
};

// The analysis in the game's words, in parts.
std::vector<Section> AnalysisSections(const GameAnalysis& analysis);

// The parts as lines, one paragraph a line; an empty line parts two sections.
std::vector<std::string> Lines(const std::vector<Section>& sections);

// The analysis in the game's words, one paragraph a line; an empty line parts two groups.
std::vector<std::string> AnalysisLines(const GameAnalysis& analysis);

// The window "What The Weighings Show" for the game as it stands.
std::vector<Section> WhatTheWeighingsShow(const CoinBoard& board, bool hintAsked = false);

}  // namespace quindle::analysis
