// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#pragma once

#include <random>
#include <string>

namespace quindle::testing {

// A catalogue's header around a random plural rule, and how many forms its counted text holds.
// The rules use every operator, in any precedence, blanks or none, are sometimes broken or
// nested past any reader's stack, and the header around them is written in each way translators'
// tools write it, or misspelt. No rule divides by zero for any count, which GNU cannot answer.
struct RandomHeader {
    std::string Text;
    int Forms;
};

RandomHeader MakeRandomHeader(std::mt19937_64& random);

}  // namespace quindle::testing
