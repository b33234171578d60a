// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#include "BoardOperations.h"

#include "BoardInvariants.h"

namespace quindle::testing {

namespace {

int Fold(int value, int first, int count) {
    const int offset = value % count;
    return first + (offset < 0 ? offset + count : offset);
}

constexpr const char* KindNames[OperationKinds] = {"CoinClick",
                                                   "ChooseAction",
                                                   "GroupColour",
                                                   "AllOffScale",
                                                   "ResetScale",
                                                   "Weigh",
                                                   "Tick",
                                                   "NewGame",
                                                   "StandardFirstWeighing",
                                                   "StandardSecondWeighingOne",
                                                   "StandardSecondWeighingTwo",
                                                   "SetPlayAgainAnswer"};

}  // namespace

void Apply(const Operation& operation, CoinBoard& board, FakeHost& host) {
    switch (operation.Kind) {
        case OperationKind::CoinClick:
            board.CoinClick(static_cast<CoinIndex>(Fold(operation.A, FirstCoin, CoinCount)));
            break;
        case OperationKind::ChooseAction:
            board.ChooseAction(static_cast<ClickAction>(Fold(operation.A, 1, 8)));
            break;
        case OperationKind::GroupColour:
            board.GroupColourClick(static_cast<CoinSide>(Fold(operation.A, 1, 3)),
                                   static_cast<Colour>(Fold(operation.B, 0, 4)));
            break;
        case OperationKind::AllOffScale:
            board.AllOffScale();
            break;
        case OperationKind::ResetScale:
            board.ResetScale();
            break;
        case OperationKind::Weigh:
            board.Weigh();
            break;
        case OperationKind::Tick:
            board.TiltStep();
            break;
        case OperationKind::NewGame:
            board.NewGame();
            break;
        case OperationKind::StandardFirstWeighing:
            board.StandardFirstWeighing();
            break;
        case OperationKind::StandardSecondWeighingOne:
            board.StandardSecondWeighingOne();
            break;
        case OperationKind::StandardSecondWeighingTwo:
            board.StandardSecondWeighingTwo();
            break;
        case OperationKind::SetPlayAgainAnswer:
            host.Answer = static_cast<PlayAgainAnswer>(Fold(operation.A, 0, 3));
            break;
    }
}

std::string Describe(const Operation& operation) {
    std::string text = KindNames[static_cast<int>(operation.Kind)];
    switch (operation.Kind) {
        case OperationKind::CoinClick:
        case OperationKind::ChooseAction:
        case OperationKind::SetPlayAgainAnswer:
            return text + "(" + std::to_string(operation.A) + ")";
        case OperationKind::GroupColour:
            return text + "(" + std::to_string(operation.A) + ", " + std::to_string(operation.B) +
                   ")";
        case OperationKind::AllOffScale:
        case OperationKind::ResetScale:
        case OperationKind::Weigh:
        case OperationKind::Tick:
        case OperationKind::NewGame:
        case OperationKind::StandardFirstWeighing:
        case OperationKind::StandardSecondWeighingOne:
        case OperationKind::StandardSecondWeighingTwo:
            break;
    }
    return text;
}

std::string RunChecked(const std::vector<Operation>& operations, RandomSource& random,
                       Depth& depth) {
    HostedBoard hosted(random);
    int mostWeighings = 0;
    for (std::size_t step = 0; step < operations.size() && !hosted.host.Ended; ++step) {
        Apply(operations[step], hosted.board, hosted.host);
        ++depth.Operations;
        std::string broken = BrokenInvariant(hosted.board);
        if (broken.empty() && hosted.host.TimerOn != hosted.board.Game().TiltRunning) {
            broken = "the tilt timer disagrees with the board";
        }
        if (!broken.empty()) {
            return "step " + std::to_string(step) + " (" + Describe(operations[step]) +
                   "): " + broken;
        }
        mostWeighings = std::max<int>(mostWeighings, hosted.board.Game().Weighings);
    }
    ++depth.Sequences;
    depth.ReachedThreeWeighings += mostWeighings == WeighingsPerGame;
    depth.ReachedGuess += hosted.host.PlayAgainShown > 0;
    depth.AnsweredPlayAgain +=
        hosted.host.PlayAgainShown > 0 && (hosted.host.Ended || hosted.host.AnsweredYes > 0);
    return {};
}

}  // namespace quindle::testing
