// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <string>

#include "board/Records.h"

// The words of the Records window, the same in both front ends: its figures for each mode, the
// picture of the last games as a screen reader lists it, and Reset's question.
namespace quindle::records_words {

const char* Title();

// "Normal", "Proof Mode": the heading of a mode's column.
const char* ModeName(bool proof);

// One figure of a mode: what it counts, and the count in digits.
struct Figure {
    std::string Label;
    std::string Value;

    bool operator==(const Figure&) const = default;
};

constexpr std::size_t FigureCount = 6;

// Games played, coins found, found with proof, found by luck, the run of proofs and the longest.
std::array<Figure, FigureCount> Figures(const ModeRecords& mode);

// Above a mode's picture of its last games, and its name to a screen reader: "Normal: the last
// 12 games", or that there are none yet.
std::string LastGamesCaption(const ModeRecords& mode, bool proof);

// The word beside each mark in the picture's key.
const char* KeyWord(GameResult result);

// One game of the picture as a screen reader lists it: "Game 3: found with proof". Number counts
// the games shown from 1, the oldest.
std::string SpokenGame(int number, GameResult result);

const char* Reset();
const char* ResetTitle();
const char* ResetQuestion();
// The question's two answers.
const char* ResetAnswer();
const char* KeepAnswer();

}  // namespace quindle::records_words
