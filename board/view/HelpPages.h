// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

// The texts of the help pages in the player's language, one entry a printed line; an empty entry
// is an empty line. Every front end prints them as they stand.
namespace quindle::texts {

std::vector<std::string> WhatIsLines();
std::vector<std::string> HowLines();

}  // namespace quindle::texts
