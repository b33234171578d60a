// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#include <algorithm>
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

// Reads the input as a kept game, up to its first line's end, and the rest as play on the game
// dealt back (as the board's fuzzer reads play, but with no deal of its own). A text the board
// refuses must leave it as it was; one it deals back must keep every rule, be kept again word for
// word, and go on keeping every rule whatever is played on it.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t line = std::min(input.find('\n'), input.size());
    const std::optional<saved::SavedGame> read = saved::Read(input.substr(0, line));
    if (!read) {
        return 0;
    }
    DealSource source(1, true);
    HostedBoard hosted(source);
    if (!RestoreChecked(hosted, *read)) {
        return 0;
    }
    const std::size_t play = std::min(line + 1, size);
    PlayReader reader(data + play, size - play);
    std::vector<Operation> operations;
    while (!reader.AtEnd()) {
        operations.push_back(reader.NextOperation());
    }
    Depth depth;
    const std::string broken = PlayChecked(hosted, operations, depth);
    if (!broken.empty()) {
        Broken("after a saved game dealt back, " + broken);
    }
    return 0;
}
