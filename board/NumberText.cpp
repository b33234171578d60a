// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#include "board/NumberText.h"

namespace quindle {

std::string SignedForm(int number) {
    return number < 0 ? std::to_string(number) : " " + std::to_string(number);
}

std::string PlainForm(int number) {
    return std::to_string(number);
}

}  // namespace quindle
