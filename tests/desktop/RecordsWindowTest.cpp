// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#include <QAccessible>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QMenu>
#include <QTest>

#include "board/RecordsText.h"
#include "board/view/RecordsWords.h"
#include "desktop/KeptRecords.h"
#include "tests/desktop/GameWindow.h"
#include "tests/desktop/OwnSettings.h"

using namespace quindle;
using namespace quindle::testing;

// Proof Mode and the records on the desktop: the Game menu's item is a setting that outlives the
// window and takes effect at the next deal; the records are counted at each guess, kept beside the
// kept game, read back at the next start or set aside when damaged, shown in their window, and
// forgotten only after Reset has asked.
class RecordsWindowTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void init();
    void ProofModeIsOffAtFirstAndAppliesFromTheNextNewGame();
    void ProofModeOutlivesTheWindowAndDealsItsFirstGame();
    void TheItemSaysWhatItDoesToAScreenReader();
    void AGuessedGameIsKeptAndTheNextWindowCountsOn();
    void TheWindowShowsEachModesFiguresAndItsLastGamesAsAList();
    void ResetAsksAndKeepsUnlessTheRecordsAreToBeForgotten();
    void AFewGamesGiveTheFiguresThePageGivesToo();
    void ADamagedOrLaterFileIsSetAsideForFreshRecords_data();
    void ADamagedOrLaterFileIsSetAsideForFreshRecords();

  private:
    OwnSettings settings_;
};

namespace {

// Normal: 3 proved, 1 lucky, 1 missed, a run of 1 after one of 2; Proof Mode: a miss, then two
// proofs.
constexpr char KeptText[] = "quindle-records-1 3 1 1 1 2 ppmlp 2 0 1 2 2 mpp";

void WriteFile(const QString& path, const QByteArray& text) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(text), text.size());
}

QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Coin 12 heavy, three weighings that tell nothing of coins 4 to 12, then coin 12 clicked: a
// lucky find. Play Again is answered Yes.
void PlayALuckyGame(GameWindow& game) {
    game.PlayToGuessing();
    AnswerNextModal([](QWidget* box) {
        AnswerNextModal([](QWidget* dialog) {
            QTest::mouseClick(dialog->findChild<QPushButton*>("cmdYes"), Qt::LeftButton);
        });
        QTest::mouseClick(qobject_cast<QMessageBox*>(box)->button(QMessageBox::Ok), Qt::LeftButton);
    });
    game.ClickCoin(12);
    QUINDLE_TRY_COMPARE(game.Board().Game().Weighings, 0);
}

// One weighing from empty pans, waited for, the scale levelled after it.
void Weigh(GameWindow& game, std::initializer_list<CoinIndex> left,
           std::initializer_list<CoinIndex> right) {
    const int before = game.Board().Game().Weighings;
    game.Click("cmdReset");
    game.Lay(left, right);
    game.Click("cmdWeigh");
    QUINDLE_TRY_COMPARE(game.Board().Game().Weighings, before + 1);
    if (game.Find("cmdResetScale")->isVisible()) {
        game.Click("cmdResetScale");
    }
}

// The guess, its message taken and Play Again answered Yes.
void Guess(GameWindow& game, CoinIndex coin) {
    AnswerNextModal([](QWidget* box) {
        AnswerNextModal([](QWidget* dialog) {
            QTest::mouseClick(dialog->findChild<QPushButton*>("cmdYes"), Qt::LeftButton);
        });
        QTest::mouseClick(qobject_cast<QMessageBox*>(box)->button(QMessageBox::Ok), Qt::LeftButton);
    });
    game.ClickCoin(coin);
    QUINDLE_TRY_COMPARE(game.Board().Game().Weighings, 0);
}

// The figures the window shows for a mode, top to bottom.
QStringList Figures(QWidget* window, int mode) {
    QStringList figures;
    for (std::size_t row = 0; row < records_words::FigureCount; ++row) {
        figures << window->findChild<QLabel*>(QStringLiteral("lblRecord%1_%2").arg(mode).arg(row))
                       ->text();
    }
    return figures;
}

// What a screen reader hears of a mode's last games: the list's name, and each item's.
QStringList HeardList(QWidget* window, const char* name) {
    QAccessibleInterface* list =
        QAccessible::queryAccessibleInterface(window->findChild<QListWidget*>(name));
    QStringList heard{list->role() == QAccessible::List ? list->text(QAccessible::Name)
                                                        : QStringLiteral("not a list")};
    for (int n = 0; n < list->childCount(); ++n) {
        heard << list->child(n)->text(QAccessible::Name);
    }
    return heard;
}

// Opens the Records window from the Game menu and hands it to the check, from inside its loop.
void InTheRecordsWindow(GameWindow& game, const std::function<void(QWidget*)>& check) {
    bool checked = false;
    AnswerNextModal([&](QWidget* window) {
        QCOMPARE(window->objectName(), QString("frmRecords"));
        check(window);
        checked = true;
        QTest::mouseClick(window->findChild<QPushButton*>("cmdOK"), Qt::LeftButton);
    });
    game.Find<QAction>("mnuRecords")->trigger();
    QVERIFY2(checked, "the Records window was never shown");
}

}  // namespace

void RecordsWindowTest::initTestCase() {
    QVERIFY(settings_.IsValid());
    settings_.Use();
}

void RecordsWindowTest::init() {
    settings_.Forget();
}

void RecordsWindowTest::ProofModeIsOffAtFirstAndAppliesFromTheNextNewGame() {
    GameWindow game;
    auto* item = game.Find<QAction>("mnuProofMode");
    QVERIFY(item->isCheckable());
    QVERIFY(!item->isChecked());
    QVERIFY(!game.Board().Game().Proof);
    const QList<QAction*> items = game.Find<QMenu>("mnuGame")->actions();
    QCOMPARE(items.indexOf(item), items.indexOf(game.Find<QAction>("mnuMarks")) + 1);

    item->trigger();
    QVERIFY(item->isChecked());
    QVERIFY(!game.Board().Game().Proof);
    game.Find<QAction>("mnuNewGame")->trigger();
    QVERIFY(game.Board().Game().Proof);
}

void RecordsWindowTest::ProofModeOutlivesTheWindowAndDealsItsFirstGame() {
    {
        GameWindow game;
        game.Find<QAction>("mnuProofMode")->trigger();
    }
    QVERIFY(Contents(settings_.File()).contains("proofMode=true"));
    GameWindow game;
    QVERIFY(game.Find<QAction>("mnuProofMode")->isChecked());
    QVERIFY(game.Board().Game().Proof);
}

void RecordsWindowTest::TheItemSaysWhatItDoesToAScreenReader() {
    GameWindow game;
    auto* menu = game.Find<QMenu>("mnuGame");
    menu->popup(game.window.mapToGlobal(QPoint(0, 0)));
    QUINDLE_TRY_VERIFY(menu->isVisible());
    QAccessibleInterface* shown = QAccessible::queryAccessibleInterface(menu);
    QString heard;
    for (int n = 0; n < shown->childCount(); ++n) {
        if (shown->child(n)->text(QAccessible::Name) == "Proof Mode") {
            heard = shown->child(n)->text(QAccessible::Description);
        }
    }
    menu->hide();
    QCOMPARE(heard, QString("The scale hides the odd coin as long as the weighings allow, so only"
                            " a plan that is sure of the coin finds it. A change applies from the"
                            " next new game."));
}

// The records file is written once the guess's event has finished, and a window started again
// on the folder counts on from it.
void RecordsWindowTest::AGuessedGameIsKeptAndTheNextWindowCountsOn() {
    const QTemporaryDir folder;
    const QString path = folder.filePath("records");
    {
        GameWindow game(12, true, folder.path());
        QVERIFY(!QFile::exists(path));
        PlayALuckyGame(game);
        QCOMPARE(Contents(path), QByteArray("quindle-records-1 0 1 0 0 0 l 0 0 0 0 0 -"));
    }
    GameWindow again(12, true, folder.path());
    PlayALuckyGame(again);
    QCOMPARE(Contents(path), QByteArray("quindle-records-1 0 2 0 0 0 ll 0 0 0 0 0 -"));
}

void RecordsWindowTest::TheWindowShowsEachModesFiguresAndItsLastGamesAsAList() {
    const QTemporaryDir folder;
    WriteFile(folder.filePath("records"), KeptText);
    GameWindow game(12, true, folder.path());
    InTheRecordsWindow(game, [](QWidget* window) {
        QCOMPARE(Figures(window, 0), QStringList({"5", "4", "3", "1", "1", "2"}));
        QCOMPARE(Figures(window, 1), QStringList({"3", "2", "2", "0", "2", "2"}));
        QCOMPARE(
            HeardList(window, "lstLastNormal"),
            QStringList({"Normal: the last 5 games", "Game 1: the coin found with proof",
                         "Game 2: the coin found with proof", "Game 3: the coin missed",
                         "Game 4: the coin found by luck", "Game 5: the coin found with proof"}));
        QCOMPARE(HeardList(window, "lstLastProof"),
                 QStringList({"Proof Mode: the last 3 games", "Game 1: the coin missed",
                              "Game 2: the coin found with proof",
                              "Game 3: the coin found with proof"}));
    });
}

// Reset asks; Keep, the default, leaves everything; Forget empties both modes, in the window and
// in the file.
void RecordsWindowTest::ResetAsksAndKeepsUnlessTheRecordsAreToBeForgotten() {
    const QTemporaryDir folder;
    const QString path = folder.filePath("records");
    WriteFile(path, KeptText);
    GameWindow game(12, true, folder.path());
    InTheRecordsWindow(game, [&path](QWidget* window) {
        for (bool forget : {false, true}) {
            QString asked;
            AnswerNextModal([forget, &asked](QWidget* modal) {
                auto* box = qobject_cast<QMessageBox*>(modal);
                QVERIFY(box != nullptr);
                asked = box->text();
                QCOMPARE(box->defaultButton(), box->button(QMessageBox::Cancel));
                QCOMPARE(box->button(QMessageBox::Ok)->text(), QString("Forget"));
                QCOMPARE(box->button(QMessageBox::Cancel)->text(), QString("Keep"));
                QTest::mouseClick(box->button(forget ? QMessageBox::Ok : QMessageBox::Cancel),
                                  Qt::LeftButton);
            });
            QTest::mouseClick(window->findChild<QPushButton*>("cmdReset"), Qt::LeftButton);
            QCOMPARE(asked, QString("Forget every record of both modes? This cannot be undone."));
            if (!forget) {
                QCOMPARE(Figures(window, 0).first(), QString("5"));
                QCOMPARE(Contents(path), QByteArray(KeptText));
            }
        }
        QCOMPARE(Figures(window, 0), QStringList({"0", "0", "0", "0", "0", "0"}));
        QCOMPARE(Figures(window, 1), QStringList({"0", "0", "0", "0", "0", "0"}));
        QCOMPARE(HeardList(window, "lstLastProof"), QStringList({"Proof Mode: no game yet"}));
        QCOMPARE(Contents(path), QByteArray("quindle-records-1 0 0 0 0 0 - 0 0 0 0 0 -"));
    });
}

// Coin 12 heavy: proved by 12 against 1 and then 1 twice against 2; found by luck and missed
// after three weighings of 1 against 3; then in Proof Mode the trap, 1-4 against 5-8, 9 against
// 10 and 11 against 12, and a guess. The browser test RecordsWindow plays the same games on the
// page and finds the same figures.
void RecordsWindowTest::AFewGamesGiveTheFiguresThePageGivesToo() {
    const QTemporaryDir folder;
    GameWindow game(12, true, folder.path());
    Weigh(game, {12}, {1});
    Weigh(game, {1}, {2});
    Weigh(game, {1}, {2});
    Guess(game, 12);
    for (CoinIndex guess : {12, 5}) {
        for (int n = 0; n < WeighingsPerGame; ++n) {
            Weigh(game, {1}, {3});
        }
        Guess(game, guess);
    }
    game.Find<QAction>("mnuProofMode")->trigger();
    game.Find<QAction>("mnuNewGame")->trigger();
    Weigh(game, {1, 2, 3, 4}, {5, 6, 7, 8});
    Weigh(game, {9}, {10});
    Weigh(game, {11}, {12});
    Guess(game, 11);
    QCOMPARE(Contents(folder.filePath("records")),
             QByteArray("quindle-records-1 1 1 1 0 1 plm 0 0 1 0 0 m"));
    InTheRecordsWindow(game, [](QWidget* window) {
        QCOMPARE(Figures(window, 0), QStringList({"3", "2", "1", "1", "0", "1"}));
        QCOMPARE(Figures(window, 1), QStringList({"1", "0", "0", "0", "0", "0"}));
        QCOMPARE(HeardList(window, "lstLastNormal"),
                 QStringList({"Normal: the last 3 games", "Game 1: the coin found with proof",
                              "Game 2: the coin found by luck", "Game 3: the coin missed"}));
        QCOMPARE(HeardList(window, "lstLastProof"),
                 QStringList({"Proof Mode: the last game", "Game 1: the coin missed"}));
    });
}

void RecordsWindowTest::ADamagedOrLaterFileIsSetAsideForFreshRecords_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("garbage") << QByteArray("\x89PNG\r\n\x1a\n\0\0", 10);
    QTest::newRow("a later version")
        << QByteArray("quindle-records-2 3 1 1 1 2 ppmlp 2 0 1 2 2 mpp");
    QTest::newRow("cut short") << QByteArray("quindle-records-1 3 1 1 1 2 ppmlp 2 0 1");
    QTest::newRow("a run longer than its last games")
        << QByteArray("quindle-records-1 3 1 1 3 3 ppmlp 2 0 1 2 2 mpp");
}

void RecordsWindowTest::ADamagedOrLaterFileIsSetAsideForFreshRecords() {
    QFETCH(QByteArray, text);
    const QTemporaryDir folder;
    const QString path = folder.filePath("records");
    WriteFile(path, text);
    QTest::ignoreMessage(
        QtWarningMsg,
        QRegularExpression("^Quindle: the kept records could not be read; they are set aside as " +
                           QRegularExpression::escape(path) +
                           "\\.refused-\\d{8}T\\d{9}Z, and fresh records begin$"));
    GameWindow game(12, true, folder.path());
    QCOMPARE(game.Board().GameRecords(), Records{});
    const QStringList left = QDir(folder.path()).entryList(QDir::Files, QDir::Name);
    QCOMPARE(left.size(), 2);
    QCOMPARE(left[0], QString("game"));
    QVERIFY2(left[1].startsWith("records.refused-"), qPrintable(left[1]));
    QCOMPARE(Contents(folder.filePath(left[1])), text);
    PlayALuckyGame(game);
    QCOMPARE(Contents(path), QByteArray("quindle-records-1 0 1 0 0 0 l 0 0 0 0 0 -"));
}

QTEST_MAIN(RecordsWindowTest)
#include "RecordsWindowTest.moc"
