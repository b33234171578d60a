// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "GameWindow.h"
#include "HelpTexts.h"
#include "PrintedPage.h"
#include "Version.h"

using namespace quindle;
using namespace quindle::testing;

// Opens windows from the Help menu and checks their text, size, ownership and buttons. A test
// first hands AnswerNextModal a callback and then triggers the menu action; the callback inspects
// the window, records what it saw in the test's locals or in an Opened, and closes it so that the
// trigger can return. The checks come after that, because a failing QCOMPARE inside the callback
// would leave only the callback, with the window still open.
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
};

namespace {

// Opens a window from the Help menu and returns what the answer saw, after the answer closed it.
struct Opened {
    // Becomes null when the widget is destroyed, which lets a test tell a hidden window from a
    // deleted one.
    QPointer<QWidget> Window;
    QString Title;
    QStringList Printed;
    QSize Client;
    qsizetype IconSizes = 0;
    bool OwnedModally = false;
};

// The callback fills opened by reference while trigger() is still running, so the result is
// complete only because the window is modal and trigger() returns after it has gone.
Opened OpenFromMenu(GameWindow& game, const char* item, bool closeFromFrame) {
    Opened opened;
    AnswerNextModal([&](QWidget* window) {
        opened.Window = window;
        opened.Title = window->windowTitle();
        opened.Client = window->size();
        opened.IconSizes = window->windowIcon().availableSizes().size();
        // Being modal is not enough: the native window must also have the game's window as its
        // transient parent.
        opened.OwnedModally = window->isModal() && window->windowHandle()->transientParent() ==
                                                       game.window.windowHandle();
        // In a window without such a page the list stays empty.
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

void HelpWindowsTest::PagesPrintTheirLinesOnce_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QSize>("client");
    QTest::addColumn<QStringList>("lines");
    // Each row runs the test once, and its values must follow the order of the columns above.
    QTest::newRow("What Is") << "mnuWhatIs"
                             << "The Game" << QSize(312, 252) << WhatIsLines();
    QTest::newRow("How") << "mnuHow"
                         << "How To Play Quindle" << QSize(322, 436) << HowLines();
}

// OK hides the window and keeps it, so the next showing neither reloads nor reprints it; a
// window closed from its frame is destroyed and printed afresh next time.
void HelpWindowsTest::PagesPrintTheirLinesOnce() {
    QFETCH(QString, item);
    QFETCH(QString, title);
    QFETCH(QSize, client);
    QFETCH(QStringList, lines);
    GameWindow game;
    const QByteArray name = item.toLatin1();

    const Opened first = OpenFromMenu(game, name, false);
    QCOMPARE(first.Title, title);
    QCOMPARE(first.Printed, lines);
    QCOMPARE(first.Client, client);
    QCOMPARE(first.IconSizes, 4);
    QVERIFY(first.OwnedModally);
    // Still alive but not visible: OK has hidden the window, not destroyed it.
    QVERIFY(first.Window && !first.Window->isVisible());

    const Opened again = OpenFromMenu(game, name, true);
    // The same widget must come back. If showing it printed the page again, the lines would appear
    // twice and the next comparison would fail.
    QCOMPARE(again.Window.data(), first.Window.data());
    QCOMPARE(again.Printed, lines);
    // Polls instead of checking once, because Qt may put off deleting a closed window until events
    // are processed.
    QTRY_VERIFY(first.Window.isNull());

    const Opened afresh = OpenFromMenu(game, name, false);
    QVERIFY(!afresh.Window.isNull());
    QCOMPARE(afresh.Printed, lines);
}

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
    QStringList tooWide;
    // Stays 0 if the callback never runs. Without the later check that it is above 0, an empty
    // tooWide and 0 <= 0 would let the test pass with no window seen.
    int linesBottom = 0;
    int okTop = 0;
    AnswerNextModal([&](QWidget* window) {
        auto* page = window->findChild<PrintedPage*>("pic1");
        auto* ok = window->findChild<QPushButton*>("cmdOK");
        const QFontMetrics metrics = page->fontMetrics();
        for (const QString& line : page->Printed()) {
            // Allows two per cent over the page width: on a page 300 pixels wide, a line of 305
            // passes and one of 307 is reported.
            if (metrics.horizontalAdvance(line) > page->width() * 1.02) {
                tooWide << line;
            }
        }
        // The bottom is the line spacing times the number of lines, so 20 lines at 15 pixels end
        // 300 below the top of the page. Both positions are mapped to the window, since page and
        // button each have their own origin.
        linesBottom =
            page->mapTo(window, QPoint(0, metrics.lineSpacing() * int(page->Printed().size()))).y();
        okTop = ok->mapTo(window, QPoint(0, 0)).y();
        QTest::mouseClick(ok, Qt::LeftButton);
    });
    game.window.findChild<QAction*>(item.toLatin1())->trigger();
    QCOMPARE(tooWide, QStringList());
    QVERIFY(linesBottom > 0);
    QVERIFY2(linesBottom <= okTop,
             qPrintable(QStringLiteral("%1 > %2").arg(linesBottom).arg(okTop)));
}

void HelpWindowsTest::AboutNamesTheGameItsVersionAndWhoToWriteTo() {
    GameWindow game;
    QStringList texts;
    bool fits = true;
    AnswerNextModal([&](QWidget* window) {
        for (const char* name : {"lblVersion", "lblAuthor", "lblEMail"}) {
            auto* label = window->findChild<QLabel*>(name);
            texts << label->text();
            // Once one label is too narrow for its text, the result stays false for the rest.
            fits = fits && label->fontMetrics().horizontalAdvance(label->text()) <= label->width();
        }
        texts << window->windowTitle();
        QTest::mouseClick(window->findChild<QPushButton*>("cmdOK"), Qt::LeftButton);
    });
    game.window.findChild<QAction*>("mnuAbout")->trigger();
    // The order is that of the labels in the loop, then the title. This comparison also proves
    // that the callback ran, which fits cannot do because it starts as true.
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
    // Starts at -1 so that a callback that never ran differs from an Enter that clicked nothing.
    int clicks = -1;
    bool hidden = false;
    AnswerNextModal([&](QWidget* window) {
        QSignalSpy clicked(window->findChild<QPushButton*>("cmdOK"), &QPushButton::clicked);
        // Away from OK, which a focus of its own would make the default whatever it was set to.
        window->setFocus();
        // Sent to the window itself, so the key reaches OK only through its role as default
        // button.
        QTest::keyClick(window, Qt::Key_Return);
        // Keeps processing events for up to a second while it waits for the window to hide.
        hidden = QTest::qWaitFor([&] { return !window->isVisible(); }, 1000);
        clicks = static_cast<int>(clicked.count());
        // Closes the window even when Enter failed to, so that trigger() returns and the checks
        // below can report it.
        window->close();
    });
    game.window.findChild<QAction*>(item)->trigger();
    QVERIFY(hidden);
    QCOMPARE(clicks, 1);
}

QTEST_MAIN(HelpWindowsTest)
#include "HelpWindowsTest.moc"
