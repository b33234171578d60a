// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

#include "board/language/Translated.h"
#include "desktop/PlayersLanguage.h"
#include "tests/desktop/GameWindow.h"

using namespace quindle;
using namespace quindle::testing;

// The window in the language the environment asks for, as the program chooses it at start-up
// from the catalogues the build compiled; English, whole, where no catalogue answers.
class LanguageTest : public QObject {
    Q_OBJECT

  private slots:
    void TheEnvironmentChoosesTheLanguage_data();
    void TheEnvironmentChoosesTheLanguage();
};

void LanguageTest::TheEnvironmentChoosesTheLanguage_data() {
    QTest::addColumn<QByteArray>("languages");
    QTest::addColumn<QByteArray>("lang");
    QTest::addColumn<QStringList>("shown");
    const QStringList german{"&Wiegen", "Links",
                             "S&piel",  "Mit diesen Knöpfen färben Sie einzelne Münzen.",
                             "Hallo!",  "Wie wäre es, ein paar Münzen auf die Waage zu legen?"};
    const QStringList english{"&Weigh Coins", "Left",
                              "Ga&me",        "Use these buttons to color individual coins.",
                              "Hey!",         "How about putting some coins on the scale?"};
    QTest::newRow("LANGUAGE=de") << QByteArray("de") << QByteArray("C.UTF-8") << german;
    QTest::newRow("LANG=de_DE.UTF-8") << QByteArray() << QByteArray("de_DE.UTF-8") << german;
    QTest::newRow("LANGUAGE=xx:de") << QByteArray("xx:de") << QByteArray() << german;
    QTest::newRow("LANGUAGE=xx") << QByteArray("xx") << QByteArray("xx_YY.UTF-8") << english;
    QTest::newRow("C locale") << QByteArray() << QByteArray("C.UTF-8") << english;
}

void LanguageTest::TheEnvironmentChoosesTheLanguage() {
    QFETCH(QByteArray, languages);
    QFETCH(QByteArray, lang);
    QFETCH(QStringList, shown);
    qputenv("LANGUAGE", languages);
    qputenv("LANG", lang);
    qunsetenv("LC_ALL");
    qunsetenv("LC_MESSAGES");
    language::Speak("");
    SpeakPlayersLanguage(QUINDLE_LOCALE_BUILD_DIR);

    GameWindow game;
    QStringList seen{
        game.Find<QPushButton>("cmdWeigh")->text(), game.Find<QPushButton>("cmdLeft")->text(),
        game.window.menuBar()->actions().at(1)->text(), game.Find<QLabel>("lblColors")->text()};
    AnswerNextModal([&](QWidget* box) {
        seen << box->windowTitle() << qobject_cast<QMessageBox*>(box)->text();
        QTest::mouseClick(qobject_cast<QMessageBox*>(box)->button(QMessageBox::Ok), Qt::LeftButton);
    });
    game.Click("cmdWeigh");
    QCOMPARE(seen, shown);
}

QTEST_MAIN(LanguageTest)
#include "LanguageTest.moc"
