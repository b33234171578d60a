// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

#include "board/language/Translated.h"
#include "board/view/Controls.h"
#include "board/view/Fitting.h"
#include "desktop/FittedFont.h"
#include "desktop/ResultsPanelView.h"
#include "desktop/Twips.h"
#include "tests/desktop/GameWindow.h"

using namespace quindle;
using namespace quindle::testing;

// In every language the build compiles, and in English, each caption and record of the main
// window is drawn inside its control, each menu item inside its menu and each message inside its
// box, with the game's own font at whatever scale Qt runs at: longer words are condensed as the
// board's rule allows, and a translation too long for it fails here.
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

// The widest the text is drawn with the widget's own font, against its room.
void CheckCaption(QWidget* widget, const QString& caption, int roomTwips) {
    const double drawn = QFontMetricsF(widget->font()).horizontalAdvance(Drawn(caption));
    QVERIFY2(drawn <= twips::ToPixelsF(roomTwips),
             qPrintable(QStringLiteral("%1 \"%2\": %3 px in %4 px")
                            .arg(widget->objectName(), caption)
                            .arg(drawn)
                            .arg(twips::ToPixelsF(roomTwips))));
}

void CheckControl(GameWindow& game, const controls::Control& control) {
    auto* widget = game.Find(QString::fromStdString(control.Name));
    const int room = fitting::CaptionRoom(control.Is, control.Place);
    if (auto* button = qobject_cast<QPushButton*>(widget)) {
        CheckCaption(button, button->text(), room);
    } else if (auto* label = qobject_cast<QLabel*>(widget); label && !label->wordWrap()) {
        CheckCaption(label, label->text(), room);
    } else if (label != nullptr) {
        // A centred label wraps, and its lines must stand within its height.
        const QFontMetrics metrics = label->fontMetrics();
        const QRect box = label->contentsRect();
        const QRect needed =
            metrics.boundingRect(box, Qt::TextWordWrap | Qt::AlignHCenter, label->text());
        QVERIFY2(needed.width() <= box.width() &&
                     needed.height() / metrics.height() * metrics.lineSpacing() <= box.height(),
                 qPrintable(label->text()));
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
        for (auto* label : box->findChildren<QLabel*>()) {
            const QRect needed = label->fontMetrics().boundingRect(label->contentsRect(),
                                                                   Qt::TextWordWrap, label->text());
            QVERIFY2(label->contentsRect().contains(needed), qPrintable(label->text()));
            QVERIFY(box->rect().contains(label->geometry()));
        }
        seen = true;
        QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
    });
    game.Click(control);
    QTRY_VERIFY(seen);
}

void Weigh(GameWindow& game, std::initializer_list<CoinIndex> left,
           std::initializer_list<CoinIndex> right) {
    const int before = game.Board().Game().Weighings;
    game.Lay(left, right);
    game.Click("cmdWeigh");
    // The pans tip by the real timer, which a busy machine may slow.
    QTRY_COMPARE_WITH_TIMEOUT(game.Board().Game().Weighings, before + 1, 20000);
    game.Click("cmdResetScale");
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

// Each action's directions and bold button, the messages of weighings refused and of a seventh
// coin on a pan, and a record of each outcome with the widest lists of coins: coin 1 is heavy.
void EveryLanguageFitsTest::EveryTextIsDrawnInsideItsControl() {
    QFETCH(QString, lang);
    SpeakCatalogue(lang);
    GameWindow game(1, true);
    CheckWindow(game);
    CheckMenus(game.window.menuBar());
    for (const char* action :
         {"cmdLeft", "cmdRight", "cmdOff", "cmdRed", "cmdYellow", "cmdGreen", "cmdBlue"}) {
        game.Click(action);
        CheckWindow(game);
    }
    CheckMessageAfter(game, "cmdWeigh");
    game.Lay({1}, {2, 3});
    CheckMessageAfter(game, "cmdWeigh");
    game.Lay({4, 5, 6, 11, 12}, {7, 8, 9, 10});
    CheckMessageAfter(game, "cmdWeigh");
    game.Click("cmdLeft");
    CheckMessageAfter(game, "picCoin(7)");
    game.Click("cmdReset");
    Weigh(game, {1, 2, 3, 4, 5}, {8, 9, 10, 11, 12});
    Weigh(game, {8, 9, 10, 11, 12}, {1, 2, 3, 4, 5});
    Weigh(game, {2, 3, 4, 5, 6}, {7, 8, 9, 10, 11});
    CheckRecords(game);
    game.Click("cmdGuess");
    CheckWindow(game);
}

QTEST_MAIN(EveryLanguageFitsTest)
#include "EveryLanguageFitsTest.moc"
