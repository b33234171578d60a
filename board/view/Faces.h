// SPDX-FileCopyrightText: 2027 The Quindle developers
// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>

#include "board/language/Translated.h"

// The faces the game's texts are drawn with, alike in both front ends: Liberation Sans, whose
// metrics the layout was drawn in, for every Latin, Greek and Cyrillic letter, and for the
// letters it lacks (Chinese, Japanese) the face the language names. The desktop asks the system
// for that face by this name; the page's build cuts the language's own letters from it.
namespace quindle::faces {

constexpr std::string_view GameFace = "Liberation Sans";

// The face that draws what Liberation Sans lacks in the language the board speaks; the game's own
// face where it lacks nothing.
inline const char* LanguageFace() {
    // TRANSLATORS: the name of the font, as the system knows it, that draws this language's
    // letters where Liberation Sans has none: "Noto Sans CJK JP" for Japanese, "Noto Sans CJK SC"
    // for Chinese; a language that Liberation Sans draws whole keeps "Liberation Sans". It must
    // be a font Debian ships.
    return TranslatedIn("the face of the language's own letters", "Liberation Sans");
}

}  // namespace quindle::faces
