// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#include <QAction>
#include <QDir>
#include <QFile>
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
    void ADamagedCatalogueGivesWayToTheNext_data();
    void ADamagedCatalogueGivesWayToTheNext();
    void QtsOwnWordsFollowTheGame_data();
    void QtsOwnWordsFollowTheGame();
};

namespace {

// Both lists follow the order in which WordsShown collects its words: two buttons, the second
// menu, the label, then the message box's title and text. They are compared whole, so an entry
// added to one place is needed in all three.
const QStringList german{"&Wiegen",     "Links",
                         "&Spiel",      "Mit diesen Knöpfen färben Sie einzelne Münzen.",
                         "Moment mal!", "Wie wäre es, ein paar Münzen auf die Waage zu legen?"};
const QStringList english{"&Weigh Coins", "Left",
                          "Ga&me",        "Use these buttons to color individual coins.",
                          "Hey!",         "How about putting some coins on the scale?"};

// The words of a new main window, and those of the message box that Weigh Coins opens with
// the pans empty.
QStringList WordsShown() {
    // The window is built here, after the caller has set the language, so its words come from the
    // catalogue then in use.
    GameWindow game;
    QStringList seen{
        game.Find<QPushButton>("cmdWeigh")->text(), game.Find<QPushButton>("cmdLeft")->text(),
        game.window.menuBar()->actions().at(1)->text(), game.Find<QLabel>("lblColors")->text()};
    // The answer is arranged before the click that opens the box. It adds the last two words and
    // closes the box, so the list is complete when it is returned.
    AnswerNextModal([&](QWidget* box) {
        seen << box->windowTitle() << qobject_cast<QMessageBox*>(box)->text();
        QTest::mouseClick(qobject_cast<QMessageBox*>(box)->button(QMessageBox::Ok), Qt::LeftButton);
    });
    game.Click("cmdWeigh");
    return seen;
}

// Sets the environment of the whole process, which lasts until the next call, so each test calls
// this before it chooses a language. LC_ALL and LC_MESSAGES take precedence over LANG for messages
// and are removed, so that the settings of the machine running the test cannot decide the outcome.
void AskFor(const QByteArray& languages, const QByteArray& lang) {
    qputenv("LANGUAGE", languages);
    qputenv("LANG", lang);
    qunsetenv("LC_ALL");
    qunsetenv("LC_MESSAGES");
    language::Speak("");
}

// This is the usual gettext layout, in which each language has its own folder with LC_MESSAGES
// inside it.
QString CatalogueIn(const QString& folder, const QString& language) {
    return folder + "/" + language + "/LC_MESSAGES/quindle.mo";
}

// Empty bytes still create a file, of length zero, which is how a test gets a catalogue that
// exists but holds nothing. The file is closed on return, so its contents are on disk before a
// catalogue is looked for.
void Install(const QString& folder, const QString& language, const QByteArray& bytes) {
    QVERIFY(QDir(folder).mkpath(language + "/LC_MESSAGES"));
    QFile file(CatalogueIn(folder, language));
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

QByteArray BuiltCatalogue(const QString& language) {
    QFile file(CatalogueIn(QUINDLE_LOCALE_BUILD_DIR, language));
    if (!file.open(QIODevice::ReadOnly)) {
        // QVERIFY cannot be used here, because it leaves the function with a bare return and this
        // one has a value to give. A missing catalogue therefore stops the whole run.
        qFatal("no catalogue built for %s", qPrintable(language));
    }
    return file.readAll();
}

}  // namespace

void LanguageTest::TheEnvironmentChoosesTheLanguage_data() {
    QTest::addColumn<QByteArray>("languages");
    QTest::addColumn<QByteArray>("lang");
    QTest::addColumn<QStringList>("shown");
    QTest::newRow("LANGUAGE=de") << QByteArray("de") << QByteArray("C.UTF-8") << german;
    // The build folder is asked for de_DE.UTF-8 and must answer with plain German, so region and
    // encoding may not stand in the way.
    QTest::newRow("LANG=de_DE.UTF-8") << QByteArray() << QByteArray("de_DE.UTF-8") << german;
    // No catalogue exists for xx, so the next language in the colon-separated list has to be
    // tried.
    QTest::newRow("LANGUAGE=xx:de") << QByteArray("xx:de") << QByteArray() << german;
    QTest::newRow("LANGUAGE=xx") << QByteArray("xx") << QByteArray("xx_YY.UTF-8") << english;
    QTest::newRow("C locale") << QByteArray() << QByteArray("C.UTF-8") << english;
}

void LanguageTest::TheEnvironmentChoosesTheLanguage() {
    QFETCH(QByteArray, languages);
    QFETCH(QByteArray, lang);
    QFETCH(QStringList, shown);
    AskFor(languages, lang);
    SpeakPlayersLanguage(QUINDLE_LOCALE_BUILD_DIR);
    QCOMPARE(WordsShown(), shown);
}

// A French catalogue that is no catalogue, in a folder where German is whole.
void LanguageTest::ADamagedCatalogueGivesWayToTheNext_data() {
    QTest::addColumn<QByteArray>("french");
    QTest::addColumn<QByteArray>("languages");
    QTest::addColumn<QStringList>("shown");
    // Keeping the first 2000 bytes leaves a file that begins like a real catalogue but lacks its
    // end. This needs the built French one to be longer than that, or nothing would be cut.
    const QByteArray cutShort = BuiltCatalogue("fr").left(2000);
    QTest::newRow("cut short, then German") << cutShort << QByteArray("fr:de") << german;
    QTest::newRow("empty, then German") << QByteArray() << QByteArray("fr:de") << german;
    // Only fr and de are installed, so this row also needs fr_FR and de_AT to be looked up without
    // their regions.
    QTest::newRow("not a catalogue, then German")
        << QByteArray("Bonjour") << QByteArray("fr_FR:de_AT") << german;
    QTest::newRow("cut short alone") << cutShort << QByteArray("fr") << english;
}

void LanguageTest::ADamagedCatalogueGivesWayToTheNext() {
    QFETCH(QByteArray, french);
    QFETCH(QByteArray, languages);
    QFETCH(QStringList, shown);
    // The folder is deleted when this object goes out of scope, so it has to outlive both the
    // choice of language and the window.
    QTemporaryDir catalogues;
    Install(catalogues.path(), "fr", french);
    Install(catalogues.path(), "de", BuiltCatalogue("de"));
    AskFor(languages, "C.UTF-8");
    SpeakPlayersLanguage(catalogues.path());
    QCOMPARE(WordsShown(), shown);
}

// A message box's button is Qt's own, and speaks the game's language from Qt's translations;
// English again once the game speaks English (the rows run in this order).
void LanguageTest::QtsOwnWordsFollowTheGame_data() {
    QTest::addColumn<QByteArray>("languages");
    QTest::addColumn<QString>("ok");
    QTest::newRow("es") << QByteArray("es") << QString("Aceptar");
    // The Spanish row ran just before in the same process, so OK appears here only if Qt's Spanish
    // words are no longer in use.
    QTest::newRow("then no catalogue") << QByteArray("xx") << QString("OK");
}

void LanguageTest::QtsOwnWordsFollowTheGame() {
    QFETCH(QByteArray, languages);
    QFETCH(QString, ok);
    AskFor(languages, "C.UTF-8");
    SpeakPlayersLanguage(QUINDLE_LOCALE_BUILD_DIR);
    GameWindow game;
    QString shown;
    // The button's text is copied before the click, since the click closes the box.
    AnswerNextModal([&](QWidget* box) {
        QAbstractButton* button = qobject_cast<QMessageBox*>(box)->button(QMessageBox::Ok);
        shown = button->text();
        QTest::mouseClick(button, Qt::LeftButton);
    });
    game.Click("cmdWeigh");
    QCOMPARE(shown, ok);
}

// This supplies main with a QApplication, which the widgets need. The .moc include after it is
// required because a class with Q_OBJECT is defined in a source file.
QTEST_MAIN(LanguageTest)
#include "LanguageTest.moc"
