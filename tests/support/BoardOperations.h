// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

#include "board/CoinBoard.h"
#include "tests/support/FakeHost.h"

namespace quindle::testing {

// Everything a player can do to the board, as data, so that random and fuzzed sequences of
// them can be generated, replayed, shrunk and printed.
enum class OperationKind {
    CoinClick,     // A: coin 1..12
    ChooseAction,  // A: action 1..8 (Left .. Guess)
    GroupColour,   // A: side 1..3 (Off, Left, Right), B: colour 0..3 (Red .. Blue)
    AllOffScale,
    ResetScale,
    Weigh,
    Tick,
    NewGame,
    StandardFirstWeighing,
    StandardSecondWeighingOne,
    StandardSecondWeighingTwo,
    SetPlayAgainAnswer,  // A: a PlayAgainAnswer: 0 closed from the frame, 1 Yes, 2 No
};

constexpr int OperationKinds = 12;

struct Operation {
    OperationKind Kind;
    int A = 0;
    int B = 0;
};

// Applies one operation as a front end would forward it, arguments as they are: the board
// refuses those out of range (a coin 13, an action, side or colour that no button has).
void Apply(const Operation& operation, CoinBoard& board, FakeHost& host);

std::string Describe(const Operation& operation);

// Whether the board must refuse the operation and stay exactly as it was.
bool OutOfRange(const Operation& operation);

// The board dealt and started up as the window starts it, with a host that answers for it.
struct HostedBoard {
    explicit HostedBoard(RandomSource& random) : board(host, random) { board.NewGame(); }
    FakeHost host;
    CoinBoard board;
};

// How far a sequence got, to show that random play reaches the end of games.
struct Depth {
    int Sequences = 0;
    int ReachedThreeWeighings = 0;
    int ReachedGuess = 0;
    int AnsweredPlayAgain = 0;
    long long Operations = 0;
};

// Runs a sequence, checking after every step; returns the first broken rule with the step that
// broke it, or an empty string. Stops early when the program ends. In Proof Mode, every game of
// the sequence is dealt in it.
std::string RunChecked(const std::vector<Operation>& operations, RandomSource& random, Depth& depth,
                       bool proof = false);

// The same on a board as it stands, such as one that has dealt back a kept game.
std::string PlayChecked(HostedBoard& hosted, const std::vector<Operation>& operations,
                        Depth& depth);

}  // namespace quindle::testing
