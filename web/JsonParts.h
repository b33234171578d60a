// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "board/BoardTypes.h"
#include "web/JsonText.h"

// What the JSON texts of the view and of the layout both write: colours and lists of texts.
namespace quindle::json_parts {

// "#RRGGBB", by hand rather than through printf, which would add some 12 KB to the module.
inline std::string RgbCss(std::uint32_t rgb) {
    std::string css = "#000000";
    const char* const digits = "0123456789ABCDEF";
    for (std::size_t at = css.size() - 1; at > 0; --at, rgb >>= 4) {
        css[at] = digits[rgb & 0xF];
    }
    return css;
}

// An array of texts: lines, captions or names.
template <typename Strings>
void Texts(JsonText& json, const Strings& texts) {
    json.Array([&] {
        for (std::string_view text : texts) {
            json.Value(text);
        }
    });
}

// A CSS colour: the fixed ones by value, the system's button face by its CSS name.
inline std::string ColourCss(Colour colour) {
    const std::optional<std::uint32_t> rgb = FactsOf(colour).Rgb;
    return rgb ? RgbCss(*rgb) : "ButtonFace";
}

inline void FillFields(JsonText& json, Colour colour) {
    json.Field("css", ColourCss(colour));
    json.Field("name", ColourName(colour));
}

}  // namespace quindle::json_parts
