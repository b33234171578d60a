// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#include "desktop/HelpTexts.h"

#include "board/view/HelpPages.h"

namespace quindle {

namespace {

template <std::size_t N>
QStringList ToQt(const std::array<std::string_view, N>& lines) {
    QStringList printed;
    for (std::string_view line : lines) {
        printed << QString::fromUtf8(line.data(), static_cast<qsizetype>(line.size()));
    }
    return printed;
}

}  // namespace

QStringList WhatIsLines() {
    return ToQt(texts::WhatIsLines);
}

QStringList HowLines() {
    return ToQt(texts::HowLines);
}

}  // namespace quindle
