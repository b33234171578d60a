// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#include <QAction>
#include <QTest>

#include <functional>

#include "tests/desktop/GameWindow.h"

using namespace quindle;
using namespace quindle::testing;

// Every control of the main window, clicked as a player clicks it, and what the board then holds:
// one table, so that two controls wired to each other's operation cannot pass.
class WiringTest : public QObject {
    Q_OBJECT

  private slots:
    void EachControlDoesItsOwnOperation();
};

namespace {

const char* Name(ClickAction action) {
    static const char* const names[] = {"none",   "left",  "right", "off",  "red",
                                        "yellow", "green", "blue",  "guess"};
    return names[static_cast<int>(action)];
}

const char* Name(CoinSide side) {
    static const char* const names[] = {"unset", "off", "left", "right"};
    return names[static_cast<int>(side)];
}

// The action, the weighings made, and the place and paint of the three coins the setup used.
QString Summary(const CoinBoard& board) {
    QString summary =
        QStringLiteral("%1, %2 weighed").arg(Name(board.Game().Action)).arg(board.Game().Weighings);
    for (CoinIndex i : {1, 3, 5}) {
        summary += QStringLiteral("; %1 %2 %3")
                       .arg(i)
                       .arg(Name(board.Game().Side(i)),
                            QString::fromUtf8(ColourName(board.View().Coin(i).Fill)));
    }
    return summary;
}

// Coin 1 on the left pan, coin 3 on the right, coin 5 in the tray, all three painted by PAINT,
// and then LAST clicked.
void SetUp(GameWindow& game, const char* paint, const char* last) {
    game.Lay({1}, {3});
    game.Click(paint);
    for (CoinIndex i : {1, 3, 5}) {
        game.ClickCoin(i);
    }
    game.Click(last);
}

}  // namespace

void WiringTest::EachControlDoesItsOwnOperation() {
    const QString blue = ", 0 weighed; 1 left blue; 3 right blue; 5 off blue";
    const struct {
        const char* Control;
        const char* Paint;
        const char* Last;
        QString Expected;
    } wires[] = {
        {"cmdLeft", "cmdBlue", "cmdRed", "left" + blue},
        {"cmdRight", "cmdBlue", "cmdRed", "right" + blue},
        {"cmdOff", "cmdBlue", "cmdRed", "off" + blue},
        {"cmdRed", "cmdBlue", "cmdOff", "red" + blue},
        {"cmdYellow", "cmdBlue", "cmdOff", "yellow" + blue},
        {"cmdGreen", "cmdBlue", "cmdOff", "green" + blue},
        {"cmdBlue", "cmdGreen", "cmdOff",
         "blue, 0 weighed; 1 left green; 3 right green; 5 off green"},
        {"cmdReset", "cmdBlue", "cmdOff", "none, 0 weighed; 1 off blue; 3 off blue; 5 off blue"},
        {"cmdWeigh", "cmdBlue", "cmdOff", "none, 1 weighed; 1 left blue; 3 right blue; 5 off blue"},
        {"cmdLeftRed", "cmdBlue", "cmdOff", "off, 0 weighed; 1 left red; 3 right blue; 5 off blue"},
        {"cmdLeftYellow", "cmdBlue", "cmdOff",
         "off, 0 weighed; 1 left yellow; 3 right blue; 5 off blue"},
        {"cmdLeftGreen", "cmdBlue", "cmdOff",
         "off, 0 weighed; 1 left green; 3 right blue; 5 off blue"},
        {"cmdLeftBlue", "cmdGreen", "cmdOff",
         "off, 0 weighed; 1 left blue; 3 right green; 5 off green"},
        {"cmdOffRed", "cmdBlue", "cmdOff", "off, 0 weighed; 1 left blue; 3 right blue; 5 off red"},
        {"cmdOffYellow", "cmdBlue", "cmdOff",
         "off, 0 weighed; 1 left blue; 3 right blue; 5 off yellow"},
        {"cmdOffGreen", "cmdBlue", "cmdOff",
         "off, 0 weighed; 1 left blue; 3 right blue; 5 off green"},
        {"cmdOffBlue", "cmdGreen", "cmdOff",
         "off, 0 weighed; 1 left green; 3 right green; 5 off blue"},
        {"cmdRightRed", "cmdBlue", "cmdOff",
         "off, 0 weighed; 1 left blue; 3 right red; 5 off blue"},
        {"cmdRightYellow", "cmdBlue", "cmdOff",
         "off, 0 weighed; 1 left blue; 3 right yellow; 5 off blue"},
        {"cmdRightGreen", "cmdBlue", "cmdOff",
         "off, 0 weighed; 1 left blue; 3 right green; 5 off blue"},
        {"cmdRightBlue", "cmdGreen", "cmdOff",
         "off, 0 weighed; 1 left green; 3 right blue; 5 off green"},
    };
    for (const auto& wire : wires) {
        GameWindow game;
        SetUp(game, wire.Paint, wire.Last);
        game.Click(wire.Control);
        QUINDLE_TRY_COMPARE(Summary(game.Board()), wire.Expected);
    }

    // New Game deals afresh, coins home and paints gone, where All Off Scale keeps the paints.
    GameWindow game;
    SetUp(game, "cmdBlue", "cmdOff");
    game.window.findChild<QAction*>("mnuNewGame")->trigger();
    QCOMPARE(Summary(game.Board()),
             QString("none, 0 weighed; 1 off yellow; 3 off yellow; 5 off yellow"));

    GameWindow guessing;
    guessing.PlayToGuessing();
    guessing.Click("cmdGuess");
    QCOMPARE(guessing.Board().Game().Action, ClickAction::Guess);
}

QTEST_MAIN(WiringTest)
#include "WiringTest.moc"
