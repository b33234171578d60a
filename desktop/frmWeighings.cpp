// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#include "desktop/frmWeighings.h"

#include <QPushButton>
#include <QScreen>
#include <QTextEdit>
#include <QVBoxLayout>
#include <QtMath>

#include "board/view/Captions.h"
#include "desktop/Twips.h"

namespace quindle {

namespace {

// The text's width: lines of about sixty characters, as the help pages have.
constexpr int TextWidthTwips = 6600;
constexpr int MarginTwips = 120;
// What the window needs beside its text: the frame and margins across, and down the title bar,
// the margins and the OK button.
constexpr int FrameAndMarginsTwips = 600;
constexpr int TitleAndButtonTwips = 2400;

}  // namespace

frmWeighings::frmWeighings(QWidget* parent)
    : HelpWindow(parent, "frmWeighings", captions::WeighingsTitle, TextWidthTwips, 0) {
    txtWeighings = new QTextEdit(this);
    txtWeighings->setObjectName("txtWeighings");
    txtWeighings->setAccessibleName(captions::WeighingsTitle);
    txtWeighings->setReadOnly(true);
    txtWeighings->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    txtWeighings->setTabChangesFocus(true);

    QPushButton* ok = AddOkButton(this, {0, 0, 1215, 495});
    ok->setFixedSize(ok->size());

    auto* column = new QVBoxLayout(this);
    const int margin = twips::ToPixels(MarginTwips);
    column->setContentsMargins(margin, margin, margin, margin);
    column->setSpacing(margin);
    column->addWidget(txtWeighings);
    column->addWidget(ok, 0, Qt::AlignHCenter);
    column->setSizeConstraint(QLayout::SetFixedSize);
    txtWeighings->setFocus();
}

void frmWeighings::ShowLines(const std::vector<std::string>& lines) {
    QStringList paragraphs;
    for (const std::string& line : lines) {
        paragraphs << QString::fromStdString(line);
    }
    txtWeighings->setPlainText(paragraphs.join('\n'));

    // Narrower on a small screen, and as tall as the text needs up to the screen's height; the
    // frame, the margins and the OK button take the rest.
    const QRect screenRoom = screen()->availableGeometry();
    txtWeighings->setFixedWidth(qMin(twips::ToPixels(TextWidthTwips),
                                     screenRoom.width() - twips::ToPixels(FrameAndMarginsTwips)));
    const int frame = 2 * txtWeighings->frameWidth();
    QTextDocument* text = txtWeighings->document();
    text->setTextWidth(txtWeighings->width() - frame);
    const int needed = qCeil(text->size().height()) + frame;
    txtWeighings->setFixedHeight(
        qMin(needed, screenRoom.height() - twips::ToPixels(TitleAndButtonTwips)));
    txtWeighings->moveCursor(QTextCursor::Start);
    txtWeighings->setFocus();
}

}  // namespace quindle
