/*
 * Ends the program in different ways and checks that the event loop returns 0 with no top-level
 * window still visible. Ends_data gives a row for each way, and Ends queues the chosen action so
 * that it runs inside the event loop.
 */
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

#include "GameWindow.h"

using namespace quindle;
using namespace quindle::testing;

// No, Quit and closing the main window end the program: the event loop returns and every
// window is gone, however deep in modal windows the ending came.
class EndProgramTest : public QObject {
    Q_OBJECT

  private slots:
    void Ends_data();
    void Ends();
};

namespace {

enum class Ending { PlayAgainNo, QuitMenu, MainWindowFrame };

}  // namespace

// Lets the enum travel through the test's data table. The macro has to stand at global scope,
// outside the unnamed namespace.
Q_DECLARE_METATYPE(Ending)

namespace {

void AnswerWithNo(GameWindow& game) {
    for (int weighing = 0; weighing < 3; ++weighing) {
        QTest::keyClick(&game.window, Qt::Key_F7, Qt::ControlModifier);
        game.PressMnemonic(Qt::Key_W, "cmdWeigh");
    }
    // Both answers are armed before the click that leads to their window, since a modal window
    // holds up the code that opened it.
    AnswerNextModal([](QWidget* box) {
        AnswerNextModal([](QWidget* dialog) {
            QTest::mouseClick(dialog->findChild<QPushButton*>("cmdNo"), Qt::LeftButton);
        });
        QTest::mouseClick(qobject_cast<QMessageBox*>(box)->button(QMessageBox::Ok), Qt::LeftButton);
    });
    game.ClickCoin(5);
}

}  // namespace

void EndProgramTest::Ends_data() {
    QTest::addColumn<Ending>("ending");
    QTest::newRow("Play Again No") << Ending::PlayAgainNo;
    QTest::newRow("Game Quit") << Ending::QuitMenu;
    QTest::newRow("main window frame") << Ending::MainWindowFrame;
}

void EndProgramTest::Ends() {
    QFETCH(Ending, ending);
    GameWindow game;
    // A zero timer fires only once exec is running, so the ending meets a live loop.
    QTimer::singleShot(0, &game.window, [&game, ending] {
        switch (ending) {
            case Ending::PlayAgainNo:
                AnswerWithNo(game);
                break;
            case Ending::QuitMenu:
                game.window.findChild<QAction*>("mnuQuit")->trigger();
                break;
            case Ending::MainWindowFrame:
                game.window.close();
                break;
        }
    });
    QTimer watchdog;
    watchdog.setSingleShot(true);
    // If nothing ends the loop within five seconds, exit code 1 makes the comparison below fail
    // instead of hanging.
    connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    watchdog.start(5000);

    QCOMPARE(QApplication::exec(), 0);
    for (QWidget* window : QApplication::topLevelWidgets()) {
        QVERIFY2(!window->isVisible(), qPrintable(window->objectName()));
    }
}

QTEST_MAIN(EndProgramTest)
#include "EndProgramTest.moc"
