// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#include "board/TimeOfDaySource.h"

#include <chrono>
#include <cstdint>

namespace quindle {

void TimeOfDaySource::Randomize() {
    using namespace std::chrono;
    const auto sinceEpoch = system_clock::now().time_since_epoch();
    const auto sinceMidnight = duration_cast<microseconds>(sinceEpoch % days{1});
    // The engine's own next value goes into the seed too: deals within one clock tick still differ.
    const auto micros = static_cast<std::uint64_t>(sinceMidnight.count());
    const std::uint64_t carried = engine_();
    std::seed_seq seed{micros & 0xFFFFFFFFu, micros >> 32, carried & 0xFFFFFFFFu, carried >> 32};
    engine_.seed(seed);
}

// The top 53 bits scaled by 2^-53: every value lands in [0, 1), never on 1.
double TimeOfDaySource::Next() {
    return static_cast<double>(engine_() >> 11) * 0x1.0p-53;
}

}  // namespace quindle
