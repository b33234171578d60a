// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#include "desktop/GameFont.h"

#include <QStringList>

namespace quindle {

QFont GameFont(bool bold) {
    QFont font;
    // Named directly, not as a substitute for the family the layout was drawn in: a family the
    // system lacks costs a search of every font for its stand-ins, half a millisecond of start-up.
    font.setFamilies(QStringList{"Liberation Sans", "FreeSans"});
    // A pixel size, so the layout does not change with the screen's DPI setting.
    font.setPixelSize(11);
    font.setBold(bold);
    return font;
}

}  // namespace quindle
