// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#include "desktop/frmWhatIs.h"

#include "board/view/Captions.h"
#include "desktop/HelpTexts.h"
#include "desktop/PrintedPage.h"
#include "desktop/Twips.h"

namespace quindle {

// Builds one page of help text with an OK button; the button's rectangle lies within the page's,
// so it is added after the page to sit on top.
frmWhatIs::frmWhatIs(QWidget* parent)
    : HelpWindow(parent, "frmWhatIs", captions::WhatIsTitle(), 4680, 3780) {
    auto* pic1 = new PrintedPage(this);
    pic1->setGeometry(twips::Rect({120, 120, 4455, 3495}));
    pic1->Print(WhatIsLines());
    AddOkButton(this, {1680, 3120, 1215, 495});
}

}  // namespace quindle
