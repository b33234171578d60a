// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string_view>
#include <vector>

#include "board/SavedGameText.h"
#include "tests/support/BoardInvariants.h"
#include "tests/support/BoardOperations.h"
#include "tests/support/DealSource.h"

using namespace quindle;
using namespace quindle::testing;

namespace {

// Reads the input as play: the first byte deals the odd coin, then each operation takes a
// byte for its kind and a byte for each argument. Missing bytes read as 0. Arguments reach a
// little past each end of their range, so that the board's refusals are played too.
class PlayReader {
  public:
    PlayReader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    bool AtEnd() const { return next_ >= size_; }
    int Byte() { return next_ < size_ ? data_[next_++] : 0; }

    Operation NextOperation() {
        Operation operation{static_cast<OperationKind>(Byte() % OperationKinds)};
        switch (operation.Kind) {
            case OperationKind::CoinClick:
                operation.A = Around(FirstCoin, LastCoin);
                break;
            case OperationKind::ChooseAction:
                operation.A = Around(static_cast<int>(ClickAction::Left),
                                     static_cast<int>(ClickAction::Guess));
                break;
            case OperationKind::GroupColour:
                operation.A =
                    Around(static_cast<int>(CoinSide::Off), static_cast<int>(CoinSide::Right));
                operation.B = Around(static_cast<int>(Colour::Red), static_cast<int>(Colour::Blue));
                break;
            case OperationKind::SetPlayAgainAnswer:
                operation.A = Around(static_cast<int>(PlayAgainAnswer::Closed),
                                     static_cast<int>(PlayAgainAnswer::No));
                break;
            default:
                break;
        }
        return operation;
    }

  private:
    // A value from two below first to two above last.
    int Around(int first, int last) { return first - 2 + Byte() % (last - first + 5); }

    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t next_ = 0;
};

void Broken(const std::string& broken) {
    std::fprintf(stderr, "broken: %s\n", broken.c_str());
    std::abort();
}

// Every input is offered as a kept game too. The board either refuses it and stays as it was,
// or deals it back sound, and keeps it again word for word.
void TryAsSavedGame(const std::uint8_t* data, std::size_t size) {
    const std::optional<saved::SavedGame> read =
        saved::Read(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!read) {
        return;
    }
    DealSource source(1, true);
    HostedBoard hosted(source);
    const GameState game = hosted.board.Game();
    const BoardView view = hosted.board.View();
    if (!hosted.board.Restore(*read)) {
        if (!(hosted.board.Game() == game) || !(hosted.board.View() == view)) {
            Broken("a refused saved game changed the board");
        }
        return;
    }
    const std::string invariant = BrokenInvariant(hosted.board);
    if (!invariant.empty()) {
        Broken("a saved game dealt back broke a rule: " + invariant);
    }
    if (!(hosted.board.Save() == *read)) {
        Broken("a saved game dealt back is kept differently");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    TryAsSavedGame(data, size);
    PlayReader reader(data, size);
    const int deal = reader.Byte();
    DealSource source(static_cast<CoinIndex>(1 + deal % 12), deal / 12 % 2 == 1);
    std::vector<Operation> operations;
    while (!reader.AtEnd()) {
        operations.push_back(reader.NextOperation());
    }
    Depth depth;
    const std::string broken = RunChecked(operations, source, depth);
    if (!broken.empty()) {
        Broken(broken);
    }
    return 0;
}
