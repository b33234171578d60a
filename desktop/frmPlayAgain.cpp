// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#include "desktop/frmPlayAgain.h"

#include <QPushButton>

#include "board/view/Captions.h"
#include "desktop/GameFont.h"
#include "desktop/GameIcon.h"
#include "desktop/Twips.h"

namespace quindle {

frmPlayAgain::frmPlayAgain(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint) {
    setObjectName("frmPlayAgain");
    setWindowTitle(captions::PlayAgainTitle());
    setFont(GameFont());
    setWindowIcon(GameIcon());
    setFixedSize(twips::Size(2970, 945));
    move(twips::Point(345, 630));

    auto* cmdYes = new QPushButton(captions::Yes(), this);
    cmdYes->setObjectName("cmdYes");
    cmdYes->setGeometry(twips::Rect({120, 240, 1215, 495}));
    // Enter answers the focused button, Yes when the dialog opens; Escape is the frame's close.
    cmdYes->setDefault(true);
    connect(cmdYes, &QPushButton::clicked, this,
            [this] { done(static_cast<int>(PlayAgainAnswer::Yes)); });

    auto* cmdNo = new QPushButton(captions::No(), this);
    cmdNo->setObjectName("cmdNo");
    cmdNo->setGeometry(twips::Rect({1560, 240, 1215, 495}));
    connect(cmdNo, &QPushButton::clicked, this,
            [this] { done(static_cast<int>(PlayAgainAnswer::No)); });
}

// Closed from its frame or by Escape, a dialog is rejected: QDialog::Rejected is 0, Closed.
PlayAgainAnswer frmPlayAgain::Ask() {
    static_assert(QDialog::Rejected == static_cast<int>(PlayAgainAnswer::Closed));
    return static_cast<PlayAgainAnswer>(exec());
}

}  // namespace quindle
