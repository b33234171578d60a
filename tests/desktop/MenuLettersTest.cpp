// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include "board/language/Translated.h"
#include "desktop/PlayersLanguage.h"
#include "tests/desktop/GameWindow.h"
#include "tests/desktop/ModalAnswer.h"
#include "tests/desktop/OwnSettings.h"

using namespace quindle;
using namespace quindle::testing;

// A key pressed in the open Game menu, as X11 gives it: the letter its layout types and the xkb
// keycode of its place on the keyboard.
class MenuLettersTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void init();
    void AKeyChoosesByItsLetterOrItsPlace_data();
    void AKeyChoosesByItsLetterOrItsPlace();

  private:
    OwnSettings settings_;
};

namespace {

// Qt names a Cyrillic letter's key by its capital.
constexpr int KeyKa = 0x041A;
constexpr int KeyBe = 0x0411;
constexpr int KeyZe = 0x0417;
constexpr int KeyTe = 0x0422;

// The xkb keycodes of a few keys of a PC keyboard, by the Latin letter or sign on them.
constexpr quint32 KeyR = 27;
constexpr quint32 KeyP = 33;
constexpr quint32 KeyN = 57;
constexpr quint32 KeyComma = 59;

void Speak(const QByteArray& language) {
    qputenv("LANGUAGE", language);
    qputenv("LANG", "C.UTF-8");
    qunsetenv("LC_ALL");
    qunsetenv("LC_MESSAGES");
    language::Speak("");
    SpeakPlayersLanguage(QUINDLE_LOCALE_BUILD_DIR);
}

// The window the key opened, closed as soon as it shows, whether Proof Mode is on, and whether
// the menu is still open.
QString Effect(GameWindow& game, QMenu* menu, QKeyEvent& key) {
    // The menu chooses within the press.
    const QString opened = ModalOpenedBy([&] { QApplication::sendEvent(menu, &key); });
    return QStringList{opened,
                       game.Find<QAction>("mnuProofMode")->isChecked() ? "proof on" : "proof off",
                       menu->isVisible() ? "menu open" : "menu closed"}
        .join(", ");
}

}  // namespace

// The game's settings file lives in a folder of the test's own, never the player's: a key that
// chooses the wrong item may turn Proof Mode on.
void MenuLettersTest::initTestCase() {
    QVERIFY(settings_.IsValid());
    settings_.Use();
}

// Each key meets Proof Mode off, whatever the key before it chose.
void MenuLettersTest::init() {
    settings_.Forget();
}

void MenuLettersTest::AKeyChoosesByItsLetterOrItsPlace_data() {
    QTest::addColumn<QByteArray>("language");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("text");
    QTest::addColumn<quint32>("place");
    QTest::addColumn<QString>("effect");
    const QString records = "quindle::frmRecords, proof off, menu closed";
    const QString nothing = "no window, proof off, menu open";
    QTest::newRow("ru: к on the R key")
        << QByteArray("ru") << KeyKa << int(Qt::NoModifier) << "к" << KeyR << records;
    QTest::newRow("ru: Alt+к on the R key")
        << QByteArray("ru") << KeyKa << int(Qt::AltModifier) << "к" << KeyR << records;
    QTest::newRow("ru: r on the R key")
        << QByteArray("ru") << int(Qt::Key_R) << int(Qt::NoModifier) << "r" << KeyR << records;
    QTest::newRow("ru: з on the P key") << QByteArray("ru") << KeyZe << int(Qt::NoModifier) << "з"
                                        << KeyP << "no window, proof on, menu closed";
    QTest::newRow("ru: т on the N key") << QByteArray("ru") << KeyTe << int(Qt::NoModifier) << "т"
                                        << KeyN << "no window, proof off, menu closed";
    QTest::newRow("ru: б on the comma key")
        << QByteArray("ru") << KeyBe << int(Qt::NoModifier) << "б" << KeyComma << nothing;
    QTest::newRow("en: r on the R key")
        << QByteArray("xx") << int(Qt::Key_R) << int(Qt::NoModifier) << "r" << KeyR << records;
    QTest::newRow("en: r typed on the P key")
        << QByteArray("xx") << int(Qt::Key_R) << int(Qt::NoModifier) << "r" << KeyP << records;
    QTest::newRow("en: , on the comma key") << QByteArray("xx") << int(Qt::Key_Comma)
                                            << int(Qt::NoModifier) << "," << KeyComma << nothing;
}

void MenuLettersTest::AKeyChoosesByItsLetterOrItsPlace() {
    QFETCH(QByteArray, language);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, text);
    QFETCH(quint32, place);
    QFETCH(QString, effect);
    Speak(language);
    GameWindow game;
    auto* menu = game.Find<QMenu>("mnuGame");
    // The menu speaks the language the row names.
    QCOMPARE(menu->title(), language == "ru" ? QString("Игра (&M)") : QString("Ga&me"));
    game.window.menuBar()->setActiveAction(menu->menuAction());
    QUINDLE_TRY_VERIFY(menu->isVisible());
    QKeyEvent press(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers), place, 0, 0, text);
    QCOMPARE(Effect(game, menu, press), effect);
}

QTEST_MAIN(MenuLettersTest)
#include "MenuLettersTest.moc"
