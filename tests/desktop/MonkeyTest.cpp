// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#include <QAction>
#include <QRegularExpression>
#include <QTest>
#include <random>
#include <vector>

#include "tests/desktop/GameWindow.h"
#include "tests/desktop/WindowMatchesBoard.h"

using namespace quindle;
using namespace quindle::testing;

// Random input to the real main window at any moment: clicks on whatever is shown, mnemonics,
// shortcuts, menu commands, with the real tilt timer running between them. A watchdog answers
// every modal window from inside its loop. After every event the window must show exactly the
// board's state, and Qt must have nothing to warn about.
class MonkeyTest : public QObject {
    Q_OBJECT

  private slots:
    void AnyInputAtAnyMomentKeepsWindowAndBoardAgreed_data();
    void AnyInputAtAnyMomentKeepsWindowAndBoardAgreed();
    void cleanupTestCase();

  private:
    int playAgainAnswered_ = 0;
};

namespace {

constexpr int EventsPerSeed = 2000;

const char* const Buttons[] = {
    "cmdLeft",       "cmdOff",      "cmdRight",   "cmdReset",    "cmdWeigh",     "cmdResetScale",
    "cmdGuess",      "cmdRed",      "cmdYellow",  "cmdGreen",    "cmdBlue",      "cmdLeftRed",
    "cmdLeftYellow", "cmdOffGreen", "cmdOffBlue", "cmdRightRed", "cmdRightBlue",
};

const char* const MenuItems[] = {"mnuNewGame", "mnuWhatIs", "mnuHow", "mnuAbout"};

class Monkey {
  public:
    // The watchdog answers at moments the machine's load decides, so it draws from a generator
    // of its own: the events of a seed are the same on every run, however many windows opened.
    Monkey(GameWindow& game, unsigned seed) : game_(game), rng_(seed), answers_(~seed) {
        watchdog_.setInterval(2);
        QObject::connect(&watchdog_, &QTimer::timeout, [this] { AnswerModal(); });
        watchdog_.start();
    }

    QString Act() {
        // Keys go to the active window, and a player typing into the game has it active; the
        // offscreen platform does not hand activation back when a modal window closes.
        if (QApplication::activeWindow() != &game_.window) {
            game_.window.activateWindow();
        }
        const int roll = Pick(100);
        if (roll < 22) {
            const auto coin = static_cast<CoinIndex>(1 + Pick(12));
            game_.ClickCoin(coin);
            return QStringLiteral("coin %1").arg(coin);
        }
        if (roll < 40) {
            QWidget* button = game_.Find(Buttons[Pick(std::size(Buttons))]);
            if (button->isVisible()) {
                QTest::mouseClick(button, Qt::LeftButton);
            }
            return button->objectName();
        }
        if (roll < 60) {
            // Weigh Coins most of all, so that games go on to the third weighing.
            const Qt::Key keys[] = {Qt::Key_W, Qt::Key_W, Qt::Key_W,
                                    Qt::Key_S, Qt::Key_A, Qt::Key_G};
            QTest::keyClick(&game_.window, keys[Pick(std::size(keys))], Qt::AltModifier);
            return "mnemonic";
        }
        if (roll < 72) {
            const Qt::Key keys[] = {Qt::Key_F5, Qt::Key_F6, Qt::Key_F7};
            QTest::keyClick(&game_.window, keys[Pick(3)], Qt::ControlModifier);
            return "demonstration";
        }
        if (roll < 73) {
            const char* item = MenuItems[Pick(std::size(MenuItems))];
            game_.window.findChild<QAction*>(item)->trigger();
            return item;
        }
        // Short waits let clicks land between ticks; during a tilt a wait lasts until the next
        // tick, however late a loaded machine delivers it, so that tilts finish and games go on
        // to the third weighing.
        if (game_.Board().Game().TiltRunning) {
            const float pan = game_.Board().View().LeftPanTop;
            (void)QTest::qWaitFor(
                [&] {
                    return !game_.Board().Game().TiltRunning ||
                           game_.Board().View().LeftPanTop != pan;
                },
                5000);
        } else {
            QTest::qWait(1 + Pick(10));
        }
        return "wait";
    }

    int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }

    int ModalsAnswered() const { return answered_; }
    int PlayAgainAnswered() const { return playAgain_; }

  private:
    // Message boxes take OK; Play Again is answered Yes or closed from its frame; help windows
    // are closed with OK or from their frames.
    void AnswerModal() {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr || !modal->isVisible()) {
            return;
        }
        ++answered_;
        playAgain_ += modal->objectName() == "frmPlayAgain";
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            box->button(QMessageBox::Ok)->click();
        } else if (std::uniform_int_distribution<int>(0, 2)(answers_) == 0) {
            modal->close();
        } else if (auto* yes = modal->findChild<QAbstractButton*>("cmdYes")) {
            yes->click();
        } else {
            modal->findChild<QAbstractButton*>("cmdOK")->click();
        }
    }

    GameWindow& game_;
    std::mt19937 rng_;
    std::mt19937 answers_;
    QTimer watchdog_;
    int answered_ = 0;
    int playAgain_ = 0;
};

}  // namespace

void MonkeyTest::AnyInputAtAnyMomentKeepsWindowAndBoardAgreed_data() {
    QTest::addColumn<unsigned>("seed");
    // QUINDLE_MONKEY_SEED=N replays the one seed a failure named.
    const QByteArray replay = qgetenv("QUINDLE_MONKEY_SEED");
    const std::vector<unsigned> seeds = replay.isEmpty() ? std::vector<unsigned>{1u, 2u, 3u, 4u}
                                                         : std::vector<unsigned>{replay.toUInt()};
    for (unsigned seed : seeds) {
        QTest::newRow(qPrintable(QStringLiteral("seed %1").arg(seed))) << seed;
    }
}

void MonkeyTest::AnyInputAtAnyMomentKeepsWindowAndBoardAgreed() {
    QFETCH(unsigned, seed);
    GameWindow game(static_cast<CoinIndex>(1 + seed % 12), seed % 2 == 0);
    Monkey monkey(game, seed);
    for (int event = 0; event < EventsPerSeed; ++event) {
        const QString what = monkey.Act();
        const QString mismatch = WindowMismatch(game.window);
        QVERIFY2(mismatch.isEmpty(), qPrintable(QStringLiteral("seed %1 (QUINDLE_MONKEY_SEED=%1 "
                                                               "replays it), event %2 (%3): %4")
                                                    .arg(seed)
                                                    .arg(event)
                                                    .arg(what, mismatch)));
    }
    qInfo("seed %u: %d events, %d modal windows answered, %d of them Play Again", seed,
          EventsPerSeed, monkey.ModalsAnswered(), monkey.PlayAgainAnswered());
    playAgainAnswered_ += monkey.PlayAgainAnswered();
}

// Whole games, not only their openings, must have been played, unless one seed was replayed.
void MonkeyTest::cleanupTestCase() {
    if (qEnvironmentVariableIsEmpty("QUINDLE_MONKEY_SEED")) {
        QVERIFY(playAgainAnswered_ >= 2);
    }
}

QTEST_MAIN(MonkeyTest)
#include "MonkeyTest.moc"
