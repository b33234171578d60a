// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
// Throughput of the board's rules, so that the reliability suite's million operations stay
// cheap.
#include <benchmark/benchmark.h>

#include "board/HardestOutcome.h"
#include "board/analysis/Marks.h"
#include "board/analysis/WeighingAnalysis.h"
#include "board/analysis/WholePlan.h"
#include "tests/support/BoardOperations.h"
#include "tests/support/DealSource.h"

using namespace quindle;
using namespace quindle::testing;

namespace {

// Lets the benchmark's optimiser see the board escape, so that ClobberMemory at the end of each
// round forces every rule's writes to happen.
void Escape(CoinBoard& board) {
    CoinBoard* escaped = &board;
    benchmark::DoNotOptimize(escaped);
}

void Settle(CoinBoard& board, FakeHost& host) {
    while (host.TimerOn) {
        board.TiltStep();
    }
}

// Deal, three weighings (one tipped, two balanced), and a guess.
void FullGame(benchmark::State& state) {
    DealSource source(1, true);
    HostedBoard hosted(source);
    CoinBoard& board = hosted.board;
    Escape(board);
    for (auto _ : state) {
        board.NewGame();
        board.StandardFirstWeighing();
        board.Weigh();
        Settle(board, hosted.host);
        board.AllOffScale();
        board.StandardSecondWeighingTwo();
        board.Weigh();
        board.AllOffScale();
        board.StandardSecondWeighingTwo();
        board.Weigh();
        board.CoinClick(1);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(FullGame);

// One tipped weighing from the Weigh click through its five ticks to Reset Scale; the deal
// comes again after every third weighing.
void Tilt(benchmark::State& state) {
    DealSource source(1, true);
    HostedBoard hosted(source);
    CoinBoard& board = hosted.board;
    Escape(board);
    board.StandardFirstWeighing();
    for (auto _ : state) {
        if (board.Game().Weighings == WeighingsPerGame) {
            board.NewGame();
            board.StandardFirstWeighing();
        }
        board.Weigh();
        for (int tick = 0; tick < 5; ++tick) {
            board.TiltStep();
        }
        board.ResetScale();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(Tilt);

// The window's whole account as a front end draws it: its lines, and each picture's cells.
void WholeAccount(const CoinBoard& board, bool hintAsked) {
    const std::vector<analysis::Section> sections =
        analysis::WhatTheWeighingsShow(board, hintAsked);
    const std::vector<std::string> lines = analysis::Lines(sections);
    benchmark::DoNotOptimize(lines.data());
    for (const analysis::Section& section : sections) {
        if (section.Beside) {
            const std::vector<std::vector<analysis::Cell>> rows = analysis::Rows(*section.Beside);
            benchmark::DoNotOptimize(rows.data());
        }
    }
}

// Three weighings of one coin against one, the first of which leaves no sure plan, and the guess
// of coin 7: the ended game whose account and plan are the longest to work out.
void PlayAndGuess(HostedBoard& hosted) {
    CoinBoard& board = hosted.board;
    for (auto [left, right] : {std::pair{1, 5}, std::pair{2, 6}, std::pair{3, 7}}) {
        board.AllOffScale();
        board.ChooseAction(ClickAction::Left);
        board.CoinClick(static_cast<CoinIndex>(left));
        board.ChooseAction(ClickAction::Right);
        board.CoinClick(static_cast<CoinIndex>(right));
        board.Weigh();
        Settle(board, hosted.host);
    }
    board.CoinClick(7);
}

// The longest account of the weighings, from a fresh search each time as the window makes it:
// three weighings, each judged against the best, their pictures, and the plan for the ended
// game.
void WhatTheWeighingsShow(benchmark::State& state) {
    DealSource source(7, false);
    HostedBoard hosted(source);
    CoinBoard& board = hosted.board;
    PlayAndGuess(hosted);
    for (auto _ : state) {
        WholeAccount(board, false);
    }
}
BENCHMARK(WhatTheWeighingsShow)->Unit(benchmark::kMicrosecond);

// Mid-game, with a hint asked for and a weighing on the pans to try in thought: the most
// searching the window does while weighings are left.
void WhatTheWeighingsShowWithAHint(benchmark::State& state) {
    DealSource source(7, false);
    HostedBoard hosted(source);
    CoinBoard& board = hosted.board;
    board.ChooseAction(ClickAction::Left);
    board.CoinClick(1);
    board.ChooseAction(ClickAction::Right);
    board.CoinClick(5);
    board.Weigh();
    Settle(board, hosted.host);
    board.AllOffScale();
    board.ChooseAction(ClickAction::Left);
    board.CoinClick(9);
    board.ChooseAction(ClickAction::Right);
    board.CoinClick(2);
    for (auto _ : state) {
        WholeAccount(board, true);
    }
}
BENCHMARK(WhatTheWeighingsShowWithAHint)->Unit(benchmark::kMicrosecond);

// The whole plan's rows in words, as its window shows them, for an ended game whose first
// weighing left no sure plan: every step of the tree searched afresh, each time.
void TheWholePlan(benchmark::State& state) {
    DealSource source(7, false);
    HostedBoard hosted(source);
    CoinBoard& board = hosted.board;
    PlayAndGuess(hosted);
    for (auto _ : state) {
        const analysis::WholePlan plan = analysis::PlanOf(board.Game());
        const analysis::PlanRow rows = analysis::PlanRows(plan);
        benchmark::DoNotOptimize(rows.Words.data());
        benchmark::DoNotOptimize(analysis::PlanHeading(plan).data());
    }
}
BENCHMARK(TheWholePlan)->Unit(benchmark::kMicrosecond);

// Proof Mode's choice of outcome and deal, from a fresh search each time: the dearest weighing
// of all is the first a board weighs, before its search remembers anything. 1-2 against 3-4
// leaves sixteen possibilities on a balance, more than two weighings are sure of, and so asks
// the search of every outcome.
void ProofModeChoice(benchmark::State& state) {
    DealSource source(7, false);
    const Possibilities all;
    const CoinSet left = CoinBit(1) | CoinBit(2);
    const CoinSet right = CoinBit(3) | CoinBit(4);
    for (auto _ : state) {
        WeighingSearch search;
        const WeighResult result = HardestOutcome(all, left, right, 2, search, source);
        OddCoin odd = OneOf(After(all, left, right, result), source);
        benchmark::DoNotOptimize(odd);
    }
}
BENCHMARK(ProofModeChoice)->Unit(benchmark::kMicrosecond);

// A whole game of the classic first weighing and two more in Proof Mode, on one board, whose
// search remembers what it found from one game to the next, as a player's does.
void ProofModeGame(benchmark::State& state) {
    DealSource source(1, true);
    HostedBoard hosted(source);
    CoinBoard& board = hosted.board;
    board.SetProofMode(true);
    Escape(board);
    for (auto _ : state) {
        board.NewGame();
        board.StandardFirstWeighing();
        board.Weigh();
        Settle(board, hosted.host);
        board.ResetScale();
        board.AllOffScale();
        board.StandardSecondWeighingTwo();
        board.Weigh();
        Settle(board, hosted.host);
        board.ResetScale();
        board.AllOffScale();
        board.StandardSecondWeighingTwo();
        board.Weigh();
        Settle(board, hosted.host);
        board.CoinClick(1);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(ProofModeGame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
