// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
// Run by the build, under node: prints one of the page's words as a JSON string, in the language
// of the compiled catalogue named, or in English where none is:
//   quindle_print_page_word description|language [CATALOGUE]
// the page's description, for the manifest of that language, or the language's own name, for the
// page's list of languages. The module's output reaches node a line at a time, so the line is
// ended.
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include "board/language/Translated.h"
#include "board/view/PageWords.h"
#include "web/JsonText.h"

int main(int argc, char** argv) {
    const std::string_view word = argc > 1 ? argv[1] : "";
    if (word != "description" && word != "language") {
        std::fprintf(stderr, "usage: quindle_print_page_word description|language [CATALOGUE]\n");
        return 2;
    }
    if (argc > 2) {
        std::ifstream file(argv[2], std::ios::binary);
        if (!quindle::language::Speak(std::string(std::istreambuf_iterator<char>(file), {}))) {
            std::fprintf(stderr, "%s is no catalogue\n", argv[2]);
            return 1;
        }
    }
    quindle::JsonText json;
    json.Value(word == "description" ? quindle::page_words::Description()
                                     : quindle::page_words::LanguageName());
    return std::puts(json.Text().c_str()) < 0 ? 1 : 0;
}
