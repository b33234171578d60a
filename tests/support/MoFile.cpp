// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#include "tests/support/MoFile.h"

#include <cstdint>

namespace quindle::testing {

namespace {

// Builds a catalogue in one string: head, table of keys, table of translations, then the texts.
// PutWord overwrites four existing bytes, lowest first, so MoBytes sizes the head and tables
// before filling them.
void PutWord(std::string& bytes, std::size_t at, std::size_t word) {
    for (std::size_t i = 0; i < 4; ++i) {
        bytes[at + i] = static_cast<char>((static_cast<std::uint32_t>(word) >> (8 * i)) & 0xff);
    }
}

}  // namespace

std::string MoBytes(const std::vector<MoText>& texts) {
    constexpr std::size_t Head = 28;
    const std::size_t count = texts.size();
    const std::size_t originals = Head;
    const std::size_t translations = originals + 8 * count;
    // With two texts the tables start at 28 and 44, and the first text at 60.
    std::string bytes(translations + 8 * count, '\0');
    PutWord(bytes, 0, 0x950412de);
    PutWord(bytes, 8, count);
    PutWord(bytes, 12, originals);
    PutWord(bytes, 16, translations);
    const auto put = [&bytes](std::size_t entry, const std::string& text) {
        // The length leaves out the closing zero byte, and the offset must be taken before the
        // text is appended.
        PutWord(bytes, entry, text.size());
        PutWord(bytes, entry + 4, bytes.size());
        bytes += text;
        bytes += '\0';
    };
    for (std::size_t i = 0; i < count; ++i) {
        put(originals + 8 * i, texts[i].first);
    }
    for (std::size_t i = 0; i < count; ++i) {
        put(translations + 8 * i, texts[i].second);
    }
    return bytes;
}

}  // namespace quindle::testing
