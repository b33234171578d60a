// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
// The whole game at a glance above the account of the weighings: two pictures to a line, a line
// more for every two weighings, above the text, and drawn in the inks of the tables' ground.
#include <QImage>
#include <QTest>
#include <QTextEdit>

#include "tests/desktop/GameWindow.h"

using namespace quindle;
using namespace quindle::testing;

class AtAGlanceTest : public QObject {
    Q_OBJECT

  private slots:
    void TwoPicturesToALineAboveTheAccount();
};

namespace {

struct Glance {
    bool Shown = false;
    bool AboveTheText = false;
    int Height = 0;
    int Width = 0;
    // How many of its pixels are drawn in something other than its ground.
    int Inked = 0;
};

Glance ReadGlance(GameWindow& game) {
    Glance seen;
    AnswerNextModal([&](QWidget* window) {
        auto* glance = window->findChild<QWidget*>("picGlance");
        auto* text = window->findChild<QTextEdit*>("txtWeighings");
        seen.Shown = glance->isVisible();
        seen.AboveTheText = glance->geometry().bottom() < text->geometry().top();
        seen.Height = glance->height();
        seen.Width = glance->width();
        const QImage drawn = glance->grab().toImage();
        const QRgb ground = glance->palette().color(QPalette::Base).rgb();
        for (int y = 0; y < drawn.height(); ++y) {
            for (int x = 0; x < drawn.width(); ++x) {
                seen.Inked += drawn.pixel(x, y) != ground ? 1 : 0;
            }
        }
        QTest::keyClick(text, Qt::Key_Return);
    });
    game.Find<QAction>("mnuWeighings")->trigger();
    return seen;
}

}  // namespace

void AtAGlanceTest::TwoPicturesToALineAboveTheAccount() {
    GameWindow game(9, false);
    const Glance start = ReadGlance(game);
    game.Lay({1, 2, 3, 4}, {5, 6, 7, 8});
    game.Click("cmdWeigh");
    QUINDLE_TRY_COMPARE(game.Board().Game().Weighings, 1);
    const Glance one = ReadGlance(game);
    // Coin 9 light: 9 and 10 against 11 and 1 tips, then 9 against 10 proves it.
    game.Click("cmdReset");
    game.Lay({9, 10}, {11, 1});
    game.Click("cmdWeigh");
    QUINDLE_TRY_COMPARE(game.Board().Game().Weighings, 2);
    QUINDLE_TRY_VERIFY(game.Find("cmdResetScale")->isVisible());
    game.Click("cmdResetScale");
    game.Click("cmdReset");
    game.Lay({9}, {10});
    game.Click("cmdWeigh");
    QUINDLE_TRY_COMPARE(game.Board().Game().Weighings, 3);
    const Glance three = ReadGlance(game);

    for (const Glance& seen : {start, one, three}) {
        QVERIFY(seen.Shown);
        QVERIFY(seen.AboveTheText);
        QVERIFY(seen.Inked > 0);
    }
    // The start alone, then beside the first weighing on one line, then two lines of two.
    QCOMPARE(one.Height, start.Height);
    QVERIFY(one.Width > 2 * start.Width);
    QCOMPARE(three.Height, 2 * one.Height);
    QCOMPARE(three.Width, one.Width);
    // Beside the start, the first weighing's picture draws its eight coins ruled out in faded
    // outline: less ink than a second picture of the start would take.
    QVERIFY(one.Inked < 2 * start.Inked);
}

QTEST_MAIN(AtAGlanceTest)
#include "AtAGlanceTest.moc"
