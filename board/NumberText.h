// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#pragma once

#include <string>

namespace quindle {

// " 4" for 4, "-4" for -4: one position for the sign, a space when not negative.
std::string SignedForm(int number);

// "4" for 4: the digits alone.
std::string PlainForm(int number);

}  // namespace quindle
