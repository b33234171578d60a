// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#include <QAction>
#include <QApplication>
#include <QTest>

#include <functional>
#include <map>

#include "board/view/Menus.h"
#include "desktop/PlayerSettings.h"
#include "tests/desktop/GameWindow.h"
#include "tests/desktop/ModalAnswer.h"
#include "tests/desktop/OwnSettings.h"

using namespace quindle;
using namespace quindle::testing;

// Every control of the main window, clicked as a player clicks it, and every item of its menus,
// chosen as a player chooses it, and what the game then holds: one table each, so that two
// controls or items wired to each other's operation cannot pass.
class WiringTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void EachControlDoesItsOwnOperation();
    void EachMenuItemHasItsOwnEffect();

  private:
    OwnSettings settings_;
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

// A shown item is triggered from its menu, a hidden one by Ctrl and its function key. A window
// it opens is closed as soon as it shows, and named.
QString ChooseItem(GameWindow& game, const menus::Item& item) {
    return ModalOpenedBy([&] {
        if (item.Caption != nullptr) {
            game.Find<QAction>(item.Name)->trigger();
        } else {
            QTest::keyClick(&game.window, Qt::Key(Qt::Key_F1 + item.CtrlFunctionKey - 1),
                            Qt::ControlModifier);
        }
    });
}

const char* OnOff(bool on) {
    return on ? "on" : "off";
}

// What choosing an item did: to the game, the window it opened, the player's settings as shown
// and as kept, and whether the program goes on.
QString Effect(GameWindow& game, const menus::Item& item) {
    const QString opened = ChooseItem(game, item);
    return QStringLiteral("%1; %2; marks %3, kept %4; proof mode kept %5; %6")
        .arg(Summary(game.Board()), opened, OnOff(game.Find<CoinBox>("picCoin(1)")->Marked()),
             OnOff(player_settings::MarksShown()), OnOff(player_settings::ProofMode()),
             game.window.isVisible() ? "open" : "ended");
}

}  // namespace

// The game's settings file lives in a folder of the test's own, never the player's.
void WiringTest::initTestCase() {
    QVERIFY(settings_.IsValid());
    settings_.Use();
}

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

    GameWindow guessing;
    guessing.PlayToGuessing();
    guessing.Click("cmdGuess");
    QCOMPARE(guessing.Board().Game().Action, ClickAction::Guess);
}

// Each item of the board's menu table, on coin 1 on the left pan, coin 3 on the right, coin 5 in
// the tray, all three blue, and Off chosen. New Game deals afresh, coins home and paints gone,
// where All Off Scale keeps the paints; the demonstrations lay out their weighings.
void WiringTest::EachMenuItemHasItsOwnEffect() {
    const QString laid = "off, 0 weighed; 1 left blue; 3 right blue; 5 off blue";
    const QString untouched = "marks off, kept off; proof mode kept off; open";
    const std::map<QString, QString> effects{
        {"mnuWhatIs", laid + "; quindle::frmWhatIs; " + untouched},
        {"mnuHow", laid + "; quindle::frmHow; " + untouched},
        {"mnuAbout", laid + "; quindle::frmAbout; " + untouched},
        {"mnuWeighings", laid + "; quindle::frmWeighings; " + untouched},
        {"mnuNewGame",
         "none, 0 weighed; 1 off yellow; 3 off yellow; 5 off yellow; no window; " + untouched},
        {"mnuMarks", laid + "; no window; marks on, kept on; proof mode kept off; open"},
        {"mnuProofMode", laid + "; no window; marks off, kept off; proof mode kept on; open"},
        {"mnuRecords", laid + "; quindle::frmRecords; " + untouched},
        {"mnuQuit", laid + "; no window; marks off, kept off; proof mode kept off; ended"},
        {"mnuSFW",
         "off, 0 weighed; 1 left blue; 3 left blue; 5 right blue; no window; " + untouched},
        {"mnuSSW1",
         "off, 0 weighed; 1 left blue; 3 right blue; 5 left blue; no window; " + untouched},
        {"mnuSSW2", "off, 0 weighed; 1 off blue; 3 off blue; 5 off blue; no window; " + untouched},
    };
    QStringList seen;
    QStringList wanted;
    for (const menus::Menu& menu : menus::MenuBar()) {
        for (const menus::Item& item : menu.Items) {
            settings_.Forget();
            GameWindow game;
            SetUp(game, "cmdBlue", "cmdOff");
            const QString name = item.Name;
            seen << name + ": " + Effect(game, item);
            const auto expected = effects.find(name);
            wanted << name + ": " +
                          (expected == effects.end() ? "no effect written out" : expected->second);
        }
    }
    QCOMPARE(seen, wanted);
    QCOMPARE(static_cast<std::size_t>(seen.size()), effects.size());
}

QTEST_MAIN(WiringTest)
#include "WiringTest.moc"
