// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#include "desktop/frmAbout.h"

#include <QLabel>

#include "board/view/Captions.h"
#include "desktop/FittedFont.h"
#include "desktop/Twips.h"

namespace quindle {

namespace {

// A line longer in another language is condensed into its label as a caption is.
void AddLabel(QWidget* parent, const char* name, const std::string& line,
              const layout::Rect& rect) {
    const QString caption = QString::fromStdString(line);
    auto* label = new QLabel(caption, parent);
    label->setObjectName(name);
    label->setFont(FittedFont(caption, false, rect.Width));
    label->setGeometry(twips::Rect(rect));
}

}  // namespace

frmAbout::frmAbout(QWidget* parent)
    : HelpWindow(parent, "frmAbout", captions::AboutTitle(), 3210, 2040) {
    const std::array<std::string, 3> lines = captions::AboutLines();
    AddLabel(this, "lblVersion", lines[0], {360, 240, 1815, 255});
    AddLabel(this, "lblAuthor", lines[1], {360, 480, 2055, 255});
    AddLabel(this, "lblEMail", lines[2], {360, 960, 2415, 255});
    AddOkButton(this, {960, 1320, 1215, 495});
}

}  // namespace quindle
