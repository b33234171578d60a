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

}  // namespace quindle::fitting
