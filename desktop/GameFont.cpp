// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#include "desktop/GameFont.h"

#include <QStringList>

namespace quindle {

namespace {

constexpr const char* LayoutFamily = "MS Sans Serif";

void MapLayoutFamily() {
    static const bool mapped = [] {
        QFont::insertSubstitutions(LayoutFamily, QStringList{"Liberation Sans", "FreeSans"});
        return true;
    }();
    Q_UNUSED(mapped);
}

}  // namespace

QFont GameFont(bool bold) {
    MapLayoutFamily();
    QFont font(LayoutFamily);
    // A pixel size, so the layout does not change with the screen's DPI setting.
    font.setPixelSize(11);
    font.setBold(bold);
    return font;
}

}  // namespace quindle
