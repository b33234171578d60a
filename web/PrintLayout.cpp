// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
// Run by the build, under node: prints the layout, which the build sets inside the page. The
// module's output reaches node a line at a time, so the line is ended.
#include <cstdio>

#include "web/LayoutJson.h"

int main() {
    return std::puts(quindle::LayoutJson().c_str()) < 0 ? 1 : 0;
}
