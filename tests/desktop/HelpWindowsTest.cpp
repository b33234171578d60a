// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "board/view/Version.h"
#include "desktop/PrintedPage.h"
#include "tests/desktop/GameWindow.h"

using namespace quindle;
using namespace quindle::testing;

// Opens the windows of the Help menu from a real main window and checks what they say, whether it
// fits, where OK stands and how they close. Each test hands AnswerNextModal a function before it
// triggers the menu's action, since the answer must be waiting when the modal window appears. The
// answer reads the window while it is open, stores what it saw in locals captured by reference,
// and closes it. The comparisons come after the trigger has returned, so they rely on the answer
// having run by then. Each test function takes a fresh GameWindow, so no Help window is carried
// from one row to the next.
class HelpWindowsTest : public QObject {
    Q_OBJECT

  private slots:
    void PagesPrintTheirLinesOnce_data();
    void PagesPrintTheirLinesOnce();
    void EveryLineFitsItsPageAboveTheOkButton_data();
    void EveryLineFitsItsPageAboveTheOkButton();
    void AboutNamesTheGameItsVersionAndWhoToWriteTo();
    void EnterPressesTheOkButton_data();
    void EnterPressesTheOkButton();
    void OkButtonsStandAtTheirPlaces_data();
    void OkButtonsStandAtTheirPlaces();
};

namespace {

// Opens a window from the Help menu and returns what the answer saw, after the answer closed it.
struct Opened {
    // Turns null by itself when the window is destroyed, which tells a window that was hidden from
    // one that is gone.
    QPointer<QWidget> Window;
    QString Title;
    // Stays empty when the window has no PrintedPage named pic1.
    QStringList Printed;
    QSize Client;
    qsizetype IconSizes = 0;
    bool OwnedModally = false;
};

// The item is the object name of the menu's action. With closeFromFrame the window gets close(),
// as from its title bar; without it, OK is clicked.
Opened OpenFromMenu(GameWindow& game, const char* item, bool closeFromFrame) {
    Opened opened;
    AnswerNextModal([&](QWidget* window) {
        // Everything is read before the window is closed below, as closing may destroy it.
        opened.Window = window;
        opened.Title = window->windowTitle();
        opened.Client = window->size();
        opened.IconSizes = window->windowIcon().availableSizes().size();
        opened.OwnedModally = game.OwnsModally(window);
        if (auto* page = window->findChild<PrintedPage*>("pic1")) {
            opened.Printed = page->Printed();
        }
        if (closeFromFrame) {
            window->close();
        } else {
            QTest::mouseClick(window->findChild<QPushButton*>("cmdOK"), Qt::LeftButton);
        }
    });
    game.window.findChild<QAction*>(item)->trigger();
    return opened;
}

}  // namespace

// The pages as the game prints them, spaces and all.
const QStringList WhatIsPage{
    "Before you lie 12 coins, all of identical appearance and",
    "condition.  All but one weigh exactly the same and the odd",
    "coin could weigh less OR more than the others.",
    "",
    "Your job is to, with the aid of a simple balancing scale, ",
    "discover which is the odd coin.  You don't need  to know",
    "whether it is heavier or lighter, nor the actual weight of",
    "any of the coins.  Simply place some coins on the left side",
    "of the scale and an equal number on the right and then",
    "weigh them.  The results will lead you to rule some of the",
    "coins out.  Through a series of weighings and by process of",
    "elimination, you must determine which is the odd coin.",
};

// Each entry is one printed line, so the breaks are compared as well as the words. A step is
// indented by five spaces, and a step that runs on continues under its own text after nine, the
// width of "     1 - ".
const QStringList HowPage{
    "First, place the coins you wish to compare on the two sides",
    "of the scale, as explained below.  Next, click the Weigh",
    "Coins button.  The results will appear on the right.  After",
    "examining the results select a new set of coins to compare",
    "and weigh them.  After the third weighing you will be",
    "asked to guess which is the odd coin.",
    "",
    "Color coding the coins, as explained below, will help you",
    "to keep track of the coins as you begin to rule some out.",
    "",
    "In each new game, a new coin is selected at random and it's",
    "weight is assigned at random as well.  Regardless of which",
    "coin is the odd one and whether it is lighter or heavier",
    "than the others, it IS possible to discover the odd coin",
    "after three weighings.  Good luck.",
    "",
    "To move coins to and from the scale:",
    "     1 - Click the Left, Right, Off, or All Off button.",
    "     2 - Click the coin(s) that you wish to move.",
    "",
    "To color code individual coins:",
    "     1 - Click on any of the colored buttons on the upper.",
    "         right.",
    "     2 - Click on the coin(s) you wish to change to that color.",
    "",
    "You can color code all the coins on the left side of the",
    "scale by clicking on the colored buttons that lie just",
    "above the left button.  The colored buttons above the Right",
    "and Off buttons function similarly.",
};

void HelpWindowsTest::PagesPrintTheirLinesOnce_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QSize>("client");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("What Is") << "mnuWhatIs"
                             << "The Game" << QSize(312, 252) << WhatIsPage;
    QTest::newRow("How") << "mnuHow"
                         << "How To Play Quindle" << QSize(322, 436) << HowPage;
}

// OK hides the window and keeps it, so the next showing neither reloads nor reprints it; a
// window closed from its frame is destroyed and printed afresh next time.
void HelpWindowsTest::PagesPrintTheirLinesOnce() {
    QFETCH(QString, item);
    QFETCH(QString, title);
    QFETCH(QSize, client);
    QFETCH(QStringList, lines);
    GameWindow game;
    // Held in a variable because OpenFromMenu takes a plain pointer to the characters, which has
    // to stay valid through all three calls.
    const QByteArray name = item.toLatin1();

    const Opened first = OpenFromMenu(game, name, false);
    QCOMPARE(first.Title, title);
    QCOMPARE(first.Printed, lines);
    QCOMPARE(first.Client, client);
    QCOMPARE(first.IconSizes, 4);
    QVERIFY(first.OwnedModally);
    // Both halves matter: the pointer still set shows that OK did not destroy the window, and the
    // window not visible shows that it was closed to the player.
    QVERIFY(first.Window && !first.Window->isVisible());

    // The same object must come back. Its lines must equal the page once, where a second printing
    // onto the kept page would have made the list longer.
    const Opened again = OpenFromMenu(game, name, true);
    QCOMPARE(again.Window.data(), first.Window.data());
    QCOMPARE(again.Printed, lines);
    // The window may be deleted only when the event loop gets to it, so its end is waited for.
    QUINDLE_TRY_VERIFY(first.Window.isNull());

    const Opened afresh = OpenFromMenu(game, name, false);
    QVERIFY(!afresh.Window.isNull());
    QCOMPARE(afresh.Printed, lines);
}

// These are the two windows whose text is read from a PrintedPage; About's is read from its
// labels.
void HelpWindowsTest::EveryLineFitsItsPageAboveTheOkButton_data() {
    QTest::addColumn<QString>("item");
    QTest::newRow("What Is") << "mnuWhatIs";
    QTest::newRow("How") << "mnuHow";
}

// A line a little too wide is condensed to fit, but by no more than a reader would miss; no
// line runs under the OK button.
void HelpWindowsTest::EveryLineFitsItsPageAboveTheOkButton() {
    QFETCH(QString, item);
    GameWindow game;
    // Lines are collected instead of checked inside the answer, so the window is closed whatever
    // is found and a failure shows every line that is too wide.
    QStringList tooWide;
    int linesBottom = 0;
    int okTop = 0;
    AnswerNextModal([&](QWidget* window) {
        auto* page = window->findChild<PrintedPage*>("pic1");
        auto* ok = window->findChild<QPushButton*>("cmdOK");
        const QFontMetrics metrics = page->fontMetrics();
        for (const QString& line : page->Printed()) {
            // Allows two per cent over the page's width: on a page 300 pixels wide, a line may
            // measure up to 306.
            if (metrics.horizontalAdvance(line) > page->width() * 1.02) {
                tooWide << line;
            }
        }
        // The bottom of the last line, in the window's coordinates: twelve lines at a spacing of
        // 13 pixels would end 156 below the page's top.
        linesBottom =
            page->mapTo(window, QPoint(0, metrics.lineSpacing() * int(page->Printed().size()))).y();
        // Mapped to the window because the button's parent may be the page, and the two heights
        // must be measured from the same origin.
        okTop = ok->mapTo(window, QPoint(0, 0)).y();
        QTest::mouseClick(ok, Qt::LeftButton);
    });
    game.window.findChild<QAction*>(item.toLatin1())->trigger();
    QCOMPARE(tooWide, QStringList());
    // Still zero if the answer never ran, when the next check would pass as 0 <= 0.
    QVERIFY(linesBottom > 0);
    QVERIFY2(linesBottom <= okTop,
             qPrintable(QStringLiteral("%1 > %2").arg(linesBottom).arg(okTop)));
}

void HelpWindowsTest::AboutNamesTheGameItsVersionAndWhoToWriteTo() {
    GameWindow game;
    QStringList texts;
    // Starts true, and one label narrower than its text makes it false for good. An answer that
    // never ran is caught by the comparison of the texts, which would be empty.
    bool fits = true;
    AnswerNextModal([&](QWidget* window) {
        for (const char* name : {"lblVersion", "lblAuthor", "lblEMail"}) {
            auto* label = window->findChild<QLabel*>(name);
            texts << label->text();
            fits = fits && label->fontMetrics().horizontalAdvance(label->text()) <= label->width();
        }
        texts << window->windowTitle();
        QTest::mouseClick(window->findChild<QPushButton*>("cmdOK"), Qt::LeftButton);
    });
    game.window.findChild<QAction*>("mnuAbout")->trigger();
    // The address is joined in at compile time, so the expected text follows whatever contact the
    // build was given.
    QCOMPARE(texts, QStringList({version::AboutLine, "Written by the Quindle team",
                                 "comments to: " QUINDLE_CONTACT, "About Quindle"}));
    QVERIFY(fits);
}

void HelpWindowsTest::EnterPressesTheOkButton_data() {
    QTest::addColumn<QString>("item");
    QTest::newRow("The Game") << "mnuWhatIs";
    QTest::newRow("How To Play") << "mnuHow";
    QTest::newRow("About") << "mnuAbout";
}

// OK is each window's default button, so Enter closes the window wherever its focus stands.
void HelpWindowsTest::EnterPressesTheOkButton() {
    QFETCH(QString, item);
    GameWindow game;
    // Minus one stands for an answer that never ran, apart from the 0 of an Enter that pressed
    // nothing.
    int clicks = -1;
    bool hidden = false;
    AnswerNextModal([&](QWidget* window) {
        // The spy has to be listening before the key is sent, or the click would go uncounted.
        QSignalSpy clicked(window->findChild<QPushButton*>("cmdOK"), &QPushButton::clicked);
        // Away from OK, which a focus of its own would make the default whatever it was set to.
        window->setFocus();
        QTest::keyClick(window, Qt::Key_Return);
        // The click may land a moment after the key, so the window is given time to hide; past
        // PatienceMs this yields false and the test fails instead of hanging.
        hidden = QTest::qWaitFor([&] { return !window->isVisible(); }, PatienceMs);
        clicks = static_cast<int>(clicked.count());
        // Closes the window even when Enter did nothing, so that a failure does not leave it open
        // and modal.
        window->close();
    });
    game.window.findChild<QAction*>(item)->trigger();
    QVERIFY(hidden);
    QCOMPARE(clicks, 1);
}

void HelpWindowsTest::OkButtonsStandAtTheirPlaces_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<QRect>("pixels");
    QTest::newRow("The Game") << "mnuWhatIs" << QRect(112, 208, 81, 33);
    QTest::newRow("How To Play, on its page") << "mnuHow" << QRect(112, 384, 73, 33);
    QTest::newRow("About") << "mnuAbout" << QRect(64, 88, 81, 33);
}

// In logical pixels within the button's parent: the window, or How To Play's page.
void HelpWindowsTest::OkButtonsStandAtTheirPlaces() {
    QFETCH(QString, item);
    QFETCH(QRect, pixels);
    GameWindow game;
    // A null rectangle equals none of the rows, so an answer that never ran fails the comparison.
    QRect place;
    AnswerNextModal([&](QWidget* window) {
        auto* ok = window->findChild<QPushButton*>("cmdOK");
        place = ok->geometry();
        QTest::mouseClick(ok, Qt::LeftButton);
    });
    game.window.findChild<QAction*>(item)->trigger();
    QCOMPARE(place, pixels);
}

QTEST_MAIN(HelpWindowsTest)
#include "HelpWindowsTest.moc"
