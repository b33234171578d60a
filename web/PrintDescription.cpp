// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
// Run by the build, under node: prints the page's description as a JSON string, in the language
// of the compiled catalogue named, or in English where none is, for the manifest of that
// language. The module's output reaches node a line at a time, so the line is ended.
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "board/language/Translated.h"
#include "board/view/PageWords.h"
#include "web/JsonText.h"

int main(int argc, char** argv) {
    if (argc > 1) {
        std::ifstream file(argv[1], std::ios::binary);
        if (!quindle::language::Speak(std::string(std::istreambuf_iterator<char>(file), {}))) {
            std::fprintf(stderr, "%s is no catalogue\n", argv[1]);
            return 1;
        }
    }
    quindle::JsonText json;
    json.Value(quindle::page_words::Description());
    return std::puts(json.Text().c_str()) < 0 ? 1 : 0;
}
