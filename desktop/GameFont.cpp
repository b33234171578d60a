// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#include "desktop/GameFont.h"

#include <QStringList>

#include "board/view/Faces.h"

namespace quindle {

QFont GameFont(bool bold) {
    QFont font;
    // Named directly, not as a substitute for the family the layout was drawn in: a family the
    // system lacks costs a search of every font for its stand-ins, half a millisecond of start-up.
    // A letter the first lacks is drawn in the next that has it: a Japanese or Chinese one in the
    // face its language names.
    QStringList families{QString::fromUtf8(faces::GameFace), "FreeSans"};
    const QString language = QString::fromUtf8(faces::LanguageFace());
    if (!families.contains(language)) {
        families.append(language);
    }
    font.setFamilies(families);
    // A pixel size, so the layout does not change with the screen's DPI setting.
    font.setPixelSize(11);
    font.setBold(bold);
    return font;
}

}  // namespace quindle
