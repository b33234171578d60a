// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#include "board/view/Themes.h"

#include <cstddef>

#include "board/view/Contrast.h"

namespace quindle {

const ThemeColours& ThemeOn(std::uint32_t face) {
    const bool dark = contrast::Ratio(face, 0xFFFFFF) > contrast::Ratio(face, 0x000000);
    return Themes.at(static_cast<std::size_t>(dark ? Theme::Dark : Theme::Light));
}

}  // namespace quindle
