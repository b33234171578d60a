// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#include "desktop/frmHow.h"

#include "board/view/Captions.h"
#include "desktop/HelpTexts.h"
#include "desktop/PrintedPage.h"
#include "desktop/Twips.h"

namespace quindle {

// Fills a fixed-layout help window with one printed page of instructions and puts OK on that page.
frmHow::frmHow(QWidget* parent) : HelpWindow(parent, "frmHow", captions::HowTitle(), 4830, 6540) {
    move(twips::Point(360, 450));
    auto* pic1 = new PrintedPage(this);
    pic1->setGeometry(twips::Rect({240, 120, 4335, 6255}));
    pic1->Print(HowLines());
    // Measured from the page's corner: 5760 + 495 = 6255, the page's full height.
    AddOkButton(pic1, {1680, 5760, 1095, 495});
}

}  // namespace quindle
