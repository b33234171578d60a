// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTextEdit>

#include "board/analysis/WeighingAnalysis.h"
#include "tests/desktop/GameWindow.h"

using namespace quindle;
using namespace quindle::testing;

// Plays a real game to a chosen point, opens What The Weighings Show from the Help menu and checks
// what it says, and in two tests that the game is left as it was. The window runs its own modal
// loop, so each test hands a handler to ReadAndCloseNext before the step that opens it. That
// handler fills a Seen from inside the loop and closes the window with Enter. The checks follow
// once the window has closed, mostly through ExpectShownAsTheBoardSays, which takes its expected
// lines from the board's own analysis.
class WeighingsWindowTest : public QObject {
    Q_OBJECT

  private slots:
    void OpensFromTheHelpMenuOpenedByMouse();
    void OpensFromTheHelpMenuByKeyboardAndClosesOnEnter();
    void ChangesNothingInTheGame();
    void TriesTheWeighingOnThePansAndChangesNothing();
    void AfterTheGameItTellsTheCoinAndFitsTheScreen();
};

namespace {

// What the window showed, read from inside its modal loop; Enter closes it.
struct Seen {
    QString Title;
    QStringList Lines;
    // These flags start false, so a window that never opens fails the checks instead of passing
    // unread.
    bool TextFocused = false;
    bool OwnedModally = false;
    bool FitsTheScreen = false;
    bool ScrollsOnlyWhenTheScreenIsFull = false;
    bool Closed = false;
};

// Must be called before the window is opened. The handler keeps references to game and seen, so
// both have to live until the window has been answered.
void ReadAndCloseNext(GameWindow& game, Seen& seen) {
    AnswerNextModal([&](QWidget* window) {
        auto* text = window->findChild<QTextEdit*>("txtWeighings");
        seen.Title = window->windowTitle();
        seen.Lines = text->toPlainText().split('\n');
        // focusWidget() gives the child holding the focus within this window, so the check doesn't
        // depend on the platform having made the window active.
        seen.TextFocused = window->focusWidget() == text;
        seen.OwnedModally = game.OwnsModally(window);
        // The available area leaves out task bars and docks, and frameGeometry() counts the
        // window's frame, so a title bar pushed off the screen would fail too.
        const QRect screen = window->screen()->availableGeometry();
        seen.FitsTheScreen = window->frameGeometry().height() <= screen.height() &&
                             window->frameGeometry().width() <= screen.width();
        // Lines must wrap, so there is no sideways scrolling at all. A vertical bar is allowed
        // only in a window taller than half the available height: with 800 available, a bar at 400
        // fails and one at 401 passes.
        seen.ScrollsOnlyWhenTheScreenIsFull =
            !text->horizontalScrollBar()->isVisible() &&
            (!text->verticalScrollBar()->isVisible() || window->height() > screen.height() / 2);
        // The key goes to the text, where the focus is, so Enter must close the window even from
        // there. It must do so before keyClick returns, as Closed is read at once.
        QTest::keyClick(text, Qt::Key_Return);
        seen.Closed = !window->isVisible();
    });
}

QStringList BoardLines(const GameWindow& game) {
    QStringList lines;
    for (const std::string& line : analysis::Lines(analysis::WhatTheWeighingsShow(game.Board()))) {
        lines << QString::fromStdString(line);
    }
    return lines;
}

// A failing check here returns from this helper only: the test is marked failed, but its caller
// goes on to its next line.
void ExpectShownAsTheBoardSays(const GameWindow& game, const Seen& seen) {
    QCOMPARE(seen.Title, QString("What The Weighings Show"));
    QCOMPARE(seen.Lines, BoardLines(game));
    QVERIFY(seen.TextFocused);
    QVERIFY(seen.OwnedModally);
    QVERIFY(seen.FitsTheScreen);
    QVERIFY(seen.ScrollsOnlyWhenTheScreenIsFull);
    QVERIFY(seen.Closed);
}

}  // namespace

void WeighingsWindowTest::OpensFromTheHelpMenuOpenedByMouse() {
    GameWindow game;
    game.Lay({1, 2, 3, 4}, {5, 6, 7, 8});
    game.Click("cmdWeigh");
    QMenuBar* bar = game.window.menuBar();
    auto* help = game.Find<QMenu>("frmHelp");
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(help->menuAction()).center());
    QUINDLE_TRY_VERIFY(help->isVisible());
    QAction* item = game.Find<QAction>("mnuWeighings");
    Seen seen;
    ReadAndCloseNext(game, seen);

    // The menu is opened by a click on the bar. Qt 6.8's offscreen platform delivers no
    // synthesized click to an item of an open menu, so what a click there does is done here:
    // the menu closes, then the item is triggered. The page's test clicks its item.
    QVERIFY(help->actions().contains(item) && item->isVisible() && item->isEnabled());
    help->hide();
    item->trigger();

    QUINDLE_TRY_VERIFY(seen.Closed);
    ExpectShownAsTheBoardSays(game, seen);
    QVERIFY(
        seen.Lines.contains("First Weighing: coins 1, 2, 3 and 4 against coins 5, 6, 7 and "
                            "8. The two sides balance."));
}

void WeighingsWindowTest::OpensFromTheHelpMenuByKeyboardAndClosesOnEnter() {
    GameWindow game;
    QTest::keyClick(&game.window, Qt::Key_H, Qt::AltModifier);
    QUINDLE_TRY_VERIFY(game.Find<QMenu>("frmHelp")->isVisible());
    Seen seen;
    // The handler has to be waiting before S is pressed, since that key opens the window.
    ReadAndCloseNext(game, seen);

    QTest::keyClick(game.Find<QMenu>("frmHelp"), Qt::Key_S);

    QUINDLE_TRY_VERIFY(seen.Closed);
    ExpectShownAsTheBoardSays(game, seen);
    // Twelve coins, each light or heavy, make 24 possibilities, and a weighing has three outcomes,
    // so the worst one can't leave fewer than 24 / 3 = 8.
    QCOMPARE(seen.Lines.last(), QString("No coins have been weighed yet. The best first weighing "
                                        "leaves at most 8 possibilities, whatever it shows."));
}

void WeighingsWindowTest::ChangesNothingInTheGame() {
    GameWindow game(3, false);
    game.Lay({1, 2, 3}, {4, 5, 6});
    game.Click("cmdWeigh");
    QUINDLE_TRY_COMPARE(game.Board().Game().Weighings, 1);
    // The scale is reset and coin 3 laid alone on the left, so the game holds both a finished
    // weighing and a half-laid one when the window opens.
    game.Click("cmdResetScale");
    game.Lay({3}, {});
    // Copies taken before the window opens, to be compared whole with the game afterwards.
    const GameState state = game.Board().Game();
    const BoardView view = game.Board().View();
    Seen seen;
    ReadAndCloseNext(game, seen);

    game.Find<QAction>("mnuWeighings")->trigger();

    // Without this, a window that never opened would leave the game unchanged and pass.
    QVERIFY(seen.Closed);
    QVERIFY(game.Board().Game() == state);
    QVERIFY(game.Board().View() == view);
    QVERIFY(game.Find("picCoin(3)")->isVisible());
}

// With a weighing on the level pans the window tells each of its outcomes before it is spent, and
// the game is as it was: the coins on their pans, Weigh Coins still shown.
void WeighingsWindowTest::TriesTheWeighingOnThePansAndChangesNothing() {
    // Coin 3 is light, so the right side would really go down, yet all three outcomes must be told
    // alike. Left heavier leaves 1 to 4 heavy or 5 to 8 light, right heavier the reverse, and a
    // balance leaves 9 to 12 either way: 8 each.
    GameWindow game(3, false);
    game.Lay({1, 2, 3, 4}, {5, 6, 7, 8});
    const GameState state = game.Board().Game();
    const BoardView view = game.Board().View();
    Seen seen;
    ReadAndCloseNext(game, seen);

    game.Find<QAction>("mnuWeighings")->trigger();

    QVERIFY(seen.Closed);
    const QStringList preview{
        "On the scale now: coins 1, 2, 3 and 4 against coins 5, 6, 7 and 8. Before you weigh, "
        "this is what each outcome would leave.",
        "If the left side is heavier, 8 of the 24 possibilities would be left, and a plan could "
        "still always find the odd coin.",
        "If the right side is heavier, 8 of the 24 possibilities would be left, and a plan could "
        "still always find the odd coin.",
        "If the two sides balance, 8 of the 24 possibilities would be left, and a plan could "
        "still always find the odd coin."};
    // The preview comes last: one line for the coins on the scale, then one for each outcome.
    QCOMPARE(seen.Lines.mid(seen.Lines.size() - 4), preview);
    QVERIFY(game.Board().Game() == state);
    QVERIFY(game.Board().View() == view);
    QVERIFY(game.Find("cmdWeigh")->isVisible());
}

// The longest account there is, at the end of a game with Play Again closed from its frame.
void WeighingsWindowTest::AfterTheGameItTellsTheCoinAndFitsTheScreen() {
    GameWindow game(12, true);
    game.PlayToGuessing();
    AnswerNextModal([&](QWidget* box) {
        // Set before OK is clicked, because Play Again opens as soon as the message box is
        // answered.
        AnswerNextModal([&](QWidget* dialog) { dialog->close(); });
        QTest::mouseClick(qobject_cast<QMessageBox*>(box)->button(QMessageBox::Ok), Qt::LeftButton);
    });
    game.ClickCoin(12);
    QVERIFY(!game.Find("cmdGuess")->isVisible());
    Seen seen;
    ReadAndCloseNext(game, seen);

    game.Find<QAction>("mnuWeighings")->trigger();

    // With this much text the size and scroll bar checks in Seen are put to their hardest test.
    ExpectShownAsTheBoardSays(game, seen);
    QVERIFY(
        seen.Lines.contains("You guessed coin 12. The odd coin was coin 12, and it was heavy."));
    QCOMPARE(seen.Lines.last(),
             QString("That would have proved that coin 12 is the odd coin, and that it is heavy."));
}

QTEST_MAIN(WeighingsWindowTest)
#include "WeighingsWindowTest.moc"
