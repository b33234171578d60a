// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "board/Records.h"

// The records as one short line of text, kept beside the kept game: the version, then for the
// normal mode and then Proof Mode the proved, lucky and missed games, the run and the longest
// run, and the last games as one word of letters, p proved, l lucky, m missed, oldest first
// ("-" before any game).
namespace quindle::records {

constexpr std::string_view Version = "quindle-records-1";

std::string Write(const Records& records);

// The records a text holds, or nothing unless this version wrote it: any word out of place, any
// count the others deny (a run longer than the longest, the last games not the counts' own),
// missing or left over refuses the whole text.
std::optional<Records> Read(std::string_view text);

}  // namespace quindle::records
