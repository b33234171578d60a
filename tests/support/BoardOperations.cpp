// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#include "tests/support/BoardOperations.h"

#include <optional>

#include "board/SavedGameText.h"
#include "tests/support/BoardInvariants.h"
#include "tests/support/DealSource.h"

namespace quindle::testing {

namespace {

// Replays player operations on a board and reports the first rule they break. PlayChecked drives
// the steps: StepChecked applies each one and checks the invariants or, where OutOfRange expects a
// refusal, that nothing changed. The timer is then compared with the board, and at some steps
// BrokenRoundTrip saves the game and restores it onto a second board. An empty string means
// success throughout; any other text ends the run. The names below follow the order of
// OperationKind, whose values index them.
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
            board.CoinClick(operation.A);
            break;
        case OperationKind::ChooseAction:
            board.ChooseAction(static_cast<ClickAction>(operation.A));
            break;
        case OperationKind::GroupColour:
            board.GroupColourClick(static_cast<CoinSide>(operation.A),
                                   static_cast<Colour>(operation.B));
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
            // Changes the host alone: the answer stays set until another operation replaces it,
            // and ShowPlayAgain returns it whenever the board next asks.
            host.Answer = static_cast<PlayAgainAnswer>(operation.A);
            break;
    }
}

// Arguments are printed as raw numbers, so one out of range shows as it was given: GroupColour
// with A 2 and B 7 reads "GroupColour(2, 7)".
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

// Casts the arguments just as Apply does, so the prediction is made on the values the board
// receives. SetPlayAgainAnswer falls to the default because it writes to the host, leaving the
// board nothing to refuse.
bool OutOfRange(const Operation& operation) {
    switch (operation.Kind) {
        case OperationKind::CoinClick:
            return !IsCoin(operation.A);
        case OperationKind::ChooseAction:
            return !IsButtonAction(static_cast<ClickAction>(operation.A));
        case OperationKind::GroupColour:
            return !IsGroupSide(static_cast<CoinSide>(operation.A)) ||
                   !IsPaint(static_cast<Colour>(operation.B));
        default:
            return false;
    }
}

namespace {

// All that the board holds and all that it has asked of its host so far.
struct Snapshot {
    GameState Game;
    BoardView View;
    std::size_t Messages;
    int Focused;
    // Counts each call to SetTiltTimer, so switching the timer to the state it already has still
    // shows as a change.
    int TimerSwitches;
    int PlayAgainShown;

    Snapshot(const CoinBoard& board, const FakeHost& host)
        : Game(board.Game()),
          View(board.View()),
          Messages(host.Messages.size()),
          Focused(host.ResultsFocused),
          TimerSwitches(host.TimerSwitches),
          PlayAgainShown(host.PlayAgainShown) {}
    bool operator==(const Snapshot&) const = default;
};

// An operation in range must leave the invariants holding. One out of range, such as coin 13, must
// leave the snapshot equal, so the first is taken before the operation is applied.
std::string StepChecked(const Operation& operation, CoinBoard& board, FakeHost& host) {
    if (!OutOfRange(operation)) {
        Apply(operation, board, host);
        return BrokenInvariant(board);
    }
    const Snapshot before(board, host);
    Apply(operation, board, host);
    return Snapshot(board, host) == before ? "" : "a refused operation changed the board";
}

// The game kept as text and dealt back onto another board must be the same game, down to the
// tilt timer it runs.
std::string BrokenRoundTrip(const CoinBoard& board, HostedBoard& copy) {
    const std::optional<saved::SavedGame> read = saved::Read(saved::Write(board.Save()));
    if (!read) {
        return "the saved game could not be read back";
    }
    // The copy still holds whatever the last round trip left, so Restore has to replace all of it
    // to pass the comparison below.
    if (!copy.board.Restore(*read)) {
        return "the saved game was refused: " + saved::Write(*read);
    }
    // The copy has its own host, so a game restored in mid-tilt must switch that host's timer on,
    // and any other must leave it off.
    if (!(copy.board.Game() == board.Game()) || !(copy.board.View() == board.View()) ||
        copy.host.TimerOn != board.Game().TiltRunning) {
        return "the saved game came back different: " + saved::Write(*read);
    }
    return {};
}

}  // namespace

std::string RunChecked(const std::vector<Operation>& operations, RandomSource& random, Depth& depth,
                       bool proof) {
    HostedBoard hosted(random);
    // The HostedBoard constructor has already dealt a game before the mode is set, so another is
    // dealt here before the first operation.
    if (proof) {
        hosted.board.SetProofMode(true);
        hosted.board.NewGame();
    }
    return PlayChecked(hosted, operations, depth);
}

std::string PlayChecked(HostedBoard& hosted, const std::vector<Operation>& operations,
                        Depth& depth) {
    // Its own deal, so that the board under test draws from its source alone.
    DealSource copyDeal(1, true);
    HostedBoard copy(copyDeal);
    int mostWeighings = 0;
    for (std::size_t step = 0; step < operations.size() && !hosted.host.Ended; ++step) {
        std::string broken = StepChecked(operations[step], hosted.board, hosted.host);
        ++depth.Operations;
        // BrokenInvariant sees only the board, so the host's side of the timer is checked here,
        // after refused operations too.
        if (broken.empty() && hosted.host.TimerOn != hosted.board.Game().TiltRunning) {
            broken = "the tilt timer disagrees with the board";
        }
        // Kept and dealt back at every sixteenth step and the last: often enough to meet every
        // kind of state many times over, and cheap enough for the sanitizers' build.
        if (broken.empty() && (step % 16 == 0 || step + 1 == operations.size())) {
            // In a sequence of 40 operations played to its end, this runs after steps 0, 16, 32
            // and 39.
            broken = BrokenRoundTrip(hosted.board, copy);
        }
        if (!broken.empty()) {
            return "step " + std::to_string(step) + " (" + Describe(operations[step]) +
                   "): " + broken;
        }
        // The highest count is kept, not the last, so that a new game later in the sequence cannot
        // hide three weighings reached earlier.
        mostWeighings = std::max<int>(mostWeighings, hosted.board.Game().Weighings);
    }
    ++depth.Sequences;
    depth.ReachedThreeWeighings += mostWeighings == WeighingsPerGame;
    depth.ReachedGuess += hosted.host.PlayAgainShown > 0;
    // A window closed without an answer counts as a guess above but not here, where a recorded Yes
    // or the program's end is needed.
    depth.AnsweredPlayAgain +=
        hosted.host.PlayAgainShown > 0 && (hosted.host.Ended || hosted.host.AnsweredYes > 0);
    return {};
}

}  // namespace quindle::testing
