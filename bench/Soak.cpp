// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
// An evening of play in a few seconds: whole games through the real main window, with the tilt
// timer's ticks delivered at once, the help windows opened and closed from their frames, and
// Play Again answered Yes, No and from its frame in turn. It fails when resident memory, live
// top-level widgets, timers or shortcuts grow between the end of the warm-up and the end.
//
//   quindle_soak [GAMES [WARMUP [RSS_LIMIT_KB]]]   defaults 10000, 100 and 256; a limit of 0
//                                                  reports memory without judging it
#include <unistd.h>
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QMessageBox>
#include <QShortcut>
#include <QTemporaryDir>
#include <QTimer>
#include <QTimerEvent>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "desktop/CoinBox.h"
#include "desktop/KeptGame.h"
#include "desktop/frmCoins.h"
#include "tests/support/DealSource.h"

using namespace quindle;
using namespace quindle::testing;

namespace {

enum class Answer { Yes, FromFrame, No };

long ResidentKilobytes() {
    long pages = 0;
    long resident = 0;
    if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) {
            resident = 0;
        }
        std::fclose(statm);
    }
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

struct Census {
    long Resident = 0;
    qsizetype TopLevels = 0;
    qsizetype Timers = 0;
    qsizetype Shortcuts = 0;

    static Census Take() {
        Census census{ResidentKilobytes(), QApplication::topLevelWidgets().size(), 0, 0};
        for (QWidget* window : QApplication::topLevelWidgets()) {
            census.Timers += window->findChildren<QTimer*>().size();
            census.Shortcuts += window->findChildren<QShortcut*>().size();
        }
        census.Timers += qApp->findChildren<QTimer*>().size();
        return census;
    }

    void Print(const char* when, int games) const {
        std::printf(
            "%-9s game %5d: %6ld KiB resident, %lld top-level widgets, %lld timers, "
            "%lld shortcuts\n",
            when, games, Resident, static_cast<long long>(TopLevels),
            static_cast<long long>(Timers), static_cast<long long>(Shortcuts));
    }
};

// What the soak counts, between two games with a main window open.
struct Counts {
    int Warmup = 0;
    int Games = 0;
    Census AfterWarmup;
    Census AtEnd;
    bool Done = false;
};

// Plays games on one main window until the player answers No, or the games run out.
class Session {
  public:
    Session(int& played, Counts& counts, KeptGame& kept)
        : played_(played), counts_(counts), window_(source_, kept) {
        window_.show();
        tmr1_ = window_.findChild<QTimer*>("tmr1");
    }

    void PlayOn() {
        while (played_ < counts_.Games) {
            if (played_ == counts_.Warmup) {
                counts_.AfterWarmup = Census::Take();
                counts_.AfterWarmup.Print("warm", played_);
            }
            PlayOneGame();
            if (ended_) {
                return;
            }
        }
        counts_.AtEnd = Census::Take();
        counts_.AtEnd.Print("end", played_);
        counts_.Done = true;
        QCoreApplication::exit(0);
    }

  private:
    void Click(const char* name) { window_.findChild<QAbstractButton*>(name)->click(); }
    void ClickCoin(CoinIndex coin) {
        window_.findChild<CoinBox*>(QStringLiteral("picCoin(%1)").arg(coin))->Click();
    }
    void Trigger(const char* name) { window_.findChild<QAction*>(name)->trigger(); }

    // The timer's own event, so each tick takes the real path without its 56 ms wait.
    void RunTilt() {
        while (tmr1_->isActive()) {
            QTimerEvent tick(tmr1_->timerId());
            QCoreApplication::sendEvent(tmr1_, &tick);
        }
    }

    void Weigh(const char* demonstration) {
        Click("cmdReset");
        emit window_.findChild<QShortcut*>(demonstration)->activated();
        Click("cmdWeigh");
        RunTilt();
        if (window_.findChild<QWidget*>("cmdResetScale")->isVisible()) {
            Click("cmdResetScale");
        }
    }

    // Every tenth game, each help window is shown and closed from its frame, so it is built
    // afresh the next time.
    void VisitHelp() {
        for (const char* item : {"mnuWhatIs", "mnuHow", "mnuAbout"}) {
            QTimer::singleShot(0, [] { QApplication::activeModalWidget()->close(); });
            Trigger(item);
        }
    }

    void PlayOneGame() {
        source_.Deal(static_cast<CoinIndex>(played_ % CoinCount + 1), played_ % 2 == 0);
        Trigger("mnuNewGame");
        if (played_ % 10 == 0) {
            VisitHelp();
        }
        Weigh("mnuSFW");
        Weigh("mnuSSW1");
        Weigh("mnuSSW2");
        const auto answer = static_cast<Answer>(played_ % 3);
        ++played_;
        QTimer::singleShot(0, [this, answer] { AnswerVerdict(answer); });
        ClickCoin(static_cast<CoinIndex>(played_ % CoinCount + 1));
    }

    void AnswerVerdict(Answer answer) {
        QTimer::singleShot(0, [this, answer] { AnswerPlayAgain(answer); });
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        box->button(QMessageBox::Ok)->click();
    }

    void AnswerPlayAgain(Answer answer) {
        QWidget* dialog = QApplication::activeModalWidget();
        switch (answer) {
            case Answer::Yes:
                dialog->findChild<QAbstractButton*>("cmdYes")->click();
                break;
            case Answer::FromFrame:
                dialog->close();
                break;
            case Answer::No:
                ended_ = true;
                dialog->findChild<QAbstractButton*>("cmdNo")->click();
                break;
        }
    }

    int& played_;
    Counts& counts_;
    bool ended_ = false;
    DealSource source_{1, true};
    frmCoins window_;
    QTimer* tmr1_ = nullptr;
};

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    Counts counts;
    counts.Games = argc > 1 ? std::atoi(argv[1]) : 10000;
    counts.Warmup = argc > 2 ? std::atoi(argv[2]) : 100;
    const long limit = argc > 3 ? std::atol(argv[3]) : 256;
    // Counts are taken between games in a main window that has played one game since it was
    // opened (a No closes it every third game), so both find the same windows in being.
    const auto inStep = [](int game) { return game + (3 + 1 - game % 3) % 3; };
    counts.Warmup = inStep(counts.Warmup);
    counts.Games = inStep(counts.Games);
    if (counts.Warmup >= counts.Games) {
        std::fprintf(stderr, "the warm-up must be shorter than the soak\n");
        return 2;
    }

    // A No ends the program's event loop; play goes on in a new main window, as after a restart.
    // Kept as a player's game is, in a folder of the soak's own.
    const QTemporaryDir folder;
    KeptGame kept(folder.path());
    int played = 0;
    while (!counts.Done) {
        auto session = std::make_unique<Session>(played, counts, kept);
        QTimer::singleShot(0, [&session] { session->PlayOn(); });
        QApplication::exec();
        session.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    const Census& start = counts.AfterWarmup;
    const Census& end = counts.AtEnd;
    const long grown = end.Resident - start.Resident;
    std::printf("resident memory grew by %ld KiB from game %d to game %d\n", grown, counts.Warmup,
                played);
    bool failed = end.TopLevels != start.TopLevels || end.Timers != start.Timers ||
                  end.Shortcuts != start.Shortcuts;
    if (limit > 0 && grown > limit) {
        std::printf("more than the %ld KiB allowed\n", limit);
        failed = true;
    }
    std::printf(failed ? "FAILED\n" : "no growth\n");
    return failed ? 1 : 0;
}
