// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#include "tests/support/ControlPlaces.h"

#include "board/Layout.h"
#include "board/view/ControlNames.h"

namespace quindle::testing {

// Builds one list that pairs control names with their rectangles: the directions label, the coins,
// the group colour buttons, the fixed controls, the colour buttons, and then a label and a panel
// for each weighing. The rectangles come from the layout, so a change there shows up here without
// an edit.
std::vector<std::pair<std::string, layout::Rect>> ControlPlaces() {
    std::vector<std::pair<std::string, layout::Rect>> places{{"lblDirections", layout::Directions}};
    for (CoinIndex i = FirstCoin; i <= LastCoin; ++i) {
        places.emplace_back(names::CoinBox(i), layout::CoinBox(i));
    }
    for (CoinSide side : layout::GroupSides) {
        for (std::size_t n = 0; n < layout::Paints.size(); ++n) {
            // The same n picks the paint for the name and the slot for the rectangle, which keeps
            // the two matched.
            places.emplace_back(names::GroupColourButton(side, layout::Paints[n]),
                                layout::GroupButtonRect(side, n));
        }
    }
    // Three of these names share LowerButton, so a rectangle does not identify a single control.
    places.insert(places.end(), {{"cmdLeft", layout::LeftButton},
                                 {"cmdOff", layout::OffButton},
                                 {"cmdRight", layout::RightButton},
                                 {"cmdReset", layout::AllOffButton},
                                 {"picBaseLeft", layout::LeftPan},
                                 {"picBaseRight", layout::RightPan},
                                 {"cmdWeigh", layout::LowerButton},
                                 {"cmdResetScale", layout::LowerButton},
                                 {"cmdGuess", layout::LowerButton},
                                 {"lblColors", layout::ColoursLabel}});
    for (std::size_t n = 0; n < layout::Paints.size(); ++n) {
        places.emplace_back(names::ColourButton(layout::Paints[n]), layout::ColourButtonRect(n));
    }
    // Indexed by weighing, so it needs at least WeighingsPerGame entries.
    const char* const labels[] = {"lblFirst", "lblSecond", "lblThird"};
    for (int p = 0; p < WeighingsPerGame; ++p) {
        const auto slot = static_cast<std::size_t>(p);
        places.emplace_back(labels[p], layout::WeighingLabels[slot]);
        places.emplace_back(names::ResultsPanel(p), layout::ResultsPanels[slot]);
    }
    return places;
}

}  // namespace quindle::testing
