// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QMainWindow>
#include <QPointer>
#include <QTimer>
#include <functional>

#include "board/BoardHost.h"
#include "board/CoinBoard.h"
#include "board/IndexedArray.h"
#include "board/view/Controls.h"
#include "board/view/Keys.h"
#include "board/view/Menus.h"
#include "desktop/KeptRecords.h"

class QAbstractButton;
class QLabel;
class QPushButton;

namespace quindle {

class CoinBox;
class PanBar;
class ResultsPanelView;
class KeptGame;
class frmAbout;
class frmHow;
class frmPlayAgain;
class frmWeighings;
class frmWholePlan;
class frmRecords;
class frmWhatIs;

// The main window: owns the one board, forwards every click, menu command and timer tick to it
// and then redraws from the board's view, and keeps the game after every event. It is also the
// board's host.
class frmCoins final : public QMainWindow, public BoardHost {
    Q_OBJECT

  public:
    frmCoins(RandomSource& random, KeptGame& kept);
    ~frmCoins() override;

    const CoinBoard& Board() const { return board_; }

    void ShowMessage(const std::string& prompt, const std::string& title) override;
    PlayAgainAnswer ShowPlayAgain() override;
    void SetTiltTimer(bool on) override;
    void FocusResults() override;
    void EndProgram() override;

  protected:
    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

  private:
    void BuildControls();
    void Wire(QWidget* widget, const controls::Click& click);
    void FindControls();
    void BuildMenus();
    void Choose(const menus::Command& command);
    void Carry(menus::Procedure procedure);
    void Carry(menus::Window window);
    void Carry(menus::Setting setting);
    void Carry(menus::EndProgram);
    void ShowMarks(bool shown);
    void RestoreMarks();
    void MarksChosen();
    void RestoreProofMode();
    void ProofModeChosen();
    void ShowRecords();
    void FocusCoinAfter(CoinIndex coin, keys::Arrow arrow);
    void FitToFrame();
    void DealFirstGame();
    void CloseAndExit();

    // Every event reaches the board here: its one operation, then every control is brought in
    // line with the board, and the game is kept. Whatever must follow every event belongs in this
    // member.
    void Handle(const std::function<void(CoinBoard&)>& operation);
    // A button's click handled as one board operation.
    void Forward(QAbstractButton* button, std::function<void(CoinBoard&)> operation);
    void Redraw();

    template <typename Window>
    void ShowModally(QPointer<Window>& window);
    void ShowWeighings();
    void ShowWholePlan();

    CoinBoard board_;
    KeptGame& kept_;
    KeptRecords keptRecords_;
    // How many events are being handled: a tilt tick handled while another event's message box
    // waits is handled inside that event.
    int handling_ = 0;
    QMargins knownFrame_;

    QWidget* client = nullptr;
    QLabel* lblDirections = nullptr;
    CoinArray<CoinBox*> picCoin;
    // The two pans of the scale.
    PanBar* picBaseLeft = nullptr;
    PanBar* picBaseRight = nullptr;
    QPushButton* cmdLeft = nullptr;
    QPushButton* cmdOff = nullptr;
    QPushButton* cmdRight = nullptr;
    // All Off Scale; Reset Scale is cmdResetScale.
    QPushButton* cmdReset = nullptr;
    QPushButton* cmdWeigh = nullptr;
    QPushButton* cmdResetScale = nullptr;
    QPushButton* cmdGuess = nullptr;
    WeighingArray<ResultsPanelView*> picResults;
    // The tilt timer: it ticks only while the pans move.
    QTimer tmr1{this};

    frmPlayAgain* playAgain_ = nullptr;
    QPointer<frmWhatIs> whatIs_;
    QPointer<frmHow> how_;
    QPointer<frmAbout> about_;
    QPointer<frmWeighings> weighings_;
    QPointer<frmWholePlan> wholePlan_;
    QPointer<frmRecords> records_;
};

}  // namespace quindle
