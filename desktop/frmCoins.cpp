// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#include "desktop/frmCoins.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QWindow>

#include "board/Layout.h"
#include "board/view/Fitting.h"
#include "board/view/SpokenWords.h"
#include "desktop/CoinAccessible.h"
#include "desktop/CoinBox.h"
#include "desktop/FittedFont.h"
#include "desktop/GameFont.h"
#include "desktop/GameIcon.h"
#include "desktop/KeptGame.h"
#include "desktop/MenuItemAccessible.h"
#include "desktop/PanBar.h"
#include "desktop/ResultsPanelView.h"
#include "desktop/Twips.h"
#include "desktop/frmPlayAgain.h"

namespace quindle {

// The load of the window: the board, made with the window, has captured the layout; the window
// takes its place and size, and the kept game is dealt back, or a first game dealt. The caller
// shows the window.
frmCoins::frmCoins(RandomSource& random, KeptGame& kept)
    : board_(*this, random), kept_(kept), keptRecords_(kept.Folder()) {
    // Coins are buttons to assistive technology. Qt keeps a factory only once, however many
    // windows install it.
    QAccessible::installFactory(CoinAccessible::Factory);
    QAccessible::installFactory(MenuItemAccessible::Factory);
    setObjectName("frmCoins");
    setWindowTitle("Quindle");
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setFont(GameFont());
    setWindowIcon(GameIcon());
    BuildControls();
    BuildMenus();
    RestoreMarks();
    RestoreProofMode();
    tmr1.setObjectName("tmr1");
    tmr1.setInterval(TiltTickInterval);
    tmr1.setTimerType(Qt::PreciseTimer);
    connect(&tmr1, &QTimer::timeout, this, [this] { Handle(&CoinBoard::TiltStep); });

    FitToFrame();
    DealFirstGame();
}

frmCoins::~frmCoins() = default;

// The design gives the outer size, frame and menu bar included. What is left for the client
// area depends on the window manager's frame, known only once the window is framed; the client
// area never shrinks below what the controls need.
void frmCoins::FitToFrame() {
    const QMargins frame = windowHandle() != nullptr ? windowHandle()->frameMargins() : QMargins();
    knownFrame_ = frame;
    const QSize outer = twips::Size(layout::WindowWidth, layout::WindowHeight);
    const QSize needs = twips::Size(layout::ClientNeedsWidth, layout::ClientNeedsHeight);
    const int menuHeight = menuBar()->sizeHint().height();
    const int width = std::max(outer.width() - frame.left() - frame.right(), needs.width());
    const int height =
        std::max(outer.height() - frame.top() - frame.bottom() - menuHeight, needs.height());
    setFixedSize(width, height + menuHeight);
    move(twips::Point(layout::WindowLeft, layout::WindowTop));
}

void frmCoins::moveEvent(QMoveEvent* event) {
    QMainWindow::moveEvent(event);
    if (windowHandle() != nullptr && windowHandle()->frameMargins() != knownFrame_) {
        FitToFrame();
    }
}

// As the page does after a reload: the kept game if the board takes it back, a tilt that was
// running running on; otherwise a new deal, kept at once in place of whatever was refused.
void frmCoins::DealFirstGame() {
    board_.SetRecords(keptRecords_.DealBack());
    if (kept_.DealBack(board_)) {
        Redraw();
    } else {
        Handle(&CoinBoard::NewGame);
    }
}

// An event is finished, and kept, once its handler has returned: after a message box it opened
// has been answered, so a crash with the box open deals back the game as it was before the
// event, as a reload does in the page.
void frmCoins::Handle(const std::function<void(CoinBoard&)>& operation) {
    ++handling_;
    operation(board_);
    Redraw();
    --handling_;
    if (handling_ == 0) {
        kept_.Keep(board_);
        keptRecords_.Keep(board_.GameRecords());
    }
}

void frmCoins::Forward(QAbstractButton* button, std::function<void(CoinBoard&)> operation) {
    connect(button, &QAbstractButton::clicked, this,
            [this, operation = std::move(operation)] { Handle(operation); });
}

void frmCoins::Redraw() {
    const BoardView& view = board_.View();
    for (CoinIndex i = FirstCoin; i <= LastCoin; ++i) {
        picCoin(i)->move(twips::Point(view.Coin(i).Left, view.Coin(i).Top));
        picCoin(i)->SetFill(view.Coin(i).Fill);
        const QString description = QString::fromStdString(spoken::CoinDescription(board_, i));
        if (picCoin(i)->accessibleDescription() != description) {
            picCoin(i)->setAccessibleDescription(description);
        }
    }
    picBaseLeft->move(twips::Point(layout::LeftPan.Left, view.LeftPanTop));
    picBaseRight->move(twips::Point(layout::RightPan.Left, view.RightPanTop));

    const auto showButton = [](QPushButton* button, const ButtonView& shown,
                               const layout::Rect& place) {
        const QString caption = QString::fromStdString(shown.Caption);
        if (button->text() != caption || button->font().bold() != shown.Bold) {
            button->setText(caption);
            button->setFont(FittedFont(caption, shown.Bold,
                                       fitting::CaptionRoom(controls::Kind::Button, place)));
        }
    };
    showButton(cmdLeft, view.LeftButton, layout::LeftButton);
    showButton(cmdRight, view.RightButton, layout::RightButton);
    showButton(cmdOff, view.OffButton, layout::OffButton);
    cmdWeigh->setVisible(view.WeighShown);
    cmdResetScale->setVisible(view.ResetScaleShown);
    cmdGuess->setVisible(view.GuessShown);
    const QString directions = QString::fromStdString(view.Directions);
    if (lblDirections->text() != directions) {
        lblDirections->setText(directions);
        lblDirections->setFont(FittedFont(
            directions, true, fitting::CaptionRoom(controls::Kind::Label, layout::Directions)));
    }
    for (int p = 0; p < WeighingsPerGame; ++p) {
        picResults(p)->Show(view.Results(p));
    }
}

// A modal window stops the handler that opened it, so the window shows what the board holds
// before it waits for the answer.
void frmCoins::ShowMessage(const std::string& prompt, const std::string& title) {
    Redraw();
    QMessageBox box(QMessageBox::NoIcon, QString::fromStdString(title),
                    QString::fromStdString(prompt), QMessageBox::Ok, this);
    box.exec();
}

// The board deals the new game once the dialog has gone, and Handle draws it when the click
// that made the guess has been handled.
PlayAgainAnswer frmCoins::ShowPlayAgain() {
    Redraw();
    if (playAgain_ == nullptr) {
        playAgain_ = new frmPlayAgain(this);
    }
    return playAgain_->Ask();
}

// Quit and Play Again's No end the game with the program, as in the page.
void frmCoins::EndProgram() {
    kept_.Forget();
    CloseAndExit();
}

// Every loop ends, the nested ones of open dialogs included, so no further event runs.
void frmCoins::CloseAndExit() {
    tmr1.stop();
    for (QWidget* window : QApplication::topLevelWidgets()) {
        window->hide();
    }
    QCoreApplication::exit(0);
}

void frmCoins::SetTiltTimer(bool on) {
    if (on) {
        tmr1.start();
    } else {
        tmr1.stop();
    }
}

void frmCoins::FocusResults() {
    picResults(0)->setFocus();
}

// Closing the main window from its frame, or logging out, ends the program as Quit does but
// leaves the game kept, to be dealt back at the next start.
void frmCoins::closeEvent(QCloseEvent* event) {
    event->accept();
    CloseAndExit();
}

}  // namespace quindle
