// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#include "frmHow.h"

#include "Captions.h"
#include "HelpTexts.h"
#include "PrintedPage.h"
#include "Twips.h"

namespace quindle {

frmHow::frmHow(QWidget* parent) : HelpWindow(parent, "frmHow", captions::HowTitle, 4830, 6540) {
    move(twips::Point(360, 450));
    auto* pic1 = new PrintedPage(this);
    pic1->setGeometry(twips::Rect({240, 120, 4335, 6255}));
    pic1->Print(HowLines());
    // The button is placed within the page, not the window: 5760 + 495 = 6255, the page's own
    // height, so their bottom edges meet.
    AddOkButton(pic1, {1680, 5760, 1095, 495});
}

}  // namespace quindle
