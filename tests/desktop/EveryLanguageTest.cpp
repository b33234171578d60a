// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#include <QAccessible>
#include <QDialog>
#include <QFile>
#include <QKeySequence>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

#include "board/language/Translated.h"
#include "desktop/PlayersLanguage.h"
#include "tests/desktop/GameWindow.h"

using namespace quindle;
using namespace quindle::testing;

// A whole game in each shipped language, played by keyboard alone, its Alt letters read from the
// captions as a player reads them, and all a screen reader is told on the way read back: nothing
// may be left in English. A new catalogue in po/LINGUAS is played with no change here.
class EveryLanguageTest : public QObject {
    Q_OBJECT

  private slots:
    void AWholeGameByKeyboardSaysNothingInEnglish_data();
    void AWholeGameByKeyboardSaysNothingInEnglish();
};

namespace {

// A string of the catalogue as written, its escapes undone.
QString Unquoted(const QString& line) {
    const int open = line.indexOf('"');
    QString text = line.mid(open + 1, line.lastIndexOf('"') - open - 1);
    return text.replace("\\n", "\n").replace("\\\"", "\"").replace("\\\\", "\\");
}

struct Message {
    QStringList English;
    QStringList Translated;
};

// The catalogue's messages: each English text (and its plural) with its translations.
QList<Message> Messages(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        qFatal("cannot read %s", qPrintable(path));
    }
    QList<Message> messages;
    QString* last = nullptr;
    for (const QString& line : QString::fromUtf8(file.readAll()).split('\n')) {
        if (line.startsWith("msgid ")) {
            messages.append({{Unquoted(line)}, {}});
            last = &messages.last().English.last();
        } else if (line.startsWith("msgid_plural ")) {
            messages.last().English << Unquoted(line);
            last = &messages.last().English.last();
        } else if (line.startsWith("msgstr")) {
            messages.last().Translated << Unquoted(line);
            last = &messages.last().Translated.last();
        } else if (line.startsWith('"') && last != nullptr) {
            *last += Unquoted(line);
        }
    }
    return messages;
}

// A pattern that matches an English text however its placeholders are filled, for each English
// text the catalogue says otherwise. Texts with too few letters of their own to tell ("{n}.") and
// those a language keeps as they are ("OK") are no sign of English.
QList<QRegularExpression> EnglishLeftOver(const QString& catalogue) {
    static const QRegularExpression placeholder("\\\\\\{[a-z]+\\\\\\}");
    static const QRegularExpression letter("[A-Za-z]");
    QList<QRegularExpression> patterns;
    for (const Message& message : Messages(catalogue)) {
        for (const QString& english : message.English) {
            QString text = english;
            text.remove('&');
            const bool kept = message.Translated.contains(english);
            QString literal = text;
            literal.remove(QRegularExpression("\\{[a-z]+\\}"));
            if (kept || literal.count(letter) < 4) {
                continue;
            }
            QString pattern = QRegularExpression::escape(text).replace(placeholder, ".+");
            patterns << QRegularExpression(QRegularExpression::anchoredPattern(pattern));
        }
    }
    return patterns;
}

// Every name, description and value that the accessibility tree under a window tells.
void Told(QAccessibleInterface* node, QStringList& told) {
    if (node == nullptr) {
        return;
    }
    for (const auto kind : {QAccessible::Name, QAccessible::Description, QAccessible::Value}) {
        const QString text = node->text(kind).remove('&');
        if (!text.isEmpty()) {
            told << text;
        }
    }
    for (int i = 0; i < node->childCount(); ++i) {
        Told(node->child(i), told);
    }
}

void Tell(QWidget* window, QStringList& told) {
    Told(QAccessible::queryAccessibleInterface(window), told);
}

QKeySequence AltLetter(QAbstractButton* button) {
    const QKeySequence letter = QKeySequence::mnemonic(button->text());
    if (letter.isEmpty()) {
        qFatal("%s has no Alt letter", qPrintable(button->text()));
    }
    return letter;
}

void PressAltLetter(GameWindow& game, const QString& button) {
    QSignalSpy clicked(game.Find<QAbstractButton>(button), &QAbstractButton::clicked);
    QTest::keySequence(&game.window, AltLetter(game.Find<QAbstractButton>(button)));
    QUINDLE_TRY_COMPARE(clicked.count(), 1);
}

QString Focused() {
    return QApplication::focusWidget() != nullptr ? QApplication::focusWidget()->objectName()
                                                  : QString();
}

void TabTo(const QString& name) {
    for (int presses = 0; presses < 60 && Focused() != name; ++presses) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    QCOMPARE(Focused(), name);
}

// The pan's side chosen by its button, then the coins from the tray by arrows and Space.
void LayOut(std::initializer_list<int> left, std::initializer_list<int> right) {
    for (const auto& [side, coins] : {std::pair{"cmdLeft", left}, std::pair{"cmdRight", right}}) {
        TabTo(side);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        TabTo(QStringLiteral("picCoin(%1)").arg(*coins.begin()));
        int at = *coins.begin();
        for (int coin : coins) {
            for (; at < coin; ++at) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
            }
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        }
    }
}

}  // namespace

void EveryLanguageTest::AWholeGameByKeyboardSaysNothingInEnglish_data() {
    QTest::addColumn<QString>("lang");
    for (const QString& lang : QString(QUINDLE_LINGUAS).split(' ')) {
        QTest::newRow(qPrintable(lang)) << lang;
    }
}

void EveryLanguageTest::AWholeGameByKeyboardSaysNothingInEnglish() {
    QFETCH(QString, lang);
    qputenv("LANGUAGE", lang.toUtf8());
    qputenv("LANG", "C.UTF-8");
    qunsetenv("LC_ALL");
    qunsetenv("LC_MESSAGES");
    language::Speak("");
    SpeakPlayersLanguage(QUINDLE_LOCALE_BUILD_DIR);

    GameWindow game(7, false);
    QStringList told;
    Tell(&game.window, told);
    LayOut({1, 2, 3, 4}, {5, 6, 7, 8});
    PressAltLetter(game, "cmdWeigh");
    QUINDLE_TRY_VERIFY(game.Find("cmdResetScale")->isVisible());
    Tell(&game.window, told);
    PressAltLetter(game, "cmdResetScale");
    PressAltLetter(game, "cmdReset");
    LayOut({5, 6}, {7, 8});
    PressAltLetter(game, "cmdWeigh");
    QUINDLE_TRY_VERIFY(game.Find("cmdResetScale")->isVisible());
    PressAltLetter(game, "cmdReset");
    LayOut({7}, {1});
    PressAltLetter(game, "cmdWeigh");
    QUINDLE_TRY_VERIFY(game.Find("cmdGuess")->isVisible());
    Tell(&game.window, told);

    bool playedAgain = false;
    AnswerNextModal([&](QWidget* verdict) {
        Tell(verdict, told);
        AnswerNextModal([&](QWidget* playAgain) {
            Tell(playAgain, told);
            const QString yes = QString::fromUtf8(TranslatedIn("Play Again?", "&Yes"));
            for (QPushButton* button : playAgain->findChildren<QPushButton*>()) {
                if (button->text() == yes) {
                    QTest::keySequence(playAgain, AltLetter(button));
                    playedAgain = true;
                }
            }
        });
        QTest::keyClick(verdict, Qt::Key_Return);
    });
    TabTo("picCoin(7)");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QVERIFY(playedAgain);
    QUINDLE_TRY_COMPARE(game.Board().Game().Weighings, 0);

    const QList<QRegularExpression> english =
        EnglishLeftOver(QStringLiteral(QUINDLE_PO_DIR "/%1.po").arg(lang));
    QVERIFY(english.size() > 100);
    told.removeDuplicates();
    QStringList leftInEnglish;
    for (const QString& text : told) {
        for (const QRegularExpression& pattern : english) {
            if (pattern.match(text).hasMatch()) {
                leftInEnglish << text + "  (" + pattern.pattern() + ")";
            }
        }
    }
    QVERIFY2(leftInEnglish.isEmpty(), qPrintable(leftInEnglish.join('\n')));
}

QTEST_MAIN(EveryLanguageTest)

#include "EveryLanguageTest.moc"
