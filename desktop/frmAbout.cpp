// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#include "desktop/frmAbout.h"

#include <QLabel>

#include "board/view/Captions.h"
#include "desktop/Twips.h"

namespace quindle {

namespace {

void AddLabel(QWidget* parent, const char* name, const char* caption, const layout::Rect& rect) {
    auto* label = new QLabel(caption, parent);
    label->setObjectName(name);
    label->setGeometry(twips::Rect(rect));
}

}  // namespace

frmAbout::frmAbout(QWidget* parent)
    : HelpWindow(parent, "frmAbout", captions::AboutTitle(), 3210, 2040) {
    AddLabel(this, "lblVersion", captions::AboutLines()[0].c_str(), {360, 240, 1815, 255});
    AddLabel(this, "lblAuthor", captions::AboutLines()[1].c_str(), {360, 480, 2055, 255});
    AddLabel(this, "lblEMail", captions::AboutLines()[2].c_str(), {360, 960, 2415, 255});
    AddOkButton(this, {960, 1320, 1215, 495});
}

}  // namespace quindle
