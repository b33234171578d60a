// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#include "board/view/Fitting.h"

#include <algorithm>

namespace quindle::fitting {

double Share(double width, double room) {
    if (width <= room || width <= 0) {
        return 1;
    }
    return std::max(NarrowestShare, room / width);
}

bool Fits(double width, double room) {
    return width * Share(width, room) <= room;
}

int CaptionRoom(controls::Kind kind, const layout::Rect& place) {
    const bool button = kind == controls::Kind::Button;
    return place.Width - (button ? 2 * ButtonInset : 0);
}

int RecordLinePitch(std::size_t lines) {
    const int inside = layout::ResultsPanels[0].Height - 2 * layout::ResultsFrameWidth;
    // The first line keeps its whole height; the lines below it share what the panel has left.
    const double below =
        static_cast<double>(std::max<std::size_t>(lines, 1) - 1) * layout::ResultsLineHeight;
    const double share = Share(below, inside - layout::ResultsLineHeight);
    // Rounded down, so that the last line never ends past the frame.
    return static_cast<int>(layout::ResultsLineHeight * share);
}

}  // namespace quindle::fitting
