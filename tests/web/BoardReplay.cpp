// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
// Plays the same pseudo-random sequences of operations on the board and prints, for each, every
// field of the state and the view where it ended. Built natively and as WebAssembly; the two
// printouts must be identical to the byte.
//   board_replay [SEQUENCES [LENGTH]]
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

#include "tests/support/BoardOperations.h"
#include "tests/support/DealSource.h"

using namespace quindle;
using namespace quindle::testing;

namespace {

// Floats in hexadecimal, so that no rounding of the printout can hide a difference.
void Print(const char* name, double value) {
    std::printf(" %s=%a", name, value);
}

void Print(const char* name, int value) {
    std::printf(" %s=%d", name, value);
}

void Print(const char* name, const std::string& value) {
    std::printf(" %s=\"%s\"", name, value.c_str());
}

void PrintState(const CoinBoard& board) {
    const GameState& game = board.Game();
    const BoardView& view = board.View();
    for (CoinIndex i = FirstCoin; i <= LastCoin; ++i) {
        std::printf("\n  coin %d:", i);
        Print("weight", game.Weight(i));
        Print("side", static_cast<int>(game.Side(i)));
        Print("level", game.StackPos(i));
        Print("motion", static_cast<int>(game.Motion(i)));
        Print("left", view.Coin(i).Left);
        Print("top", view.Coin(i).Top);
        Print("fill", static_cast<int>(view.Coin(i).Fill));
    }
    std::printf("\n  game:");
    Print("counts", game.LeftCount * 10 + game.RightCount);
    Print("action", static_cast<int>(game.Action));
    Print("result", static_cast<int>(game.Result));
    Print("tilt", static_cast<int>(game.Tilt));
    Print("target", game.TargetTop);
    Print("weighings", game.Weighings);
    Print("now", game.LeftNow + "|" + game.RightNow);
    Print("running", game.TiltRunning ? 1 : 0);
    std::printf("\n  view:");
    Print("pans", view.LeftPanTop * 10000 + view.RightPanTop);
    Print("shown", view.WeighShown * 100 + view.ResetScaleShown * 10 + view.GuessShown);
    Print("captions",
          view.LeftButton.Caption + "|" + view.OffButton.Caption + "|" + view.RightButton.Caption);
    Print("bold", view.LeftButton.Bold * 100 + view.OffButton.Bold * 10 + view.RightButton.Bold);
    Print("directions", view.Directions);
    for (int p = 0; p < WeighingsPerGame; ++p) {
        std::printf("\n  panel %d:", p);
        Print("lists", game.LeftList(p) + "|" + game.RightList(p));
        Print("background", static_cast<int>(view.Results(p).Background));
        for (std::size_t line = 0; line < view.Results(p).Lines().size(); ++line) {
            Print("line", view.Results(p).LineText(line));
        }
    }
    std::printf("\n");
}

}  // namespace

int main(int argc, char* argv[]) {
    const int sequences = argc > 1 ? std::atoi(argv[1]) : 200;
    const int length = argc > 2 ? std::atoi(argv[2]) : 400;
    for (int seed = 0; seed < sequences; ++seed) {
        // The engine's raw output is the same on every platform; its distributions are not.
        std::mt19937 engine(static_cast<std::mt19937::result_type>(seed));
        DealSource source(static_cast<CoinIndex>(seed % CoinCount + 1), seed % 2 == 0);
        HostedBoard hosted(source);
        for (int step = 0; step < length && !hosted.host.Ended; ++step) {
            const Operation operation{static_cast<OperationKind>(engine() % OperationKinds),
                                      static_cast<int>(engine() % 16),
                                      static_cast<int>(engine() % 8)};
            Apply(operation, hosted.board, hosted.host);
        }
        std::printf("sequence %d:", seed);
        PrintState(hosted.board);
    }
    return 0;
}
