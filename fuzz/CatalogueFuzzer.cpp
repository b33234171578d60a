// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "board/language/Catalogue.h"
#include "fuzz/Broken.h"

using namespace quindle;
using namespace quindle::testing;

namespace {

// Every text a look-up returns is read to its end, so that AddressSanitizer sees any that runs
// out of the catalogue's bytes.
void Read(const char* found, bool empty) {
    if (found == nullptr) {
        return;
    }
    if (empty) {
        Broken("an empty catalogue found a text");
    }
    if (std::strlen(found) == 0) {
        Broken("a look-up found an empty text");
    }
}

}  // namespace

// Reads the input as a compiled catalogue's bytes, then looks up every string the bytes hold (each
// run of bytes up to a \0, and the context before a \4 in it), plain and counted.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const language::Catalogue catalogue(bytes);
    const bool empty = catalogue.Empty();
    std::string_view rest = bytes;
    while (!rest.empty()) {
        const std::string_view key = rest.substr(0, rest.find('\0'));
        rest.remove_prefix(std::min(key.size() + 1, rest.size()));
        const std::size_t context = key.find('\4');
        if (context == std::string_view::npos) {
            Read(catalogue.Find("", key), empty);
        } else {
            Read(catalogue.Find(key.substr(0, context), key.substr(context + 1)), empty);
        }
        for (const unsigned long n : {0ul, 1ul, 2ul, 5ul, 11ul, 22ul, 101ul, 4'294'967'297ul}) {
            Read(catalogue.FindCounted(key, n), empty);
        }
    }
    return 0;
}
