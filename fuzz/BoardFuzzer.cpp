// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "board/SavedGameText.h"
#include "fuzz/Broken.h"
#include "fuzz/PlayReader.h"
#include "fuzz/RestoreChecked.h"
#include "tests/support/DealSource.h"

using namespace quindle;
using namespace quindle::testing;

namespace {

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
    RestoreChecked(hosted, *read);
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
