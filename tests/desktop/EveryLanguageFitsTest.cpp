// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <algorithm>
#include <functional>

#include "board/language/Translated.h"
#include "board/view/Controls.h"
#include "board/view/Fitting.h"
#include "desktop/PossibilitiesPicture.h"
#include "desktop/PrintedPage.h"
#include "desktop/ResultsPanelView.h"
#include "tests/desktop/DrawnInside.h"
#include "tests/desktop/GameWindow.h"
#include "tests/desktop/MarksInsideCells.h"

using namespace quindle;
using namespace quindle::testing;

// In every language the build compiles, and in English, each caption and record of the main
// window is drawn inside its control, each menu item inside its menu, each message inside its
// box, each line of the help pages and the About box inside its page or label, and the words and
// marks of What The Weighings Show inside their places, with the game's own font at whatever
// scale Qt runs at: longer words are condensed as the board's rule allows, and a translation too
// long for it fails here.
class EveryLanguageFitsTest : public QObject {
    Q_OBJECT

  private slots:
    void cleanup() { language::Speak(""); }
    void EveryTextIsDrawnInsideItsControl_data();
    void EveryTextIsDrawnInsideItsControl();
};

namespace {

// "fr" and the rest of po/LINGUAS, as the build compiled them, and English, "".
void SpeakCatalogue(const QString& lang) {
    if (lang.isEmpty()) {
        language::Speak("");
        return;
    }
    QFile compiled(QStringLiteral(QUINDLE_LOCALE_BUILD_DIR "/%1/LC_MESSAGES/quindle.mo").arg(lang));
    QVERIFY2(compiled.open(QIODevice::ReadOnly), qPrintable(compiled.fileName()));
    QVERIFY(language::Speak(compiled.readAll().toStdString()));
}

// A control the board hides draws no caption; its caption is fitted when it is next shown.
void CheckControl(GameWindow& game, const controls::Control& control) {
    auto* widget = game.Find(QString::fromStdString(control.Name));
    if (widget->isHidden()) {
        return;
    }
    const int room = fitting::CaptionRoom(control.Is, control.Place);
    if (auto* button = qobject_cast<QPushButton*>(widget)) {
        CheckCaption(button, button->text(), room);
    } else if (auto* label = qobject_cast<QLabel*>(widget); label && !label->wordWrap()) {
        CheckCaption(label, label->text(), room);
    } else if (label != nullptr) {
        CheckWrapped(label);
    }
}

void CheckWindow(GameWindow& game) {
    for (const controls::Control& control : controls::MainWindow()) {
        CheckControl(game, control);
    }
}

// Each text of each record, condensed at most as far as the rule allows, within its room.
void CheckRecords(GameWindow& game) {
    for (int p = 0; p < WeighingsPerGame; ++p) {
        const ResultsPanel& panel = game.Board().View().Results(p);
        const QFontMetricsF metrics(game.Find(QStringLiteral("picResults(%1)").arg(p))->font());
        for (std::size_t row = 0; row < panel.Lines().size(); ++row) {
            for (std::size_t at = 0; at < panel.Lines()[row].size(); ++at) {
                const QString text = QString::fromStdString(panel.Lines()[row][at].Text);
                QVERIFY2(fitting::Fits(metrics.horizontalAdvance(text),
                                       twips::ToPixelsF(panel.Room(row, at))),
                         qPrintable(text));
            }
        }
    }
}

// Every menu title within the menu bar, and every item within its menu, shortcut and all.
void CheckMenus(QMenuBar* bar) {
    for (QAction* title : bar->actions()) {
        QVERIFY2(bar->rect().contains(bar->actionGeometry(title)), qPrintable(title->text()));
        for (QAction* item : title->menu()->actions()) {
            if (!item->isVisible() || item->isSeparator()) {
                continue;
            }
            const QFontMetrics metrics(title->menu()->font());
            const QString shortcut = item->shortcut().toString(QKeySequence::NativeText);
            const int needed = metrics.horizontalAdvance(Drawn(item->text())) +
                               metrics.horizontalAdvance(shortcut);
            QVERIFY2(needed < title->menu()->actionGeometry(item).width(),
                     qPrintable(item->text()));
        }
    }
}

// Answers the message the click brings with OK, once its text was seen whole inside the box.
void CheckMessageAfter(GameWindow& game, const char* control) {
    bool seen = false;
    AnswerNextModal([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        QVERIFY(box != nullptr);
        CheckMessageBox(box);
        seen = true;
        QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
    });
    game.Click(control);
    QUINDLE_TRY_VERIFY(seen);
}

// Each line within the page, condensed at most as far as the rule allows, and all of them above
// the OK button, which How To Play's page holds and The Game's window.
void CheckPrintedPage(QWidget* window, PrintedPage* page, QPushButton* ok) {
    const QFontMetrics metrics = page->fontMetrics();
    for (const QString& line : page->Printed()) {
        QVERIFY2(fitting::Fits(metrics.horizontalAdvance(line), page->width()),
                 qPrintable(QStringLiteral("\"%1\": %2 px in %3 px")
                                .arg(line)
                                .arg(metrics.horizontalAdvance(line))
                                .arg(page->width())));
    }
    const int linesBottom =
        page->mapTo(window, QPoint(0, metrics.lineSpacing() * int(page->Printed().size()))).y();
    const int okTop = ok->mapTo(window, QPoint(0, 0)).y();
    QVERIFY2(
        linesBottom <= okTop,
        qPrintable(QStringLiteral("lines to %1 px, OK from %2 px").arg(linesBottom).arg(okTop)));
}

// A help window or the About box: its title, its page or its lines, and its OK button.
void CheckHelpWindow(QWidget* window) {
    auto* ok = window->findChild<QPushButton*>("cmdOK");
    CheckTitle(window);
    CheckButton(ok);
    if (auto* page = window->findChild<PrintedPage*>("pic1")) {
        CheckPrintedPage(window, page, ok);
    }
    for (auto* label : window->findChildren<QLabel*>()) {
        CheckCaption(label, label->text(), InTwips(label->geometry()).Width);
    }
}

void CheckHelpWindows(GameWindow& game) {
    for (const char* item : {"mnuWhatIs", "mnuHow", "mnuAbout"}) {
        bool seen = false;
        AnswerNextModal([&](QWidget* window) {
            CheckHelpWindow(window);
            seen = true;
            QTest::mouseClick(window->findChild<QPushButton*>("cmdOK"), Qt::LeftButton);
        });
        game.Find<QAction>(item)->trigger();
        QVERIFY2(seen, item);
    }
}

// Its title and buttons, and each picture's caption, headers and marks, a good weighing's pans
// and their names among them.
void CheckWeighings(QWidget* window) {
    CheckTitle(window);
    for (auto* button : window->findChildren<QPushButton*>()) {
        CheckButton(button);
    }
    const auto pictures = window->findChildren<PossibilitiesPicture*>();
    QVERIFY(std::any_of(pictures.begin(), pictures.end(),
                        [](auto* picture) { return picture->Table()->columnCount() == 4; }));
    for (auto* picture : pictures) {
        CheckWrapped(picture->findChild<QLabel*>(QString(), Qt::FindDirectChildrenOnly));
        CheckHeaders(picture->Table());
        CheckMarks(picture->Table());
    }
}

// What The Weighings Show, once it has been asked for a good weighing.
void CheckWeighingsWindow(GameWindow& game) {
    bool seen = false;
    AnswerNextModal([&](QWidget* window) {
        QTest::mouseClick(window->findChild<QPushButton*>("cmdGoodWeighing"), Qt::LeftButton);
        CheckWeighings(window);
        seen = true;
        QTest::mouseClick(window->findChild<QPushButton*>("cmdOK"), Qt::LeftButton);
    });
    game.Find<QAction>("mnuWeighings")->trigger();
    QVERIFY(seen);
}

// The question, in the frame's title bar, and the answers.
void CheckPlayAgain(QWidget* dialog) {
    QCOMPARE(dialog->objectName(), QString("frmPlayAgain"));
    CheckTitle(dialog);
    for (auto* button : dialog->findChildren<QPushButton*>()) {
        CheckButton(button);
    }
}

// The verdict on a guess, and Play Again after it, each seen whole inside its box. Play Again
// closed from its frame leaves the game where it was, for another guess.
void CheckVerdictAfter(GameWindow& game, CoinIndex guess) {
    bool told = false;
    bool asked = false;
    AnswerNextModal([&](QWidget* modal) {
        AnswerNextModal([&](QWidget* dialog) {
            CheckPlayAgain(dialog);
            asked = true;
            dialog->close();
        });
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            CheckTitle(box);
            CheckMessageBox(box);
            told = true;
        }
        modal->close();
    });
    game.ClickCoin(guess);
    QVERIFY(told);
    QVERIFY(asked);
}

void Weigh(GameWindow& game, std::initializer_list<CoinIndex> left,
           std::initializer_list<CoinIndex> right) {
    const int before = game.Board().Game().Weighings;
    game.Lay(left, right);
    game.Click("cmdWeigh");
    // The pans tip by the real timer, which a busy machine may slow.
    QUINDLE_TRY_COMPARE(game.Board().Game().Weighings, before + 1);
    game.Click("cmdResetScale");
    game.Click("cmdReset");
}

// Each action's directions and bold button.
void CheckEachAction(GameWindow& game) {
    CheckWindow(game);
    CheckMenus(game.window.menuBar());
    for (const char* action :
         {"cmdLeft", "cmdRight", "cmdOff", "cmdRed", "cmdYellow", "cmdGreen", "cmdBlue"}) {
        game.Click(action);
        CheckWindow(game);
    }
}

// The messages of weighings refused, and of a seventh coin on a pan.
void CheckRefusals(GameWindow& game) {
    CheckMessageAfter(game, "cmdWeigh");
    game.Lay({1}, {2, 3});
    CheckMessageAfter(game, "cmdWeigh");
    game.Lay({4, 5, 6, 11, 12}, {7, 8, 9, 10});
    CheckMessageAfter(game, "cmdWeigh");
    game.Click("cmdLeft");
    CheckMessageAfter(game, "picCoin(7)");
    game.Click("cmdReset");
}

}  // namespace

void EveryLanguageFitsTest::EveryTextIsDrawnInsideItsControl_data() {
    QTest::addColumn<QString>("lang");
    QTest::newRow("en") << QString();
    for (const char* lang : {QUINDLE_LINGUAS}) {
        QTest::newRow(lang) << QString(lang);
    }
}

// The main window through a whole game, the help windows and the About box, What The Weighings
// Show with a good weighing, a record of each outcome with the widest lists of coins, and the
// verdicts on a wrong guess and a right one with Play Again after each: coin 1 is heavy.
void EveryLanguageFitsTest::EveryTextIsDrawnInsideItsControl() {
    QFETCH(QString, lang);
    SpeakCatalogue(lang);
    GameWindow game(1, true);
    const std::function<void()> stages[] = {
        [&] { CheckEachAction(game); },
        [&] { CheckRefusals(game); },
        [&] { CheckHelpWindows(game); },
        [&] {
            Weigh(game, {1, 2, 3, 4, 5}, {8, 9, 10, 11, 12});
        },
        [&] { CheckWeighingsWindow(game); },
        [&] {
            Weigh(game, {8, 9, 10, 11, 12}, {1, 2, 3, 4, 5});
        },
        [&] {
            Weigh(game, {2, 3, 4, 5, 6}, {7, 8, 9, 10, 11});
        },
        [&] {
            CheckRecords(game);
            game.Click("cmdGuess");
            CheckWindow(game);
        },
        [&] { CheckVerdictAfter(game, 2); },
        [&] { CheckVerdictAfter(game, 1); },
    };
    // Each stage only while the earlier ones held: after a failure the game may not stand where
    // the next stage expects it, and a message could wait for an answer that never comes.
    for (const auto& stage : stages) {
        stage();
        if (QTest::currentTestFailed()) {
            return;
        }
    }
}

QTEST_MAIN(EveryLanguageFitsTest)
#include "EveryLanguageFitsTest.moc"
