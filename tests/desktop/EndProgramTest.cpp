// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

#include "tests/desktop/GameWindow.h"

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

enum class Ending { PlayAgainNo, PlayAgainNoByKeys, QuitMenu, MainWindowFrame };

}  // namespace

Q_DECLARE_METATYPE(Ending)

namespace {

// No by the mouse, or by the keyboard: Tab from Yes to No, then Enter.
void AnswerWithNo(GameWindow& game, bool byKeys) {
    for (int weighing = 0; weighing < 3; ++weighing) {
        QTest::keyClick(&game.window, Qt::Key_F7, Qt::ControlModifier);
        game.PressMnemonic(Qt::Key_W, "cmdWeigh");
    }
    AnswerNextModal([byKeys](QWidget* box) {
        AnswerNextModal([byKeys](QWidget* dialog) {
            if (byKeys) {
                // A player's keys reach the dialog once it is the active window: under load that
                // can come a moment after it is shown.
                QVERIFY(WaitUntilActive(dialog));
                QTest::keyClick(dialog, Qt::Key_Tab);
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            } else {
                QTest::mouseClick(dialog->findChild<QPushButton*>("cmdNo"), Qt::LeftButton);
            }
        });
        QTest::mouseClick(qobject_cast<QMessageBox*>(box)->button(QMessageBox::Ok), Qt::LeftButton);
    });
    game.ClickCoin(5);
}

}  // namespace

void EndProgramTest::Ends_data() {
    QTest::addColumn<Ending>("ending");
    QTest::newRow("Play Again No") << Ending::PlayAgainNo;
    QTest::newRow("Play Again No by Tab and Enter") << Ending::PlayAgainNoByKeys;
    QTest::newRow("Game Quit") << Ending::QuitMenu;
    QTest::newRow("main window frame") << Ending::MainWindowFrame;
}

void EndProgramTest::Ends() {
    QFETCH(Ending, ending);
    GameWindow game;
    QTimer::singleShot(0, &game.window, [&game, ending] {
        switch (ending) {
            case Ending::PlayAgainNo:
            case Ending::PlayAgainNoByKeys:
                AnswerWithNo(game, ending == Ending::PlayAgainNoByKeys);
                break;
            case Ending::QuitMenu:
                game.window.findChild<QAction*>("mnuQuit")->trigger();
                break;
            case Ending::MainWindowFrame:
                game.window.close();
                break;
        }
    });
    // Three tilts come first, which a loaded machine under the sanitizers slows many times over.
    QTimer watchdog;
    watchdog.setSingleShot(true);
    connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    watchdog.start(PatienceMs);

    QVERIFY2(
        QApplication::exec() == 0,
        qPrintable(QStringLiteral("the program had not ended after %1 s").arg(PatienceMs / 1000)));
    for (QWidget* window : QApplication::topLevelWidgets()) {
        QVERIFY2(!window->isVisible(), qPrintable(window->objectName()));
    }
}

QTEST_MAIN(EndProgramTest)
#include "EndProgramTest.moc"
