// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#include <QAccessible>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "desktop/ResultsPanelView.h"
#include "tests/desktop/GameWindow.h"

using namespace quindle;
using namespace quindle::testing;

// The whole game without a mouse, and what a screen reader is told about it.
class KeyboardAndAccessibilityTest : public QObject {
    Q_OBJECT

  private slots:
    void TabFollowsReadingOrder();
    void ArrowKeysMoveAmongCoins();
    void FocusMarksACoinWithoutMovingItAndTheMouseGivesNone();
    // Qt Test calls the slot with the _data suffix first, then runs the slot of the same name
    // without it once for each row that was added.
    void EnterAndSpaceClickTheFocusedCoin_data();
    void EnterAndSpaceClickTheFocusedCoin();
    void OnlyALeftButtonReleasedOnTheCoinClicksIt();
    void AWholeGameIsPlayedWithTheKeyboardAlone();
    void ControlsTellAScreenReaderWhatTheyAre();
};

namespace {

// With nothing focused this gives an empty string, so a comparison with a control's name fails as
// an ordinary mismatch instead of dereferencing a null pointer.
QString Focused() {
    return QApplication::focusWidget() != nullptr ? QApplication::focusWidget()->objectName()
                                                  : QString();
}

// The target is looked up afresh on each call, so a press goes to wherever the one before it left
// the focus.
void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
}

// Tabs forward until the named control has focus, as a keyboard player would.
void TabTo(const QString& name) {
    // One circuit of the tab order has 36 stops, as TabFollowsReadingOrder lists them, so 60
    // presses are enough to reach a stop from anywhere on it. The limit ends the loop when the
    // name never takes focus, and the comparison below then reports it. A control that already has
    // focus costs no press.
    for (int presses = 0; presses < 60 && Focused() != name; ++presses) {
        Press(Qt::Key_Tab);
    }
    QCOMPARE(Focused(), name);
}

QString AccessibleText(QWidget* widget, QAccessible::Text text) {
    return QAccessible::queryAccessibleInterface(widget)->text(text);
}

}  // namespace

void KeyboardAndAccessibilityTest::TabFollowsReadingOrder() {
    GameWindow game;
    // The tab order is a circle, so the walk needs a fixed starting point for its positions to
    // match the list.
    game.Find("picCoin(1)")->setFocus(Qt::TabFocusReason);
    QStringList expected;
    for (int i = 1; i <= 12; ++i) {
        expected << QStringLiteral("picCoin(%1)").arg(i);
    }
    // The names are compared by position, so a control that joins or leaves the tab order has to
    // change this list at the same place.
    expected << "cmdLeftRed"
             << "cmdLeftYellow"
             << "cmdLeftGreen"
             << "cmdLeftBlue"
             << "cmdOffRed"
             << "cmdOffYellow"
             << "cmdOffGreen"
             << "cmdOffBlue"
             << "cmdRightRed"
             << "cmdRightYellow"
             << "cmdRightGreen"
             << "cmdRightBlue"
             << "cmdLeft"
             << "cmdOff"
             << "cmdRight"
             << "cmdReset"
             << "cmdWeigh"
             << "cmdRed"
             << "cmdYellow"
             << "cmdGreen"
             << "cmdBlue"
             << "picResults(0)"
             << "picResults(1)"
             << "picResults(2)";
    // The starting coin is entered before any press, so 36 presses give 37 names: the first 36
    // must equal the list, and the 37th shows that Tab wraps from the last record to coin 1.
    QStringList visited{Focused()};
    for (qsizetype press = 0; press < expected.size(); ++press) {
        Press(Qt::Key_Tab);
        visited << Focused();
    }
    QCOMPARE(visited.mid(0, expected.size()), expected);
    QCOMPARE(visited.last(), QString("picCoin(1)"));

    Press(Qt::Key_Backtab);
    QCOMPARE(Focused(), QString("picResults(2)"));
}

// The expected landings treat the coins as rows of four. Up and Down change the number by 4 and
// stay put where that would leave 1 to 12, so 12 goes up to 8 but not down. Left and Right change
// it by 1: Right runs on across a row's end, from 8 to 9, and Left wraps from 1 to 12.
void KeyboardAndAccessibilityTest::ArrowKeysMoveAmongCoins() {
    GameWindow game;
    game.Find("picCoin(1)")->setFocus(Qt::TabFocusReason);
    const struct {
        Qt::Key Key;
        const char* Lands;
    } steps[] = {
        {Qt::Key_Right, "picCoin(2)"}, {Qt::Key_Left, "picCoin(1)"}, {Qt::Key_Left, "picCoin(12)"},
        {Qt::Key_Down, "picCoin(12)"}, {Qt::Key_Up, "picCoin(8)"},   {Qt::Key_Right, "picCoin(9)"},
        {Qt::Key_Up, "picCoin(5)"},    {Qt::Key_Up, "picCoin(1)"},   {Qt::Key_Up, "picCoin(1)"},
        {Qt::Key_Down, "picCoin(5)"},  {Qt::Key_Down, "picCoin(9)"}, {Qt::Key_Right, "picCoin(10)"},
        {Qt::Key_Up, "picCoin(6)"},
    };
    // Each step starts from the coin where the step before it landed, so the order of the table
    // matters.
    for (const auto& step : steps) {
        Press(step.Key);
        QCOMPARE(Focused(), QString(step.Lands));
    }
}

void KeyboardAndAccessibilityTest::FocusMarksACoinWithoutMovingItAndTheMouseGivesNone() {
    GameWindow game;
    QWidget* coin = game.Find("picCoin(6)");
    const QRect before = coin->geometry();
    // This picture is the reference for both halves of the test, so it has to be taken before the
    // coin is given focus.
    const QImage unfocused = coin->grab().toImage();
    coin->setFocus(Qt::TabFocusReason);
    QCOMPARE(coin->geometry(), before);
    QVERIFY(coin->grab().toImage() != unfocused);

    // The coin still has focus from the first half. Unless it moves elsewhere first, the check
    // after the click could not tell focus given by the mouse from focus left over.
    game.Find("picResults(1)")->setFocus();
    game.ClickCoin(6);
    QVERIFY(!coin->hasFocus());
    QCOMPARE(coin->grab().toImage(), unfocused);
}

void KeyboardAndAccessibilityTest::EnterAndSpaceClickTheFocusedCoin_data() {
    QTest::addColumn<Qt::Key>("key");
    QTest::newRow("Enter") << Qt::Key_Return;
    // Qt gives the main Enter key and the one on the keypad different key codes, so each needs its
    // own row.
    QTest::newRow("Enter on the keypad") << Qt::Key_Enter;
    QTest::newRow("Space") << Qt::Key_Space;
}

void KeyboardAndAccessibilityTest::EnterAndSpaceClickTheFocusedCoin() {
    QFETCH(Qt::Key, key);
    GameWindow game;
    // With cmdLeft chosen, a click on a coin puts it on the left pan, so the coin's side shows
    // whether the key acted as a click.
    game.Click("cmdLeft");
    game.Find("picCoin(7)")->setFocus(Qt::TabFocusReason);
    Press(key);
    QCOMPARE(game.Board().Game().Side(7), CoinSide::Left);
}

// A right-button click, or a press that the player drags off the coin before letting go, leaves
// the coin where it is.
void KeyboardAndAccessibilityTest::OnlyALeftButtonReleasedOnTheCoinClicksIt() {
    GameWindow game;
    game.Click("cmdLeft");
    QWidget* coin = game.Find("picCoin(7)");
    QTest::mouseClick(coin, Qt::RightButton);
    QCOMPARE(game.Board().Game().Side(7), CoinSide::Off);
    QTest::mousePress(coin, Qt::LeftButton, {}, coin->rect().center());
    // Positions are relative to the coin, and bottomRight() is its last pixel inside, so 20 more
    // each way lets go outside it.
    QTest::mouseRelease(coin, Qt::LeftButton, {}, coin->rect().bottomRight() + QPoint(20, 20));
    QCOMPARE(game.Board().Game().Side(7), CoinSide::Off);
    // A plain click comes last to prove that cmdLeft was in force all along, and that the coin
    // stayed off because of how it was pressed.
    QTest::mouseClick(coin, Qt::LeftButton);
    QCOMPARE(game.Board().Game().Side(7), CoinSide::Left);
}

void KeyboardAndAccessibilityTest::AWholeGameIsPlayedWithTheKeyboardAlone() {
    // Coin 7 is the odd one and is light: it lies on the right in the first weighing, which finds
    // the left side heavier.
    GameWindow game(7, false);
    // Lays out each side by choosing its button, tabbing to its first coin and walking right to
    // the others. Each list must be non-empty and ascending, since the first coin is read
    // unchecked and the walk never goes left; a smaller number later in a list would press Space
    // on the wrong coin.
    const auto layOut = [](std::initializer_list<int> left, std::initializer_list<int> right) {
        for (const auto& [side, coins] :
             {std::pair{"cmdLeft", left}, std::pair{"cmdRight", right}}) {
            TabTo(side);
            Press(Qt::Key_Space);
            TabTo(QStringLiteral("picCoin(%1)").arg(*coins.begin()));
            // This follows the focus by number, as Right moves from one coin to the next: for 5,
            // 6, 7, 8 it takes one Right before each coin but the first.
            int at = *coins.begin();
            for (int coin : coins) {
                while (at < coin) {
                    Press(Qt::Key_Right);
                    ++at;
                }
                Press(Qt::Key_Space);
            }
        }
    };

    layOut({1, 2, 3, 4}, {5, 6, 7, 8});
    game.PressMnemonic(Qt::Key_W, "cmdWeigh");
    QUINDLE_TRY_VERIFY(game.Find("cmdResetScale")->isVisible());
    QVERIFY(game.Board().View().Results(0).LineText(3) == "the left side is heavier");
    game.PressMnemonic(Qt::Key_S, "cmdResetScale");
    game.PressMnemonic(Qt::Key_A, "cmdReset");

    // The left side was heavier, so either one of 1 to 4 is heavy or one of 5 to 8 is light.
    // Setting 5 and 6 against 7 and 8 finds the left heavier again, which leaves 7 or 8 as the
    // light one.
    layOut({5, 6}, {7, 8});
    TabTo("cmdWeigh");
    Press(Qt::Key_Space);
    QUINDLE_TRY_VERIFY(game.Find("cmdResetScale")->isVisible());
    // Here cmdReset is pressed while cmdResetScale is still showing, unlike after the first
    // weighing.
    game.PressMnemonic(Qt::Key_A, "cmdReset");

    // Coin 1 is known to be ordinary by now, so 7 rising against it settles the answer.
    layOut({7}, {1});
    game.PressMnemonic(Qt::Key_W, "cmdWeigh");
    QUINDLE_TRY_VERIFY(game.Find("cmdGuess")->isVisible());

    SeenMessage seen;
    bool playedAgain = false;
    // The answer must be arranged before the key press that opens the box, since the results are
    // compared as soon as that press returns. The second answer is arranged inside the first,
    // before Return closes the box, so that it meets the dialog that follows.
    AnswerNextModal([&](QWidget* box) {
        seen = {box->windowTitle(), qobject_cast<QMessageBox*>(box)->text()};
        AnswerNextModal([&](QWidget* dialog) {
            QTest::keyClick(dialog, Qt::Key_Y, Qt::AltModifier);
            playedAgain = true;
        });
        QTest::keyClick(box, Qt::Key_Return);
    });
    TabTo("picCoin(7)");
    Press(Qt::Key_Return);

    QCOMPARE(seen.Title, QString("Coin 7"));
    QVERIFY(playedAgain);
    // A count of 0 after three weighings shows that answering yes began a new game.
    QUINDLE_TRY_COMPARE(game.Board().Game().Weighings, 0);
    QVERIFY(game.Find("cmdWeigh")->isVisible());
}

void KeyboardAndAccessibilityTest::ControlsTellAScreenReaderWhatTheyAre() {
    // Coin 12 is the odd one and stays in the tray, so the weighing further down balances.
    GameWindow game(12, true);
    QWidget* coin = game.Find("picCoin(7)");
    QCOMPARE(AccessibleText(coin, QAccessible::Name), QString("Coin 7"));
    QCOMPARE(QAccessible::queryAccessibleInterface(coin)->role(), QAccessible::Button);
    QCOMPARE(AccessibleText(coin, QAccessible::Description), QString("yellow, in the tray"));
    // Levels count up from the pan in the order the coins are laid: 3 is at level 1 on the left,
    // so 7 lands at level 2, while 1 and 2 take levels 1 and 2 on the right.
    game.Lay({3}, {1, 2});
    game.Click("cmdLeft");
    // This presses the coin through the accessibility interface, as assistive software would, and
    // it must have the same effect as a click.
    QAccessible::queryAccessibleInterface(coin)->actionInterface()->doAction(
        QAccessibleActionInterface::pressAction());
    QCOMPARE(AccessibleText(coin, QAccessible::Description),
             QString("yellow, on the left pan, level 2"));
    game.Click("cmdLeftGreen");
    QCOMPARE(AccessibleText(coin, QAccessible::Description),
             QString("green, on the left pan, level 2"));
    QCOMPARE(AccessibleText(game.Find("picCoin(1)"), QAccessible::Description),
             QString("yellow, on the right pan, level 1"));
    QCOMPARE(AccessibleText(game.Find("picCoin(2)"), QAccessible::Description),
             QString("yellow, on the right pan, level 2"));
    QCOMPARE(AccessibleText(game.Find("cmdRightYellow"), QAccessible::Name),
             QString("Colour the coins on the right pan yellow"));
    QCOMPARE(AccessibleText(game.Find("picBaseLeft"), QAccessible::Name), QString("Left pan"));
    QCOMPARE(AccessibleText(game.Find("picBaseRight"), QAccessible::Name), QString("Right pan"));

    QCOMPARE(AccessibleText(game.Find("cmdLeftRed"), QAccessible::Name),
             QString("Colour the coins on the left pan red"));
    QCOMPARE(AccessibleText(game.Find("cmdOffBlue"), QAccessible::Name),
             QString("Colour the coins in the tray blue"));
    QCOMPARE(AccessibleText(game.Find("cmdRed"), QAccessible::Name),
             QString("Red: click coins to colour them red"));

    game.Click("cmdWeigh");
    QWidget* panel = game.Find("picResults(0)");
    // The record just made takes the focus, so a screen reader reads it at once.
    QUINDLE_TRY_VERIFY(panel->hasFocus());
    QCOMPARE(AccessibleText(panel, QAccessible::Name), QString("First Weighing"));
    QCOMPARE(AccessibleText(panel, QAccessible::Description),
             "3,  7" + QString(14, ' ') + "1,  2\n\n\nthe two sides balance");
    QCOMPARE(AccessibleText(game.Find("lblDirections"), QAccessible::Name), QString());
    game.Click("cmdOff");
    QCOMPARE(AccessibleText(game.Find("lblDirections"), QAccessible::Name),
             QString("Click on a coin to remove it from the scale"));
}

QTEST_MAIN(KeyboardAndAccessibilityTest)
#include "KeyboardAndAccessibilityTest.moc"
