// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#include <cstdint>
#include <string>

#include "board/language/PluralRule.h"
#include "fuzz/Broken.h"

using namespace quindle;
using namespace quindle::testing;

namespace {

constexpr std::uint64_t Counts[] = {0,
                                    1,
                                    2,
                                    3,
                                    5,
                                    11,
                                    12,
                                    21,
                                    22,
                                    100,
                                    101,
                                    111,
                                    1'000'001,
                                    4'294'967'296,
                                    18'446'744'073'709'551'615ull};

}  // namespace

// Reads the input both as a whole catalogue header and as a rule in a header of six forms, and
// works out each count's form: no rule may crash, overflow the stack or name a form past six.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    const language::PluralRule header = language::PluralRule::InHeader(input);
    const language::PluralRule rule =
        language::PluralRule::InHeader("Plural-Forms: nplurals=6; plural=" + input);
    for (const std::uint64_t n : Counts) {
        header.Form(n);
        if (rule.Form(n) >= 6) {
            Broken("a rule of six forms gave form " + std::to_string(rule.Form(n)));
        }
    }
    return 0;
}
