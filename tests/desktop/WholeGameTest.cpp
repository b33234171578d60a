// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "board/view/SpokenWords.h"
#include "desktop/PanBar.h"
#include "desktop/ResultsPanelView.h"
#include "desktop/Twips.h"
#include "tests/desktop/GameWindow.h"

using namespace quindle;
using namespace quindle::testing;

// Whole games through the real widgets: mouse clicks, mnemonics and shortcuts, the real tilt
// timer, and the real modal message boxes and Play Again dialog answered from inside their loops.
class WholeGameTest : public QObject {
    Q_OBJECT

  private slots:
    void PlaysThreeWeighingsAGuessAndPlayAgainYes();
    void ASeventhCoinIsRefusedInARealMessageBox();
    void PlayAgainClosedFromItsFrameLeavesTheGameGuessing();
    // Qt Test runs the function ending in _data first, then the test of the same name once for
    // each row it added.
    void PlayAgainAnswersEnterAndEscape_data();
    void PlayAgainAnswersEnterAndEscape();
    void DemonstrationShortcutsLayOutTheirCoins();
    void TheClientAreaHoldsEveryControlWhateverTheFrame();
};

namespace {

// p counts the panels from 0, so the first weighing is panel 0. This shows only that panel and
// board agree; a mistake made by the board itself would pass.
void CheckPanelShowsBoard(GameWindow& game, int p) {
    auto* panel = game.Find<ResultsPanelView>(QStringLiteral("picResults(%1)").arg(p));
    QCOMPARE(panel->Shown().Background, game.Board().View().Results(p).Background);
    QVERIFY(panel->Shown().Lines() == game.Board().View().Results(p).Lines());
    // A screen reader hears the board's own words, as in the page.
    QCOMPARE(panel->accessibleDescription().toStdString(),
             spoken::PanelDescription(game.Board().View().Results(p)));
}

}  // namespace

// One game with coin 3 heavy, each step starting from where the last one left the window, so the
// order of the steps matters.
void WholeGameTest::PlaysThreeWeighingsAGuessAndPlayAgainYes() {
    GameWindow game(3, true);
    auto* directions = game.Find<QLabel>("lblDirections");

    game.Lay({1, 2, 3, 4}, {5, 6, 7, 8});
    QCOMPARE(directions->text(),
             QString("Click on a coin to place it on the right side of the scale"));
    QCOMPARE(game.Find<QPushButton>("cmdRight")->text(), QString("RIGHT"));
    QVERIFY(game.Find<QPushButton>("cmdRight")->font().bold());
    // Coins stack upwards from 3900 in steps of 300, so the fourth on a pan lies at 3900 - 3 * 300
    // = 3000.
    QCOMPARE(game.Find("picCoin(4)")->pos(), twips::Point(838, 3000));

    game.PressMnemonic(Qt::Key_W, "cmdWeigh");
    // The pans tilt on a real timer, so the test waits for Reset Scale to show before it reads any
    // position.
    QUINDLE_TRY_VERIFY(game.Find("cmdResetScale")->isVisible());
    QVERIFY(!game.Find("cmdWeigh")->isVisible());
    // Level pans stand at 4200. The side with heavy coin 3 sinks by 100 to 4300 and the other
    // rises to 4100, and the coins move with their pans: coin 1 from 3900 to 4000, coin 5 from
    // 3900 to 3800.
    QCOMPARE(game.Find("picBaseLeft")->pos(), twips::Point(600, 4300));
    QCOMPARE(game.Find("picBaseRight")->pos(), twips::Point(3000, 4100));
    QCOMPARE(game.Find("picCoin(1)")->pos(), twips::Point(838, 4000));
    QCOMPARE(game.Find("picCoin(5)")->pos(), twips::Point(3238, 3800));
    // A coin off the scale stays at its home. Homes run four to a row, 720 apart across and 360
    // down, so coin 12 is at 960 + 3 * 720 = 3120 and 480 + 2 * 360 = 1200.
    QCOMPARE(game.Find("picCoin(12)")->pos(), twips::Point(3120, 1200));
    CheckPanelShowsBoard(game, 0);
    // Names the colour itself, as the check above would pass on any colour the board and panel
    // shared.
    QCOMPARE(game.Find<ResultsPanelView>("picResults(0)")->Shown().Background, Colour::Cyan);

    game.PressMnemonic(Qt::Key_S, "cmdResetScale");
    // This button levels the pans but leaves the coins on them: coin 1 is back at 3900, not at its
    // home.
    QCOMPARE(game.Find("picBaseLeft")->pos(), twips::Point(600, 4200));
    QCOMPARE(game.Find("picCoin(1)")->pos(), twips::Point(838, 3900));
    QVERIFY(game.Find("cmdWeigh")->isVisible());

    // The first weighing's coins are still on the pans, and the shortcut has to rearrange them
    // itself.
    QTest::keyClick(&game.window, Qt::Key_F6, Qt::ControlModifier);
    game.PressMnemonic(Qt::Key_W, "cmdWeigh");
    QUINDLE_TRY_VERIFY(game.Find("cmdResetScale")->isVisible());
    // The left pan is now the higher one, so this time the right side was heavier.
    QCOMPARE(game.Find("picBaseLeft")->pos(), twips::Point(600, 4100));
    CheckPanelShowsBoard(game, 1);

    // Unlike cmdResetScale, this sends the coins home as well as levelling the pans. The weighings
    // already made still count, as the next one is the third and brings on the guess.
    game.PressMnemonic(Qt::Key_A, "cmdReset");
    QCOMPARE(game.Find("picCoin(3)")->pos(), twips::Point(2400, 480));
    QCOMPARE(game.Find("picBaseLeft")->pos(), twips::Point(600, 4200));

    game.Lay({3}, {4});
    game.Click("cmdWeigh");
    QUINDLE_TRY_VERIFY(game.Find("cmdGuess")->isVisible());
    QVERIFY(!game.Find("cmdWeigh")->isVisible());
    QVERIFY(!game.Find("cmdResetScale")->isVisible());
    QCOMPARE(directions->text(), QString("Click on the coin you think is the odd one"));
    CheckPanelShowsBoard(game, 2);

    // Filled inside the handlers and checked after the click returns: a failing QCOMPARE in a
    // handler would leave only the lambda, with its box still open.
    SeenMessage seen;
    bool messageOwned = false;
    bool askedToPlayAgain = false;
    AnswerNextModal([&](QWidget* box) {
        seen = {box->windowTitle(), qobject_cast<QMessageBox*>(box)->text()};
        messageOwned = game.OwnsModally(box);
        AnswerNextModal([&](QWidget* dialog) {
            // Read while the dialog is open, so it also shows that Guess is hidden before the
            // player has answered.
            askedToPlayAgain = dialog->objectName() == "frmPlayAgain" &&
                               dialog->windowTitle() == "Play Again?" && game.OwnsModally(dialog) &&
                               dialog->windowIcon().availableSizes().size() == 4 &&
                               !game.Find("cmdGuess")->isVisible();
            // Coin 8, light, is dealt before Yes starts the next game. The weight of 0 checked
            // below shows that the new game took it.
            game.source.Deal(8, false);
            QTest::mouseClick(dialog->findChild<QPushButton*>("cmdYes"), Qt::LeftButton);
        });
        QTest::mouseClick(qobject_cast<QMessageBox*>(box)->button(QMessageBox::Ok), Qt::LeftButton);
    });
    game.ClickCoin(3);

    QCOMPARE(seen.Title, QString("Coin 3"));
    QCOMPARE(seen.Text, QString("Congratulations, you found the odd coin!"));
    QVERIFY(messageOwned);
    QVERIFY(askedToPlayAgain);
    QCOMPARE(game.Board().Game().Weight(8), 0);
    QVERIFY(game.Find("cmdWeigh")->isVisible());
    QVERIFY(!game.Find("cmdGuess")->isVisible());
    QCOMPARE(directions->text(), QString());
    for (int p = 0; p < 3; ++p) {
        QVERIFY(game.Find<ResultsPanelView>(QStringLiteral("picResults(%1)").arg(p))
                    ->Shown()
                    .Lines()
                    .empty());
    }
    QCOMPARE(game.Find("picCoin(3)")->pos(), twips::Point(2400, 480));
}

void WholeGameTest::ASeventhCoinIsRefusedInARealMessageBox() {
    GameWindow game;
    game.Click("cmdLeft");
    // One click on Left serves all six coins; the side stays chosen until it is changed.
    for (CoinIndex i = 1; i <= 6; ++i) {
        game.ClickCoin(i);
    }
    SeenMessage seen;
    AcceptNextMessage(seen);
    game.ClickCoin(7);
    QCOMPARE(seen.Title, QString("Sorry"));
    QCOMPARE(seen.Text, QString("No more than 6 on a side please"));
    // The refused coin stays at its home, and the sixth keeps its place at the top of the stack,
    // 3900 - 5 * 300 = 2400.
    QCOMPARE(game.Find("picCoin(7)")->pos(), twips::Point(2400, 840));
    QCOMPARE(game.Find("picCoin(6)")->pos(), twips::Point(838, 2400));
}

void WholeGameTest::PlayAgainClosedFromItsFrameLeavesTheGameGuessing() {
    GameWindow game(12, true);
    game.PlayToGuessing();
    // Two guesses in one game, a wrong one and then the right one. The second can be made only if
    // closing Play Again left the game still taking guesses.
    for (const char* expectedTitle : {"Better luck next time.", "Coin 12"}) {
        SeenMessage seen;
        bool closed = false;
        AnswerNextModal([&](QWidget* box) {
            seen = {box->windowTitle(), qobject_cast<QMessageBox*>(box)->text()};
            // close() returns true only if the dialog accepted being closed.
            AnswerNextModal([&](QWidget* dialog) { closed = dialog->close(); });
            QTest::mouseClick(qobject_cast<QMessageBox*>(box)->button(QMessageBox::Ok),
                              Qt::LeftButton);
        });
        game.ClickCoin(std::string(expectedTitle) == "Coin 12" ? 12 : 1);
        QCOMPARE(seen.Title, QString(expectedTitle));
        QVERIFY(closed);
        QVERIFY(game.window.isVisible());
        QVERIFY(!game.Find("cmdGuess")->isVisible());
        QVERIFY(!game.Find("cmdWeigh")->isVisible());
    }
}

void WholeGameTest::PlayAgainAnswersEnterAndEscape_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("newGame");
    QTest::newRow("Enter answers Yes") << int(Qt::Key_Return) << true;
    // Escape must start no new game, so the old one keeps its three weighings and Weigh stays
    // hidden.
    QTest::newRow("Escape closes as the frame does") << int(Qt::Key_Escape) << false;
}

void WholeGameTest::PlayAgainAnswersEnterAndEscape() {
    QFETCH(int, key);
    QFETCH(bool, newGame);
    GameWindow game(12, true);
    game.PlayToGuessing();
    bool dialogShown = false;
    AnswerNextModal([&](QWidget* box) {
        AnswerNextModal([&](QWidget* dialog) {
            dialogShown = dialog->objectName() == "frmPlayAgain";
            // The key goes to the dialog and not to a button, so it is the dialog that must turn
            // Enter into Yes.
            QTest::keyClick(dialog, Qt::Key(key));
        });
        QTest::keyClick(box, Qt::Key_Return);
    });
    game.ClickCoin(12);
    QVERIFY(dialogShown);
    // Waits until no modal window is left, so that the checks below read the game after the answer
    // has been dealt with.
    QUINDLE_TRY_VERIFY(QApplication::activeModalWidget() == nullptr);
    QCOMPARE(game.Find("cmdWeigh")->isVisible(), newGame);
    QCOMPARE(game.Board().Game().Weighings, newGame ? 0 : 3);
    QVERIFY(!game.Find("cmdGuess")->isVisible());
}

// Each shortcut is pressed on top of the last one's layout with no reset between, so coins it
// doesn't use must go home: coin 4 after Ctrl+F6, coin 1 after Ctrl+F7.
void WholeGameTest::DemonstrationShortcutsLayOutTheirCoins() {
    GameWindow game;
    QTest::keyClick(&game.window, Qt::Key_F5, Qt::ControlModifier);
    QCOMPARE(game.Find("picCoin(4)")->pos(), twips::Point(838, 3000));
    QCOMPARE(game.Find("picCoin(8)")->pos(), twips::Point(3238, 3000));
    QTest::keyClick(&game.window, Qt::Key_F6, Qt::ControlModifier);
    QCOMPARE(game.Find("picCoin(9)")->pos(), twips::Point(840, 3000));
    QCOMPARE(game.Find("picCoin(11)")->pos(), twips::Point(3238, 3000));
    QCOMPARE(game.Find("picCoin(4)")->pos(), twips::Point(3120, 480));
    QTest::keyClick(&game.window, Qt::Key_F7, Qt::ControlModifier);
    QCOMPARE(game.Find("picCoin(9)")->pos(), twips::Point(840, 3900));
    QCOMPARE(game.Find("picCoin(10)")->pos(), twips::Point(3238, 3900));
    QCOMPARE(game.Find("picCoin(1)")->pos(), twips::Point(960, 480));
}

// Decorations differ: X11 frames the window, a Wayland window draws its own frame. The
// client area never shrinks below the layout, and the window cannot be resized.
void WholeGameTest::TheClientAreaHoldsEveryControlWhateverTheFrame() {
    GameWindow game;
    QWidget* client = game.window.centralWidget();
    const QSize needs = twips::Size(7575, 4575);
    QVERIFY(client->width() >= needs.width());
    QVERIFY(client->height() >= needs.height());
    // childrenRect() leaves out hidden children, so this covers the controls shown at the start of
    // a game.
    QVERIFY(client->rect().contains(client->childrenRect()));
    // Equal minimum and maximum sizes are what keep the window from being resized.
    QCOMPARE(game.window.minimumSize(), game.window.maximumSize());
}

QTEST_MAIN(WholeGameTest)
#include "WholeGameTest.moc"
