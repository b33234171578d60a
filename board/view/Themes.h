// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace quindle {

// The two looks a system gives the window, and the colours the controls take in each: the
// face the page draws (the desktop's is its system's), the ink of its text and pans, the edge
// of a control with no text of its own (a colour button, a record) and the focus ring. Edge and
// focus stand at 3:1 or better against the face, as a control's edge must.
enum class Theme { Light, Dark };

struct ThemeColours {
    Theme Of;
    std::string_view Name;  // as the page's style names it
    std::uint32_t Face;     // 0xRRGGBB, as the others
    std::uint32_t Ink;
    std::uint32_t Edge;
    std::uint32_t Focus;
};

// One row a theme, in the order of Theme.
inline constexpr std::array<ThemeColours, 2> Themes{{
    {Theme::Light, "light", 0xEFEFEF, 0x000000, 0x767676, 0x000000},
    {Theme::Dark, "dark", 0x353535, 0xEEEEEE, 0x8C8C8C, 0xFFFFFF},
}};

// The theme of a system's face: dark where white reads better on it than black.
const ThemeColours& ThemeOn(std::uint32_t face);

}  // namespace quindle
