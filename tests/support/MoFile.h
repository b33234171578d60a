// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace quindle::testing {

// A compiled catalogue's bytes, laid out as msgfmt lays them out (little-endian, no hash table),
// from its texts: each an English key (a counted text's two English forms parted by \0) and its
// translation (a counted text's forms parted by \0), in msgfmt's order, the header's "" first.
using MoText = std::pair<std::string, std::string>;
std::string MoBytes(const std::vector<MoText>& texts);

}  // namespace quindle::testing
