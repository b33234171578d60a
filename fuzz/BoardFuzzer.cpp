// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "BoardOperations.h"
#include "DealSource.h"

using namespace quindle;
using namespace quindle::testing;

namespace {

// Reads the input as play: the first byte deals the odd coin, then each operation takes a
// byte for its kind and a byte for each argument. Missing bytes read as 0.
class PlayReader {
  public:
    PlayReader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    bool AtEnd() const { return next_ >= size_; }
    int Byte() { return next_ < size_ ? data_[next_++] : 0; }

    Operation NextOperation() {
        Operation operation{static_cast<OperationKind>(Byte() % OperationKinds)};
        if (operation.Kind == OperationKind::CoinClick ||
            operation.Kind == OperationKind::ChooseAction ||
            operation.Kind == OperationKind::GroupColour ||
            operation.Kind == OperationKind::SetPlayAgainAnswer) {
            operation.A = Byte();
        }
        if (operation.Kind == OperationKind::GroupColour) {
            operation.B = Byte();
        }
        return operation;
    }

  private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t next_ = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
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
        std::fprintf(stderr, "broken: %s\n", broken.c_str());
        std::abort();
    }
    return 0;
}
