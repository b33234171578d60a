// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#include "board/TextFill.h"

#include <algorithm>

#include "board/language/Capitals.h"

namespace quindle {

namespace {

// Whether what is written so far leaves the next word at the start of a sentence: at the start of
// the text, or after a sentence's end and a space, with the marks that open a Spanish question or
// exclamation ("¿", "¡") between.
bool AtSentenceStart(std::string_view written) {
    for (const std::string_view opening : {"\u00BF", "\u00A1"}) {
        if (written.ends_with(opening)) {
            return AtSentenceStart(written.substr(0, written.size() - opening.size()));
        }
    }
    const std::size_t last = written.find_last_not_of(' ');
    if (last == std::string_view::npos) {
        return true;
    }
    return last + 1 < written.size() &&
           std::string_view(".!?").find(written[last]) != std::string_view::npos;
}

std::string Filled(std::string_view sentence, TextParts parts, bool capitalStarts) {
    std::string filled;
    filled.reserve(sentence.size());
    std::size_t at = 0;
    while (at < sentence.size()) {
        const std::size_t open = sentence.find('{', at);
        const std::size_t close = sentence.find('}', open);
        if (open == std::string_view::npos || close == std::string_view::npos) {
            break;
        }
        const std::string_view name = sentence.substr(open + 1, close - open - 1);
        const auto part = std::find_if(parts.begin(), parts.end(),
                                       [&](const auto& named) { return named.first == name; });
        filled += sentence.substr(at, open - at);
        if (part != parts.end()) {
            filled +=
                capitalStarts && AtSentenceStart(filled) ? Capitalised(part->second) : part->second;
            at = close + 1;
        } else {
            filled += '{';
            at = open + 1;
        }
    }
    filled += sentence.substr(std::min(at, sentence.size()));
    return filled;
}

}  // namespace

std::string Fill(std::string_view sentence, TextParts parts) {
    return Filled(sentence, parts, false);
}

std::string FillSentence(std::string_view sentence, TextParts parts) {
    return Filled(sentence, parts, true);
}

}  // namespace quindle
