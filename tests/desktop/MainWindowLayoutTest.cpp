// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include "board/view/Controls.h"
#include "desktop/PanBar.h"
#include "desktop/ResultsPanelView.h"
#include "desktop/Twips.h"
#include "tests/desktop/GameWindow.h"

using namespace quindle;
using namespace quindle::testing;

// Where every control of the main window stands, in twips as the game was laid out, and the
// logical pixels (15 twips each) it must have on screen; where Play Again's buttons stand, and
// how often the tilt timer ticks.
class MainWindowLayoutTest : public QObject {
    Q_OBJECT

  private slots:
    // Qt Test calls the slot named with _data first to fill a table, then runs the slot of the
    // same name without the suffix once for each row. The two names must stay in step, or the test
    // finds no rows to fetch.
    void ControlsStandAtTheirPlaces_data();
    void ControlsStandAtTheirPlaces();
    void CoinsDrawTheirOvalAndNumberInTheirBox_data();
    void CoinsDrawTheirOvalAndNumberInTheirBox();
    void StartsDealtAndLevelWithTheLowerButtonsAsLaidOut();
    void WindowStandsAtItsPlaceWithItsSizeAndCannotBeResized();
    void MenusComeHelpFirstWithTheirItems();
    void PlayAgainStandsWithItsButtonsAsLaidOut();
    void TheTiltTimerTicksEvery56MillisecondsWhileThePansMove();
};

// Each widget where the board's table of controls puts it; the board's own test holds the table
// to the places written out.
void MainWindowLayoutTest::ControlsStandAtTheirPlaces_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("pixels");
    // A control added to the board's table is tested here with no change to this loop.
    for (const controls::Control& control : controls::MainWindow()) {
        QTest::newRow(control.Name.c_str())
            << QString::fromStdString(control.Name) << twips::Rect(control.Place);
    }
}

void MainWindowLayoutTest::ControlsStandAtTheirPlaces() {
    QFETCH(QString, name);
    QFETCH(QRect, pixels);
    GameWindow game;
    // geometry() is relative to the widget's parent, so the table's places must be measured from
    // the parent too, not from the screen.
    QCOMPARE(game.Find(name)->geometry(), pixels);
}

void MainWindowLayoutTest::CoinsDrawTheirOvalAndNumberInTheirBox_data() {
    QTest::addColumn<int>("coin");
    QTest::addColumn<QRect>("ovalTwips");
    QTest::addColumn<QRect>("numberTwips");
    // QRect serves only as a carrier that test tables already understand: its four numbers are
    // still twips, and the test turns them into pixels.
    const auto rect = [](const layout::Rect& r) { return QRect(r.Left, r.Top, r.Width, r.Height); };
    for (CoinIndex coin = FirstCoin; coin <= LastCoin; ++coin) {
        QTest::addRow("coin %d", coin)
            << int{coin} << rect(layout::CoinOval(coin)) << rect(layout::CoinNumber(coin));
    }
}

// The yellow of the oval fills its place, and the grey of the number stands inside its own.
void MainWindowLayoutTest::CoinsDrawTheirOvalAndNumberInTheirBox() {
    QFETCH(int, coin);
    QFETCH(QRect, ovalTwips);
    QFETCH(QRect, numberTwips);
    GameWindow game;
    // Back to the layout's own rectangle and then to pixels: a width of 150 twips becomes 10.
    const auto pixels = [](const QRect& r) {
        return twips::Rect({r.x(), r.y(), r.width(), r.height()});
    };
    const QRect oval = pixels(ovalTwips);
    const QRect number = pixels(numberTwips);
    // The picture starts at the coin box's own top left corner, so the oval and the number are
    // measured from there as well.
    const QImage image = game.Find(QStringLiteral("picCoin(%1)").arg(coin))->grab().toImage();
    QRect yellow;
    QRect ink;
    for (int y = 0; y < image.height(); ++y) {
        // A row with no yellow stays a null rectangle, whose left is 0 and right is -1: it adds
        // nothing to the union, and the search for ink, starting at 1, does not run.
        QRect row;
        for (int x = 0; x < image.width(); ++x) {
            // The mask drops the alpha byte, and only pure yellow counts; a pixel blended with
            // another colour is left out.
            if ((image.pixel(x, y) & 0xFFFFFF) == 0xFFFF00) {
                row |= QRect(x, y, 1, 1);
            }
        }
        yellow |= row;
        // Between the row's first and last yellow only the number's grey and white carry blue.
        for (int x = row.left() + 1; x < row.right(); ++x) {
            // Pure yellow has a blue of 0, so a pixel must carry at least 64 of 255 to count as
            // the number's; fainter blends are passed over.
            if (qBlue(image.pixel(x, y)) >= 0x40) {
                ink |= QRect(x, y, 1, 1);
            }
        }
    }
    // contains() is false for a null rectangle, so a coin with no yellow at all fails here too.
    QVERIFY2(oval.contains(yellow), qPrintable(QStringLiteral("yellow at %1,%2 %3x%4")
                                                   .arg(yellow.x())
                                                   .arg(yellow.y())
                                                   .arg(yellow.width())
                                                   .arg(yellow.height())));
    // Lying inside the place is not enough, as a single yellow dot would do that. Four pixels may
    // be lost in each direction: an oval 30 pixels wide must show at least 26 of yellow.
    QVERIFY(yellow.width() >= oval.width() - 4 && yellow.height() >= oval.height() - 4);
    QVERIFY2(!ink.isEmpty() && number.contains(ink),
             qPrintable(QStringLiteral("number at %1,%2 %3x%4")
                            .arg(ink.x())
                            .arg(ink.y())
                            .arg(ink.width())
                            .arg(ink.height())));
}

void MainWindowLayoutTest::StartsDealtAndLevelWithTheLowerButtonsAsLaidOut() {
    GameWindow game;
    QCOMPARE(game.Find<QLabel>("lblDirections")->text(), QString());
    QCOMPARE(game.Find<QPushButton>("cmdLeft")->text(), QString("Left"));
    QCOMPARE(game.Find<QPushButton>("cmdRight")->text(), QString("Right"));
    QCOMPARE(game.Find<QPushButton>("cmdOff")->text(), QString("Off"));
    // text() keeps the ampersand that marks the mnemonic, so these comparisons hold the Alt key of
    // each button as well as its words.
    QCOMPARE(game.Find<QPushButton>("cmdReset")->text(), QString("&All Off Scale"));
    QCOMPARE(game.Find<QPushButton>("cmdWeigh")->text(), QString("&Weigh Coins"));
    QCOMPARE(game.Find<QPushButton>("cmdResetScale")->text(), QString("Reset &Scale"));
    QCOMPARE(game.Find<QPushButton>("cmdGuess")->text(), QString("&GUESS"));
    QVERIFY(game.Find<QPushButton>("cmdGuess")->font().bold());
    QVERIFY(game.Find<QLabel>("lblDirections")->font().bold());
    // isVisible() is also false while a parent is hidden. This button being visible proves the
    // window is up, so the two checks below speak of their own buttons.
    QVERIFY(game.Find("cmdWeigh")->isVisible());
    QVERIFY(!game.Find("cmdResetScale")->isVisible());
    QVERIFY(!game.Find("cmdGuess")->isVisible());
    QCOMPARE(game.Find<QLabel>("lblColors")->text(),
             QString("Use these buttons to color individual coins."));
    QCOMPARE(game.Find<QLabel>("lblSecond")->text(), QString("Second Weighing"));
    for (int p = 0; p < 3; ++p) {
        auto* panel = game.Find<ResultsPanelView>(QStringLiteral("picResults(%1)").arg(p));
        QVERIFY(panel->Shown().Lines().empty());
        QCOMPARE(panel->Shown().Background, Colour::ButtonFace);
        // A bit is tested rather than the whole policy, so a panel that also takes focus by a
        // click passes.
        QVERIFY(panel->focusPolicy() & Qt::TabFocus);
    }
    QCOMPARE(game.Find<CoinBox>("picCoin(3)")->Fill(), Colour::Yellow);
}

void MainWindowLayoutTest::WindowStandsAtItsPlaceWithItsSizeAndCannotBeResized() {
    GameWindow game;
    QCOMPARE(game.window.windowTitle(), QString("Quindle"));
    QCOMPARE(game.window.windowIcon().availableSizes().size(), 4);
    QCOMPARE(game.window.frameGeometry(), QRect(13, 13, 526, 365));
    // Equal smallest and largest sizes are what keep the player from resizing the window.
    QCOMPARE(game.window.minimumSize(), game.window.maximumSize());
    const Qt::WindowFlags flags = game.window.windowFlags();
    QVERIFY(flags & Qt::WindowMinimizeButtonHint);
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QWidget* client = game.window.centralWidget();
    // The frame's outer size is held exactly, the client area only from below: at most 526 - 505 =
    // 21 pixels across and 365 - 305 = 60 down may go to the borders, title and menu bar.
    QVERIFY(client->width() >= 505);
    QVERIFY(client->height() >= 305);
}

void MainWindowLayoutTest::MenusComeHelpFirstWithTheirItems() {
    GameWindow game;
    const QList<QAction*> menus = game.window.menuBar()->actions();
    // A failed comparison returns from the test, so the indexing below never runs past the list.
    QCOMPARE(menus.size(), 2);
    QCOMPARE(menus[0]->text(), QString("&Help"));
    QCOMPARE(menus[1]->text(), QString("Ga&me"));
    QStringList help;
    for (QAction* item : menus[0]->menu()->actions()) {
        help << (item->isSeparator() ? "-" : item->text());
    }
    QCOMPARE(help, QStringList({"&What Is Quindle?", "&How to play", "&About Quindle", "-",
                                "What The Weighings &Show"}));
    QStringList gameItems;
    for (QAction* item : menus[1]->menu()->actions()) {
        gameItems << item->text();
    }
    QCOMPARE(gameItems,
             QStringList({"&New Game", "Mark &Colors", "&Proof Mode", "&Records", "&Quit"}));
}

// In logical pixels: Play Again's client area, and its buttons within it.
void MainWindowLayoutTest::PlayAgainStandsWithItsButtonsAsLaidOut() {
    GameWindow game;
    game.PlayToGuessing();
    QSize size;
    QRect yes;
    QRect no;
    // The answers must be waiting before the coin is clicked, because each modal window runs its
    // own event loop inside that click. The outer one takes the message box and sets up the inner
    // one before pressing OK, so that it is already polling when Play Again opens.
    AnswerNextModal([&](QWidget* box) {
        AnswerNextModal([&](QWidget* dialog) {
            size = dialog->size();
            yes = dialog->findChild<QPushButton*>("cmdYes")->geometry();
            no = dialog->findChild<QPushButton*>("cmdNo")->geometry();
            // Pressed last, since the places must be read while the dialog is still open.
            QTest::mouseClick(dialog->findChild<QPushButton*>("cmdYes"), Qt::LeftButton);
        });
        QTest::mouseClick(qobject_cast<QMessageBox*>(box)->button(QMessageBox::Ok), Qt::LeftButton);
    });
    game.ClickCoin(5);
    // Had Play Again not been measured, the size would still be the invalid -1 x -1 and fail here.
    QCOMPARE(size, QSize(198, 63));
    QCOMPARE(yes, QRect(8, 16, 81, 33));
    QCOMPARE(no, QRect(104, 16, 81, 33));
}

// The pans move a step every 56 ms, by a precise timer that runs only while they move.
void MainWindowLayoutTest::TheTiltTimerTicksEvery56MillisecondsWhileThePansMove() {
    GameWindow game(1, true);
    auto* tmr1 = game.window.findChild<QTimer*>("tmr1");
    QVERIFY(tmr1 != nullptr);
    QCOMPARE(tmr1->interval(), 56);
    // Qt's default coarse timer may stray by 5 percent, nearly 3 ms in 56.
    QCOMPARE(tmr1->timerType(), Qt::PreciseTimer);
    QVERIFY(!tmr1->isActive());
    game.Lay({1}, {3});
    game.Click("cmdWeigh");
    // Checked straight after the click, with no wait between, so the weighing must start the timer
    // within the click itself.
    QVERIFY(tmr1->isActive());
}

QTEST_MAIN(MainWindowLayoutTest)
#include "MainWindowLayoutTest.moc"
