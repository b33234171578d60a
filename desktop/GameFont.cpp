// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#include "desktop/GameFont.h"

#include <QFontDatabase>
#include <QStringList>

#include "board/view/Faces.h"

namespace quindle {

namespace {

// Named alone: a font given a second family has Qt ask fontconfig at once for every stand-in of
// the first, again for each script the window's words are in, where a font of one family asks
// only if a letter is missing. That asking was 2.9 million instructions of the start-up in
// English and 5.9 million in Russian, most of what the game ran beyond a bare window (callgrind).
// Asked by its styles, which the font list already holds: hasFamily() first runs the name through
// fontconfig's substitutions, another 0.8 million.
const QString& LayoutFamily() {
    static const QString family = QFontDatabase::styles("Liberation Sans").isEmpty()
                                      ? QStringLiteral("FreeSans")
                                      : QStringLiteral("Liberation Sans");
    return family;
}

}  // namespace

QFont GameFont(bool bold) {
    QFont font;
    // Named directly, not as a substitute for the family the layout was drawn in: a family the
    // system lacks costs a search of every font for its stand-ins, half a millisecond of start-up.
    // A letter the first lacks is drawn in the next that has it: a Japanese or Chinese one in the
    // face its language names. A language the first draws whole names no second.
    // That second family has Qt ask fontconfig for the first's stand-ins once for each script on
    // screen (Han, Hiragana, Katakana, the common marks): 11.6 million of the 21 million
    // instructions Japanese runs beyond English before the window is mapped. It stays: the CJK
    // face alone would draw Latin letters and digits in its own widths, on lines 16 pixels high
    // where the layout has 12, and Liberation Sans alone would leave fontconfig to choose the face
    // for Han, perhaps in the other language's forms, to save 1.2 million.
    QStringList families{LayoutFamily()};
    const QString language = QString::fromUtf8(faces::LanguageFace());
    if (language != QString::fromUtf8(faces::GameFace)) {
        families.append(language);
    }
    font.setFamilies(families);
    // A pixel size, so the layout does not change with the screen's DPI setting.
    font.setPixelSize(11);
    font.setBold(bold);
    return font;
}

}  // namespace quindle
