// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#include "desktop/HelpTexts.h"

#include "board/view/HelpPages.h"

namespace quindle {

namespace {

// Converts line by line in order. An empty line stays an entry of its own, so a page printed from
// the list keeps its blank line.
QStringList ToQt(const std::vector<std::string>& lines) {
    QStringList printed;
    for (const std::string& line : lines) {
        printed << QString::fromStdString(line);
    }
    return printed;
}

}  // namespace

QStringList WhatIsLines() {
    return ToQt(texts::WhatIsLines());
}

QStringList HowLines() {
    return ToQt(texts::HowLines());
}

}  // namespace quindle
