// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#include "desktop/frmWeighings.h"

#include <QAbstractTextDocumentLayout>
#include <QEvent>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTableWidget>
#include <QTextBlock>
#include <QTextEdit>
#include <QVBoxLayout>
#include <QtMath>

#include "board/analysis/AtAGlance.h"
#include "board/view/Captions.h"
#include "desktop/GlanceStrips.h"
#include "desktop/PossibilitiesPicture.h"
#include "desktop/Twips.h"

namespace quindle {

namespace {

// The text's width: lines of about sixty characters, as the help pages have.
constexpr int TextWidthTwips = 6600;
constexpr int MarginTwips = 120;
// Between a part's text and its picture.
constexpr int PictureGapTwips = 240;
// What the window needs beside its text: the frame and margins across, and down the title bar,
// the margins and the buttons.
constexpr int FrameAndMarginsTwips = 600;
constexpr int TitleAndButtonTwips = 2400;
constexpr layout::Rect OkRect{0, 0, 1215, 495};

QRectF LineRect(QTextDocument* text, int line) {
    return text->documentLayout()->blockBoundingRect(text->findBlockByNumber(line));
}

// Where the old text and the new first differ: the start of what the new one adds.
int FirstChange(const QString& before, const QString& after) {
    int at = 0;
    while (at < before.size() && at < after.size() && before[at] == after[at]) {
        ++at;
    }
    return at;
}

// Leaves this much room below a line, and no more; below the text's last line only its frame's
// margin does that.
void LengthenBy(QTextDocument* text, int line, qreal room) {
    const QTextBlock block = text->findBlockByNumber(line);
    if (block.next().isValid()) {
        QTextBlockFormat lower;
        lower.setBottomMargin(room);
        QTextCursor(block).mergeBlockFormat(lower);
        return;
    }
    QTextFrameFormat frame = text->rootFrame()->frameFormat();
    frame.setBottomMargin(text->documentMargin() + room);
    text->rootFrame()->setFrameFormat(frame);
}

}  // namespace

frmWeighings::frmWeighings(QWidget* parent)
    : HelpWindow(parent, "frmWeighings", captions::WeighingsTitle(), TextWidthTwips, 0) {
    picGlance = new GlanceStrips(this);
    txtWeighings = new QTextEdit(this);
    txtWeighings->setObjectName("txtWeighings");
    txtWeighings->setAccessibleName(captions::WeighingsTitle());
    txtWeighings->setReadOnly(true);
    txtWeighings->setUndoRedoEnabled(false);
    txtWeighings->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    txtWeighings->setTabChangesFocus(true);
    txtWeighings->viewport()->installEventFilter(this);
    connect(txtWeighings->document()->documentLayout(),
            &QAbstractTextDocumentLayout::documentSizeChanged, this, &frmWeighings::PlacePictures);

    cmdGoodWeighing = new QPushButton(captions::ShowAGoodWeighing(), this);
    cmdGoodWeighing->setObjectName("cmdGoodWeighing");
    cmdGoodWeighing->setFixedHeight(twips::ToPixels(OkRect.Height));
    connect(cmdGoodWeighing, &QPushButton::clicked, this, &frmWeighings::AskForAGoodWeighing);
    cmdWholePlan = new QPushButton(captions::ShowTheWholePlan(), this);
    cmdWholePlan->setObjectName("cmdWholePlan");
    cmdWholePlan->setFixedHeight(twips::ToPixels(OkRect.Height));
    connect(cmdWholePlan, &QPushButton::clicked, this, &frmWeighings::wholePlanAsked);
    cmdOK = AddOkButton(this, OkRect);
    cmdOK->setFixedSize(cmdOK->size());

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(twips::ToPixels(MarginTwips));
    buttons->addStretch();
    buttons->addWidget(cmdGoodWeighing);
    buttons->addWidget(cmdWholePlan);
    buttons->addWidget(cmdOK);
    buttons->addStretch();
    auto* column = new QVBoxLayout(this);
    const int margin = twips::ToPixels(MarginTwips);
    column->setContentsMargins(margin, margin, margin, margin);
    column->setSpacing(margin);
    column->addWidget(picGlance);
    column->addWidget(txtWeighings);
    column->addLayout(buttons);
    column->setSizeConstraint(QLayout::SetFixedSize);
    txtWeighings->setFocus();
}

void frmWeighings::ShowSections(const std::vector<analysis::Section>& sections) {
    QStringList paragraphs;
    for (const std::string& line : analysis::Lines(sections)) {
        paragraphs << QString::fromStdString(line);
    }
    txtWeighings->setPlainText(paragraphs.join('\n'));
    ShowPictures(sections);

    // Narrower on a small screen, and as tall as the text needs up to the screen's height; the
    // frame, the margins, the pictures at a glance and the buttons take the rest.
    const QRect screenRoom = screen()->availableGeometry();
    txtWeighings->setFixedWidth(qMin(twips::ToPixels(TextWidthTwips) + pictureColumn_,
                                     screenRoom.width() - twips::ToPixels(FrameAndMarginsTwips)));
    picGlance->ShowPictures(analysis::AtAGlance(sections), txtWeighings->width());
    const int frame = 2 * txtWeighings->frameWidth();
    QTextDocument* text = txtWeighings->document();
    text->setTextWidth(txtWeighings->width() - frame);
    MakeRoomForPictures();
    const int needed = qCeil(text->size().height()) + frame;
    // Where the pictures at a glance would take more than half the room, the account keeps it:
    // the same pictures stand beside its parts.
    const int room = screenRoom.height() - twips::ToPixels(TitleAndButtonTwips);
    const int glance = picGlance->height() + twips::ToPixels(MarginTwips);
    const bool glanced = 2 * glance <= room;
    picGlance->setVisible(glanced);
    txtWeighings->setFixedHeight(qMin(needed, glanced ? room - glance : room));
    txtWeighings->moveCursor(QTextCursor::Start);
    PlacePictures();
    OrderTabs();
    cmdGoodWeighing->setEnabled(true);
    txtWeighings->setFocus();
}

// The text opens at what the good weighing added, and the button has done its work for this
// opening of the window.
void frmWeighings::AskForAGoodWeighing() {
    const QString before = txtWeighings->toPlainText();
    emit goodWeighingAsked();
    OpenAt(FirstChange(before, txtWeighings->toPlainText()));
    cmdGoodWeighing->setEnabled(false);
}

// The cursor and the top of the text at the first line with words at or after this place.
void frmWeighings::OpenAt(int position) {
    QTextCursor line(txtWeighings->document());
    line.setPosition(position);
    bool more = line.atBlockStart() || line.movePosition(QTextCursor::NextBlock);
    while (more && line.block().text().isEmpty()) {
        more = line.movePosition(QTextCursor::NextBlock);
    }
    txtWeighings->setTextCursor(line);
    txtWeighings->verticalScrollBar()->setValue(
        qFloor(LineRect(txtWeighings->document(), line.blockNumber()).top()));
}

// Each picture stands in the text's own viewport, so that it scrolls with its part.
void frmWeighings::ShowPictures(const std::vector<analysis::Section>& sections) {
    for (const Beside& shown : pictures_) {
        delete shown.Picture;
    }
    pictures_.clear();
    pictureColumn_ = 0;
    int line = 0;
    for (const analysis::Section& section : sections) {
        line += line > 0 ? 1 : 0;
        const int last = line + static_cast<int>(section.Paragraphs.size()) - 1;
        if (section.Beside) {
            auto* picture = new PossibilitiesPicture(*section.Beside, txtWeighings->viewport());
            picture->adjustSize();
            picture->Table()->installEventFilter(this);
            picture->show();
            pictures_.append({picture, line, last});
            pictureColumn_ =
                qMax(pictureColumn_, picture->width() + twips::ToPixels(PictureGapTwips));
        }
        line = last + 1;
    }
}

// A part's lines leave the picture's column free, and the part reaches down past its picture.
void frmWeighings::MakeRoomForPictures() {
    QTextDocument* text = txtWeighings->document();
    LengthenBy(text, text->blockCount() - 1, 0);
    for (const Beside& shown : pictures_) {
        QTextCursor lines(text->findBlockByNumber(shown.FirstLine));
        lines.setPosition(text->findBlockByNumber(shown.LastLine).position(),
                          QTextCursor::KeepAnchor);
        QTextBlockFormat narrower;
        narrower.setRightMargin(pictureColumn_);
        lines.mergeBlockFormat(narrower);
    }
    for (const Beside& shown : pictures_) {
        const qreal height =
            LineRect(text, shown.LastLine).bottom() - LineRect(text, shown.FirstLine).top();
        if (height < shown.Picture->height()) {
            LengthenBy(text, shown.LastLine, shown.Picture->height() - height);
        }
    }
}

void frmWeighings::PlacePictures() {
    QTextDocument* text = txtWeighings->document();
    const int scrolled = txtWeighings->verticalScrollBar()->value();
    const int right = txtWeighings->viewport()->width() - qCeil(text->documentMargin());
    for (const Beside& shown : pictures_) {
        shown.Picture->move(right - shown.Picture->width(),
                            qFloor(LineRect(text, shown.FirstLine).top()) - scrolled);
    }
}

// A picture reached by Tab scrolls into sight, its top first where it is taller than the text.
void frmWeighings::ScrollToPicture(const PossibilitiesPicture* picture) {
    QScrollBar* scroll = txtWeighings->verticalScrollBar();
    const QRect shown = picture->geometry();
    const int height = txtWeighings->viewport()->height();
    if (shown.top() < 0 || shown.height() > height) {
        scroll->setValue(scroll->value() + shown.top());
    } else if (shown.bottom() >= height) {
        scroll->setValue(scroll->value() + shown.bottom() - height + 1);
    }
}

void frmWeighings::OrderTabs() {
    QWidget* previous = txtWeighings;
    for (const Beside& shown : pictures_) {
        setTabOrder(previous, shown.Picture->Table());
        previous = shown.Picture->Table();
    }
    setTabOrder(previous, cmdGoodWeighing);
    setTabOrder(cmdGoodWeighing, cmdWholePlan);
    setTabOrder(cmdWholePlan, cmdOK);
}

bool frmWeighings::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txtWeighings->viewport() && event->type() == QEvent::Resize) {
        PlacePictures();
    }
    if (event->type() == QEvent::FocusIn) {
        for (const Beside& shown : pictures_) {
            if (watched == shown.Picture->Table()) {
                ScrollToPicture(shown.Picture);
            }
        }
    }
    return HelpWindow::eventFilter(watched, event);
}

}  // namespace quindle
