// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#include "board/analysis/AtAGlance.h"

#include "board/analysis/Marks.h"

namespace quindle::analysis {

// Copies the qualifying pictures out of the sections; none qualifying gives an empty vector.
std::vector<Picture> AtAGlance(const std::vector<Section>& sections) {
    std::vector<Picture> pictures;
    for (const Section& section : sections) {
        // Beside may be empty, so it is tested before being dereferenced; a picture whose
        // Suggested differs from Pans{} is skipped.
        if (section.Beside && !ShowsAWeighing(*section.Beside)) {
            pictures.push_back(*section.Beside);
        }
    }
    return pictures;
}

}  // namespace quindle::analysis
