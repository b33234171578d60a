// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTest>
#include <optional>

#include "board/SavedGameText.h"
#include "desktop/KeptGame.h"
#include "tests/desktop/GameWindow.h"
#include "tests/desktop/WindowMatchesBoard.h"

using namespace quindle;
using namespace quindle::testing;

// The desktop keeps its game as the page does: after every finished event, whole, in the state
// folder, dealt back at the next start; set aside when it cannot be dealt back; forgotten when
// the program ends with its game.
class KeptGameTest : public QObject {
    Q_OBJECT

  private slots:
    void TheStateFolderFollowsTheDesktopsRules_data();
    void TheStateFolderFollowsTheDesktopsRules();
    void AWindowClosedComesBackAsItWas_data();
    void AWindowClosedComesBackAsItWas();
    void AKilledGameComesBackAtItsLastFinishedEvent_data();
    void AKilledGameComesBackAtItsLastFinishedEvent();
    void AMessageBoxOpenLeavesTheGameBeforeItsEventKept();
    void ADamagedFileIsSetAsideForAFreshGame_data();
    void ADamagedFileIsSetAsideForAFreshGame();
    void TheFirstDealIsKeptInAFolderMadeForIt();
    void EachEndingKeepsOrForgets_data();
    void EachEndingKeepsOrForgets();
    void ANewGameReplacesTheOldWhole();
    void TwoWindowsAtOnceLeaveTheLastWritersGame();
    void AGameThatCannotBeKeptPlaysOn_data();
    void AGameThatCannotBeKeptPlaysOn();
};

namespace {

// The left pan's top while the scale is level. Tops grow downward, so a pan that sinks has the
// larger number, and a tilt under way lies strictly between this and TippedTop.
constexpr float LevelTop = 4200;
// The left pan's top once coin 12, heavy, has tipped it down.
constexpr float TippedTop = 4300;

// The main window started again on the folder an earlier one kept its game in. Its own deal, coin
// 5 light, shows whether the game was dealt back or dealt anew. It is not shown yet, so no tick of
// a tilt that was kept running has run.
struct Restart {
    // The window is built on source and kept, so both must be declared before it: members are
    // initialised in the order of their declaration, whatever the order here.
    explicit Restart(const QString& folder) : kept(folder), window(source, kept) {}

    // Waiting for the window to become active runs the event loop, so a tilt dealt back may move
    // on from here. What must match the kept game exactly is compared before this call.
    void Show() {
        window.show();
        QVERIFY(WaitUntilActive(&window));
    }

    const CoinBoard& Board() const { return window.Board(); }

    DealSource source{5, false};
    KeptGame kept;
    frmCoins window;
};

// Nothing is returned for a file that cannot be opened, which keeps a missing file apart from an
// empty one.
std::optional<QByteArray> Contents(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    return file.readAll();
}

// The text the kept file should hold for this board, so that file and board can be compared byte
// for byte.
QByteArray TextOf(const CoinBoard& board) {
    return QByteArray::fromStdString(saved::Write(board.Save()));
}

// What ends the program, run as the program runs it: inside its event loop, which it ends.
void EndInsideTheLoop(const std::function<void()>& ending) {
    // Runs on the loop's first pass. Called before exec(), an ending would find no loop to end,
    // and exec() would then run on.
    QTimer::singleShot(0, ending);
    QTimer watchdog;
    watchdog.setSingleShot(true);
    // An ending that fails to end the loop is cut off after five seconds with code 1, which the
    // comparison with 0 reports, instead of hanging the test.
    QObject::connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    watchdog.start(5000);
    QCOMPARE(QApplication::exec(), 0);
}

// The window closed from its frame, as a player or a logout closes it.
void CloseFromTheFrame(frmCoins& window) {
    EndInsideTheLoop([&window] { window.close(); });
}

void Weigh(GameWindow& game, std::initializer_list<CoinIndex> left,
           std::initializer_list<CoinIndex> right) {
    // The count is taken first so that this works for any weighing of a game: the wait below is
    // for one more than there were, which comes when the tilt has ended and the result is
    // recorded.
    const int before = game.Board().Game().Weighings;
    game.Lay(left, right);
    game.Click("cmdWeigh");
    QUINDLE_TRY_COMPARE(game.Board().Game().Weighings, before + 1);
}

// The text goes into the pattern unescaped, so a caller must escape whatever is to be matched
// literally, as the damaged-file test does with its path.
QString WarningAbout(const QString& what) {
    return QStringLiteral("^Quindle: %1").arg(what);
}

}  // namespace

// An empty optional means the variable is not set at all, and an optional holding "" means it is
// set to nothing. Both of these, and a relative path, must fall back to the folder under HOME;
// only an absolute path is taken.
void KeptGameTest::TheStateFolderFollowsTheDesktopsRules_data() {
    QTest::addColumn<std::optional<QByteArray>>("stateHome");
    QTest::addColumn<QString>("folder");
    QTest::newRow("unset") << std::optional<QByteArray>() << "/home/player/.local/state/quindle";
    QTest::newRow("empty") << std::optional<QByteArray>("") << "/home/player/.local/state/quindle";
    QTest::newRow("relative") << std::optional<QByteArray>("state")
                              << "/home/player/.local/state/quindle";
    QTest::newRow("absolute") << std::optional<QByteArray>("/var/tmp/state")
                              << "/var/tmp/state/quindle";
}

// The real environment is put back before the comparison, because QCOMPARE returns from the
// function when it fails and would leave the made-up HOME to the tests that follow.
void KeptGameTest::TheStateFolderFollowsTheDesktopsRules() {
    QFETCH(std::optional<QByteArray>, stateHome);
    QFETCH(QString, folder);
    const QByteArray home = qgetenv("HOME");
    // Remembers whether the variable was set as well as its value, so that an unset one is unset
    // again and not left empty.
    const std::optional<QByteArray> before = qEnvironmentVariableIsSet("XDG_STATE_HOME")
                                                 ? std::optional(qgetenv("XDG_STATE_HOME"))
                                                 : std::nullopt;
    qputenv("HOME", "/home/player");
    if (stateHome) {
        qputenv("XDG_STATE_HOME", *stateHome);
    } else {
        qunsetenv("XDG_STATE_HOME");
    }
    const QString found = KeptGame::StandardFolder();
    qputenv("HOME", home);
    if (before) {
        qputenv("XDG_STATE_HOME", *before);
    } else {
        qunsetenv("XDG_STATE_HOME");
    }
    QCOMPARE(found, folder);
}

namespace {

enum class Moment { MidGame, AfterTheThirdWeighing, MidTilt };

}  // namespace

// Lets the enum travel through QTest's columns and QFETCH. The macro has to stand at global scope,
// which is why the unnamed namespace closes before it.
Q_DECLARE_METATYPE(Moment)

void KeptGameTest::AWindowClosedComesBackAsItWas_data() {
    QTest::addColumn<Moment>("moment");
    QTest::addColumn<int>("weighings");
    QTest::addColumn<bool>("tilting");
    QTest::newRow("mid-game") << Moment::MidGame << 1 << false;
    QTest::newRow("after the third weighing") << Moment::AfterTheThirdWeighing << 3 << false;
    // No weighing counts yet in this row: one is recorded only when its tilt has ended.
    QTest::newRow("mid-tilt") << Moment::MidTilt << 0 << true;
}

void KeptGameTest::AWindowClosedComesBackAsItWas() {
    QFETCH(Moment, moment);
    QFETCH(int, weighings);
    QFETCH(bool, tilting);
    // Declared outside the block below so that the folder outlives the first window and is there
    // for the second.
    const QTemporaryDir folder;
    std::optional<GameState> game;
    std::optional<BoardView> view;
    {
        GameWindow first(12, true, folder.path());
        switch (moment) {
            case Moment::MidGame:
                Weigh(first, {9, 10, 11, 12}, {1, 2, 3, 4});
                // After the weighing, a coin is painted and then LEFT is chosen without placing
                // anything, so the restart has to bring back a colour and a pending choice along
                // with the result.
                first.Click("cmdResetScale");
                first.Click("cmdRed");
                first.ClickCoin(9);
                first.Click("cmdLeft");
                break;
            case Moment::AfterTheThirdWeighing:
                first.PlayToGuessing();
                break;
            case Moment::MidTilt:
                first.Lay({12}, {1});
                first.Click("cmdWeigh");
                // One tick of the five a tilt takes.
                QVERIFY(QSignalSpy(first.Find<QTimer>("tmr1"), &QTimer::timeout).wait());
                // Makes sure that the tilt had not already ended, in which case this row would
                // only repeat a finished weighing.
                QVERIFY(first.Board().Game().TiltRunning);
                break;
        }
        // The copies are taken in the same callback as the close. Taken any earlier, they could be
        // out of date, as the loop might run another tick in between.
        EndInsideTheLoop([&first, &game, &view] {
            game = first.Board().Game();
            view = first.Board().View();
            first.window.close();
        });
    }
    Restart again(folder.path());
    // Compared before the window is shown and before any event runs, so a tilt kept running has
    // not moved on from where it was closed.
    QVERIFY(again.Board().Game() == *game);
    QVERIFY(again.Board().View() == *view);
    // Coin 12 is the first window's deal. Coin 5 here would mean that the game was dealt anew.
    QCOMPARE(again.Board().Game().Odd().Coin, 12);
    QCOMPARE(again.Board().Game().Weighings, weighings);
    QCOMPARE(again.Board().Game().TiltRunning, tilting);
    switch (moment) {
        case Moment::MidGame:
            QCOMPARE(again.Board().View().Coin(9).Fill, Colour::Red);
            QCOMPARE(again.Board().View().LeftButton.Caption, std::string("LEFT"));
            QVERIFY(again.Board().View().LeftButton.Bold);
            QCOMPARE(again.Board().View().Directions,
                     std::string("Click on a coin to place it on the left side of the scale"));
            break;
        case Moment::AfterTheThirdWeighing:
            QVERIFY(again.Board().View().GuessShown);
            break;
        case Moment::MidTilt:
            // Strictly between the two ends: the pan comes back where the tick left it, neither
            // level again nor already down.
            QVERIFY(again.Board().View().LeftPanTop > LevelTop);
            QVERIFY(again.Board().View().LeftPanTop < TippedTop);
            break;
    }
    again.Show();
    QCOMPARE(WindowMismatch(again.window), QString());
    // A tilt cut off runs on and is recorded.
    QUINDLE_TRY_VERIFY(!again.Board().Game().TiltRunning);
    // The mid-tilt row came back with 0 weighings and has 1 once its tilt is over; the other rows
    // keep the number they came back with.
    QCOMPARE(again.Board().Game().Weighings, tilting ? 1 : weighings);
    if (tilting) {
        QCOMPARE(again.Board().View().LeftPanTop, TippedTop);
        QCOMPARE(again.Board().Game().Recorded(0).Result, WeighResult::Heavier);
    }
    QCOMPARE(WindowMismatch(again.window), QString());
}

void KeptGameTest::AKilledGameComesBackAtItsLastFinishedEvent_data() {
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<bool>("tilting");
    QTest::newRow("between events")
        << QStringList{"cmdLeft",    "picCoin(1)", "picCoin(2)", "cmdRight",
                       "picCoin(3)", "picCoin(4)", "cmdGreen",   "picCoin(7)"}
        << false;
    // The last step makes the player wait until the pan has left its level place, so the kill
    // falls within the tilt.
    QTest::newRow("mid-tilt") << QStringList{"cmdLeft",    "picCoin(12)", "cmdRight",
                                             "picCoin(1)", "cmdWeigh",    "tilting"}
                              << true;
}

void KeptGameTest::AKilledGameComesBackAtItsLastFinishedEvent() {
    QFETCH(QStringList, steps);
    QFETCH(bool, tilting);
    const QTemporaryDir folder;
    QProcess player;
    player.start(QUINDLE_KEPT_GAME_PLAYER, QStringList{folder.path()} + steps);
    QVERIFY(player.waitForFinished(30000));
    // Death by a signal is reported as a crash. An ordinary exit would mean that the player had
    // outlived its last step and that its closing code might have kept the game.
    QCOMPARE(player.exitStatus(), QProcess::CrashExit);
    // Where the pan stood just before the kill. Empty output turns into 0, which neither row
    // accepts.
    const float panTop = player.readAllStandardOutput().trimmed().toFloat();

    Restart again(folder.path());
    // The wait for the weighing further down reads through this reference, so it has to refer to
    // the board's live state.
    const GameState& game = again.Board().Game();
    QCOMPARE(game.Odd().Coin, 12);
    QCOMPARE(game.TiltRunning, tilting);
    // The pan comes back exactly where the killed process last had it, so the ticks of a tilt are
    // kept as well as the clicks.
    QCOMPARE(again.Board().View().LeftPanTop, panTop);
    if (tilting) {
        QVERIFY(panTop > LevelTop && panTop < TippedTop);
        again.Show();
        QUINDLE_TRY_COMPARE(game.Weighings, 1);
        QCOMPARE(again.Board().View().LeftPanTop, TippedTop);
    } else {
        QCOMPARE(panTop, LevelTop);
        for (CoinIndex i : {1, 2}) {
            QCOMPARE(game.Side(i), CoinSide::Left);
        }
        for (CoinIndex i : {3, 4}) {
            QCOMPARE(game.Side(i), CoinSide::Right);
        }
        QCOMPARE(again.Board().View().Coin(7).Fill, Colour::Green);
        // The colour chosen is still the pending action, besides having been put on coin 7.
        QCOMPARE(game.Action, ClickAction::Green);
        again.Show();
    }
    QCOMPARE(WindowMismatch(again.window), QString());
}

// Ticks of a tilt run on while a message box waits; they are part of the event that opened it,
// which is kept only once the box is answered.
void KeptGameTest::AMessageBoxOpenLeavesTheGameBeforeItsEventKept() {
    GameWindow game(12, true);
    // Five coins on each side leave 10 and 11 free. Coin 10 is then the sixth sent to the left,
    // and the click on coin 11, which would be the seventh, is the one that opens the box.
    game.Lay({12, 1, 2, 3, 4}, {5, 6, 7, 8, 9});
    game.Click("cmdWeigh");
    game.Click("cmdLeft");
    game.ClickCoin(10);
    // The tilt must still be running here, or no tick would be left to run while the box is open.
    QVERIFY(game.Board().Game().TiltRunning);
    const QByteArray before = TextOf(game.Board());
    QCOMPARE(Contents(game.kept.Path()), before);
    std::optional<QByteArray> keptWhileOpen;
    // Set before the click that opens the box. It lets the tilt finish behind the open box, reads
    // the file, and only then presses OK.
    AnswerNextModal([&game, &keptWhileOpen](QWidget* modal) {
        QUINDLE_TRY_VERIFY(!game.Board().Game().TiltRunning);
        keptWhileOpen = Contents(game.kept.Path());
        QTest::mouseClick(qobject_cast<QMessageBox*>(modal)->button(QMessageBox::Ok),
                          Qt::LeftButton);
    });
    game.ClickCoin(11);
    // The file did not change while the box was open, although the board had by then recorded the
    // weighing checked next.
    QCOMPARE(keptWhileOpen, before);
    QCOMPARE(game.Board().Game().Weighings, 1);
    // With the box answered, the event is over and the file has caught up with the board, the
    // weighing included.
    QCOMPARE(Contents(game.kept.Path()), TextOf(game.Board()));
}

namespace {

enum class Damage { Empty, CutShort, Garbage, LaterVersion, NeverPlayable, AFolder, Unreadable };

}  // namespace

Q_DECLARE_METATYPE(Damage)

void KeptGameTest::ADamagedFileIsSetAsideForAFreshGame_data() {
    QTest::addColumn<Damage>("damage");
    QTest::newRow("empty") << Damage::Empty;
    QTest::newRow("cut short") << Damage::CutShort;
    QTest::newRow("garbage") << Damage::Garbage;
    QTest::newRow("a later version") << Damage::LaterVersion;
    QTest::newRow("a second weighing never recorded") << Damage::NeverPlayable;
    QTest::newRow("a folder in its place") << Damage::AFolder;
    QTest::newRow("unreadable") << Damage::Unreadable;
}

void KeptGameTest::ADamagedFileIsSetAsideForAFreshGame() {
    QFETCH(Damage, damage);
    if (damage == Damage::Unreadable && geteuid() == 0) {
        QSKIP("root reads a file whatever its permissions; a folder in its place stands in");
    }
    const QTemporaryDir folder;
    const QString path = folder.path() + "/game";
    QByteArray good;
    {
        // A real game supplies the text, so each damage is a change to something that would
        // otherwise be dealt back.
        GameWindow first(12, true, folder.path());
        Weigh(first, {1, 2, 3, 4}, {5, 6, 7, 8});
        good = *Contents(path);
    }
    // The text is words divided by single spaces, so one value can be changed and the rest left as
    // written. Word 0 names the format and its version, and word 9 is the count of weighings.
    QList<QByteArray> words = good.split(' ');
    QByteArray damaged;
    switch (damage) {
        case Damage::Empty:
        // Both leave the text empty: the first is written as a file of no bytes, the second is
        // never written, since a folder takes the file's place.
        case Damage::AFolder:
            break;
        case Damage::CutShort:
            damaged = good.left(good.size() / 2);
            break;
        case Damage::Garbage:
            // The length is given because the bytes contain zeros, at which a plain C string would
            // end.
            damaged = QByteArray("\x89PNG\r\n\x1a\n\0\0{\"coins\": 12}", 24);
            break;
        case Damage::LaterVersion:
            words[0] = "quindle-game-2";
            damaged = words.join(' ');
            break;
        case Damage::NeverPlayable:
            // The weighings made, one recorded, said to be two.
            words[9] = "2";
            damaged = words.join(' ');
            break;
        case Damage::Unreadable:
            // The text itself is good here; only the permissions taken away below keep it from
            // being read.
            damaged = good;
            break;
    }
    QFile::remove(path);
    if (damage == Damage::AFolder) {
        QVERIFY(QDir().mkdir(path));
    } else {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(damaged), damaged.size());
    }
    if (damage == Damage::Unreadable) {
        // Not even the owner may read the file now. This comes after the writing, which needed the
        // permission.
        QVERIFY(QFile::setPermissions(path, {}));
    }

    // Has to come before the window is made, as the warning is given while the window deals. It is
    // also a demand: the test fails if the message never comes. The path is escaped because
    // characters such as its dots mean something else in a pattern.
    QTest::ignoreMessage(
        QtWarningMsg,
        QRegularExpression(WarningAbout("the kept game could not be dealt back; it is set aside "
                                        "as ") +
                           QRegularExpression::escape(path) + "\\.refused-\\d{8}T\\d{9}Z$"));
    GameWindow fresh(5, false, folder.path());
    QCOMPARE(fresh.Board().Game().Odd().Coin, 5);
    QCOMPARE(fresh.Board().Game().Weighings, 0);
    QCOMPARE(WindowMismatch(fresh.window), QString());

    // Entries come sorted by name, so "game" stands before "game.refused-" and the indexes below
    // are fixed.
    const QStringList left = QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    QCOMPARE(left.size(), 2);
    QCOMPARE(left[0], QString("game"));
    QVERIFY(left[1].startsWith("game.refused-"));
    // The fresh deal is already kept, before any click.
    QCOMPARE(Contents(path), TextOf(fresh.Board()));
    const QString aside = folder.path() + "/" + left[1];
    if (damage == Damage::AFolder) {
        QVERIFY(QFileInfo(aside).isDir());
    } else {
        // Renaming leaves a file's permissions as they were, so the unreadable one must be opened
        // to its owner again before its bytes can be compared.
        QVERIFY(QFile::setPermissions(aside, QFile::ReadOwner | QFile::WriteOwner));
        QCOMPARE(Contents(aside), damaged);
    }
}

// Neither "state" nor "quindle" exists beforehand, so both levels have to be made. No control is
// clicked: the deal alone must leave a file.
void KeptGameTest::TheFirstDealIsKeptInAFolderMadeForIt() {
    const QTemporaryDir scratch;
    const QString folder = scratch.path() + "/state/quindle";
    GameWindow game(12, true, folder);
    QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"game"});
    QCOMPARE(Contents(folder + "/game"), TextOf(game.Board()));
}

namespace {

enum class Ending { Quit, PlayAgainNo, PlayAgainYes, PlayAgainClosed, MainWindowFrame };

}  // namespace

Q_DECLARE_METATYPE(Ending)

void KeptGameTest::EachEndingKeepsOrForgets_data() {
    QTest::addColumn<Ending>("ending");
    QTest::addColumn<bool>("kept");
    // The odd coin and the weighings of the game the next start deals.
    QTest::addColumn<int>("odd");
    QTest::addColumn<int>("weighings");
    QTest::newRow("Quit") << Ending::Quit << false << 5 << 0;
    QTest::newRow("Play Again's No") << Ending::PlayAgainNo << false << 5 << 0;
    // Yes deals a new game from the first window's own source, so the odd coin is 12 again but no
    // weighing is left.
    QTest::newRow("Play Again's Yes") << Ending::PlayAgainYes << true << 12 << 0;
    // Closing the dialog answers neither way, so the finished game stays kept with its three
    // weighings.
    QTest::newRow("Play Again closed") << Ending::PlayAgainClosed << true << 12 << 3;
    QTest::newRow("the main window closed") << Ending::MainWindowFrame << true << 12 << 1;
}

void KeptGameTest::EachEndingKeepsOrForgets() {
    QFETCH(Ending, ending);
    QFETCH(bool, kept);
    QFETCH(int, odd);
    QFETCH(int, weighings);
    const QTemporaryDir folder;
    {
        GameWindow first(12, true, folder.path());
        // Plays three weighings and guesses coin 5, which is wrong as the odd coin is 12. Two
        // modal windows follow, a message box and then Play Again. The argument names the button
        // to click in the second; an empty one closes that dialog instead.
        const auto guessAndAnswer = [&first](const QString& answer) {
            first.PlayToGuessing();
            AnswerNextModal([answer](QWidget* box) {
                // Set before OK is clicked, because each call answers a single window and Play
                // Again comes up once the message box is gone.
                AnswerNextModal([answer](QWidget* dialog) {
                    if (answer.isEmpty()) {
                        dialog->close();
                    } else {
                        QTest::mouseClick(dialog->findChild<QPushButton*>(answer), Qt::LeftButton);
                    }
                });
                QTest::mouseClick(qobject_cast<QMessageBox*>(box)->button(QMessageBox::Ok),
                                  Qt::LeftButton);
            });
            first.ClickCoin(5);
        };
        switch (ending) {
            case Ending::Quit:
                Weigh(first, {1, 2, 3, 4}, {5, 6, 7, 8});
                EndInsideTheLoop([&first] { first.Find<QAction>("mnuQuit")->trigger(); });
                break;
            case Ending::PlayAgainNo:
                // No ends the program itself, so the whole game is played inside the loop, and the
                // watchdog's five seconds have to cover its three weighings. After Yes or a closed
                // dialog the window lives on and is closed from its frame.
                EndInsideTheLoop([&guessAndAnswer] { guessAndAnswer("cmdNo"); });
                break;
            case Ending::PlayAgainYes:
                guessAndAnswer("cmdYes");
                CloseFromTheFrame(first.window);
                break;
            case Ending::PlayAgainClosed:
                guessAndAnswer({});
                CloseFromTheFrame(first.window);
                break;
            case Ending::MainWindowFrame:
                Weigh(first, {1, 2, 3, 4}, {5, 6, 7, 8});
                CloseFromTheFrame(first.window);
                break;
        }
        // Looked at before the restart, which keeps a deal of its own and would make the file
        // exist in every row.
        QCOMPARE(QFileInfo::exists(first.kept.Path()), kept);
    }
    Restart again(folder.path());
    QCOMPARE(again.Board().Game().Odd().Coin, odd);
    QCOMPARE(again.Board().Game().Weighings, weighings);
}

// A reader holding the kept file while the next event is kept still reads the old game whole:
// the new one is written beside it and renamed over it, never written into it.
void KeptGameTest::ANewGameReplacesTheOldWhole() {
    GameWindow game(12, true);
    Weigh(game, {1, 2, 3, 4}, {5, 6, 7, 8});
    const QByteArray weighed = TextOf(game.Board());
    const QString held = game.ownFolder.path() + "/held";
    // A hard link gives the same file a second name and so stands in for a reader that has it
    // open. Had the new game been written into the file, it would show under this name too; a
    // rename only gives "game" to another file.
    QCOMPARE(::link(QFile::encodeName(game.kept.Path()).constData(),
                    QFile::encodeName(held).constData()),
             0);
    game.Click("cmdReset");
    QCOMPARE(Contents(held), weighed);
    QCOMPARE(Contents(game.kept.Path()), TextOf(game.Board()));
    // Were the two texts equal, the checks above would pass whether or not the file had been
    // replaced.
    QVERIFY(Contents(game.kept.Path()) != weighed);
    // Nothing written on the way is left behind.
    QCOMPARE(QDir(game.ownFolder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             (QStringList{"game", "held"}));
}

void KeptGameTest::TwoWindowsAtOnceLeaveTheLastWritersGame() {
    const QTemporaryDir folder;
    GameWindow first(12, true, folder.path());
    Weigh(first, {1, 2, 3, 4}, {5, 6, 7, 8});
    GameWindow second(5, false, folder.path());
    // The second window takes up the first one's game in place of its own deal, and the next line
    // shows that opening it left the file as it was.
    QVERIFY(second.Board().Game() == first.Board().Game());
    QCOMPARE(Contents(folder.path() + "/game"), TextOf(first.Board()));

    second.Click("cmdReset");
    QCOMPARE(Contents(folder.path() + "/game"), TextOf(second.Board()));
    // The first window knows nothing of the other's reset. It writes its whole board, so the
    // weighing is back in the file along with the new choice of colour.
    first.Click("cmdBlue");
    QCOMPARE(Contents(folder.path() + "/game"), TextOf(first.Board()));

    Restart again(folder.path());
    QVERIFY(again.Board().Game() == first.Board().Game());
    QVERIFY(again.Board().View() == first.Board().View());
}

void KeptGameTest::AGameThatCannotBeKeptPlaysOn_data() {
    QTest::addColumn<bool>("byPermissions");
    QTest::newRow("a file where its folder would be") << false;
    QTest::newRow("a folder without write permission") << true;
}

void KeptGameTest::AGameThatCannotBeKeptPlaysOn() {
    QFETCH(bool, byPermissions);
    if (byPermissions && geteuid() == 0) {
        QSKIP("root writes in a folder whatever its permissions");
    }
    const QTemporaryDir scratch;
    // The game's folder would lie below this path, so it cannot be made whether this is a plain
    // file or a folder that takes no new entries.
    const QString blocked = scratch.path() + "/blocked";
    if (byPermissions) {
        QVERIFY(QDir().mkdir(blocked));
        // Without the write permission the folder can still be listed and entered, but nothing can
        // be created in it.
        QVERIFY(QFile::setPermissions(blocked, QFile::ReadOwner | QFile::ExeOwner));
    } else {
        QFile file(blocked);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    const QString folder = blocked + "/quindle";
    // One line, once, however many events go unkept.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(WarningAbout("the game cannot be kept")));
    // The warning expected above is let through once. A second one during play would be caught by
    // the failOnWarning that GameWindow sets.
    GameWindow game(12, true, folder);
    game.Lay({12}, {1});
    game.Click("cmdWeigh");
    QUINDLE_TRY_COMPARE(game.Board().Game().Weighings, 1);
    QCOMPARE(game.Board().Game().Recorded(0).Result, WeighResult::Heavier);
    QCOMPARE(WindowMismatch(game.window), QString());
    // The weighing was played to its end, yet nothing was made on disk.
    QVERIFY(!QFileInfo::exists(folder));
    // Gives the owner full rights again before the scratch folder is removed with what it holds.
    QVERIFY(QFile::setPermissions(blocked, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
}

QTEST_MAIN(KeptGameTest)
#include "KeptGameTest.moc"
