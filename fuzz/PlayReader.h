// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>

#include "tests/support/BoardOperations.h"

namespace quindle::testing {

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

}  // namespace quindle::testing
