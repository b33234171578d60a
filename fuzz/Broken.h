// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

namespace quindle::testing {

// Stops the fuzzer on a broken rule, saying which: libFuzzer keeps the input that did it.
[[noreturn]] inline void Broken(const std::string& broken) {
    std::fprintf(stderr, "broken: %s\n", broken.c_str());
    std::abort();
}

}  // namespace quindle::testing
