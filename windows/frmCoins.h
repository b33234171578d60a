#pragma once

#include <QMainWindow>
#include <QPointer>
#include <QTimer>
#include <functional>

#include "BoardHost.h"
#include "CoinBoard.h"
#include "IndexedArray.h"

class QAbstractButton;
class QLabel;
class QPushButton;

namespace quindle {

class CoinBox;
class PanBar;
class ResultsPanelView;
class frmAbout;
class frmHow;
class frmPlayAgain;
class frmWhatIs;

// The main window: owns the one board, forwards every click, menu command and timer tick to it
// and then redraws from the board's view. It is also the board's host.
class frmCoins final : public QMainWindow, public BoardHost {
    Q_OBJECT

  public:
    explicit frmCoins(RandomSource& random);
    ~frmCoins() override;

    const CoinBoard& Board() const { return board_; }

    void ShowMessage(const std::string& prompt, const std::string& title) override;
    void ShowPlayAgain() override;
    void EndProgram() override;
    void SetTiltTimer(bool on) override;
    void FocusResults() override;

  protected:
    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

  private:
    void BuildControls();
    void BuildScale();
    void BuildButtons();
    void BuildColourButtons();
    void BuildResults();
    void BuildMenus();
    void SetReadingOrder();
    void FocusCoinStep(CoinIndex coin, int step);
    void FitToFrame();

    // Runs one board operation for an event, then brings every control in line with the board.
    void Forward(QAbstractButton* button, std::function<void(CoinBoard&)> operation);
    void Redraw();

    template <typename Window>
    void ShowModally(QPointer<Window>& window);

    CoinBoard board_;
    QMargins knownFrame_;

    QWidget* client = nullptr;
    QLabel* lblDirections = nullptr;
    CoinArray<CoinBox*> picCoin;
    PanBar* picBaseLeft = nullptr;
    PanBar* picBaseRight = nullptr;
    QPushButton* cmdLeft = nullptr;
    QPushButton* cmdOff = nullptr;
    QPushButton* cmdRight = nullptr;
    QPushButton* cmdReset = nullptr;
    QPushButton* cmdWeigh = nullptr;
    QPushButton* cmdResetScale = nullptr;
    QPushButton* cmdGuess = nullptr;
    WeighingArray<ResultsPanelView*> picResults;
    QTimer tmr1{this};

    frmPlayAgain* playAgain_ = nullptr;
    QPointer<frmWhatIs> whatIs_;
    QPointer<frmHow> how_;
    QPointer<frmAbout> about_;
};

}  // namespace quindle
