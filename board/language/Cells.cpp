// SPDX-FileCopyrightText: 2027 The Quindle developers
// SPDX-License-Identifier: MIT
#include "board/language/Cells.h"

#include <algorithm>
#include <array>

#include "board/language/Utf8.h"

namespace quindle::language {

namespace {

struct Run {
    char32_t First;
    char32_t Last;
};

// The runs of East Asian Width W and F among the scripts a catalogue may write: Hangul's leading
// letters, the CJK radicals, punctuation, kana and ideographs, Hangul syllables, the compatibility
// ideographs and forms, the fullwidth forms and the ideographs beyond the first plane.
constexpr std::array<Run, 12> WideRuns{{{0x1100, 0x115F},
                                        {0x2E80, 0x303E},
                                        {0x3041, 0x33FF},
                                        {0x3400, 0x4DBF},
                                        {0x4E00, 0x9FFF},
                                        {0xA000, 0xA4CF},
                                        {0xAC00, 0xD7A3},
                                        {0xF900, 0xFAFF},
                                        {0xFE30, 0xFE4F},
                                        {0xFF00, 0xFF60},
                                        {0xFFE0, 0xFFE6},
                                        {0x20000, 0x3FFFD}}};

bool Wide(char32_t point) {
    return std::any_of(WideRuns.begin(), WideRuns.end(),
                       [point](const Run& run) { return run.First <= point && point <= run.Last; });
}

// The last whole character of a text, if it has one.
char32_t LastPointOf(std::string_view text) {
    // A character's first byte is the last byte, at most four from the end, that is no follower.
    for (std::size_t back = 1; back <= std::min<std::size_t>(4, text.size()); ++back) {
        const auto byte = static_cast<unsigned char>(text[text.size() - back]);
        if ((byte & 0xC0) != 0x80) {
            const Utf8Point point = FirstPointOf(text.substr(text.size() - back));
            return point.Bytes == back ? point.Point : 0;
        }
    }
    return 0;
}

}  // namespace

std::string_view SpaceAfter(std::string_view sentence) {
    return Wide(LastPointOf(sentence)) ? "" : " ";
}

int Cells(std::string_view text) {
    int cells = 0;
    while (!text.empty()) {
        const Utf8Point first = FirstPointOf(text);
        cells += first.Bytes != 0 && Wide(first.Point) ? 2 : 1;
        text.remove_prefix(std::max<std::size_t>(first.Bytes, 1));
    }
    return cells;
}

}  // namespace quindle::language
