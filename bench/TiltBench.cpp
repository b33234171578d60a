// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
// Measures the tilt animation in the real main window, on whatever platform Qt is given
// (run under Xvfb for real X11 timing):
//
//   tilt_bench timing    the five ticks of each tilt, and each whole tilt from the Weigh click
//   tilt_bench repaint   which widgets repaint on a tick, and what a tick costs in-process
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QPaintEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <cstdio>
#include <map>
#include <vector>

#include "desktop/KeptGame.h"
#include "desktop/frmCoins.h"
#include "tests/support/DealSource.h"

using namespace quindle;

namespace {

constexpr int Tilts = 30;

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

void Click(frmCoins& window, const QString& name) {
    window.findChild<QAbstractButton*>(name)->click();
}

// One coin a side with coin 1 heavy: the left pan sinks in five ticks. A new game comes after
// every third weighing.
void LayAWeighing(frmCoins& window) {
    if (window.Board().Game().Weighings == WeighingsPerGame) {
        window.findChild<QAction*>("mnuNewGame")->trigger();
    }
    Click(window, "cmdReset");
    Click(window, "cmdLeft");
    QTest::mouseClick(window.findChild<QWidget*>("picCoin(1)"), Qt::LeftButton);
    Click(window, "cmdRight");
    QTest::mouseClick(window.findChild<QWidget*>("picCoin(2)"), Qt::LeftButton);
}

void WaitForTiltEnd(frmCoins& window) {
    while (window.Board().Game().TiltRunning) {
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
}

int Timing(frmCoins& window, QTimer& tmr1) {
    QElapsedTimer clock;
    std::vector<qint64> ticks;
    QObject::connect(&tmr1, &QTimer::timeout, [&] { ticks.push_back(clock.nsecsElapsed()); });
    std::vector<double> intervals;
    std::vector<double> wholeTilts;
    for (int tilt = 0; tilt < Tilts; ++tilt) {
        LayAWeighing(window);
        ticks.clear();
        clock.start();
        Click(window, "cmdWeigh");
        WaitForTiltEnd(window);
        wholeTilts.push_back(ticks.back() / 1e6);
        qint64 previous = 0;
        for (qint64 tick : ticks) {
            intervals.push_back((tick - previous) / 1e6);
            previous = tick;
        }
    }
    double worst = 0;
    for (double interval : intervals) {
        worst = std::max(worst, std::abs(interval - 56));
    }
    std::printf(
        "ticks: %zu over %d tilts; interval median %.2f ms, worst deviation from 56 ms "
        "%.2f ms\n",
        intervals.size(), Tilts, Median(intervals), worst);
    std::printf("whole tilt from the Weigh click: median %.1f ms, worst %.1f ms\n",
                Median(wholeTilts), *std::max_element(wholeTilts.begin(), wholeTilts.end()));
    return 0;
}

// Counts paint events by widget while a tick's repaint is flushed.
class PaintCounter : public QObject {
  public:
    bool eventFilter(QObject* object, QEvent* event) override {
        if (counting && event->type() == QEvent::Paint) {
            Painted& painted = byName[object->objectName()];
            ++painted.Events;
            for (const QRect& area : static_cast<QPaintEvent*>(event)->region()) {
                painted.Pixels += area.width() * area.height();
            }
        }
        return false;
    }
    struct Painted {
        int Events = 0;
        long long Pixels = 0;
    };
    bool counting = false;
    std::map<QString, Painted> byName;
};

// The timer's own event marks the start of a tick; the tick ends when the window has painted.
class TickClock : public QObject {
  public:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Timer) {
            clock.start();
        }
        return false;
    }
    QElapsedTimer clock;
};

int Repaint(frmCoins& window, QTimer& tmr1) {
    PaintCounter counter;
    qApp->installEventFilter(&counter);
    TickClock tickClock;
    tmr1.installEventFilter(&tickClock);
    std::vector<double> tickMicroseconds;
    int ticks = 0;
    QObject::connect(&tmr1, &QTimer::timeout, [&] {
        counter.counting = true;
        QApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
        QApplication::sendPostedEvents(nullptr, QEvent::UpdateLater);
        counter.counting = false;
        tickMicroseconds.push_back(tickClock.clock.nsecsElapsed() / 1e3);
        ++ticks;
    });
    for (int tilt = 0; tilt < Tilts; ++tilt) {
        LayAWeighing(window);
        QApplication::processEvents();
        Click(window, "cmdWeigh");
        WaitForTiltEnd(window);
    }
    std::printf("one tick, board step and repaint: median %.1f us over %d ticks\n",
                Median(tickMicroseconds), ticks);
    std::printf(
        "paint events per tick by widget, and mean pixels painted per tick (the fifth\n"
        "tick of each tilt also prints the result and shows Reset Scale):\n");
    for (const auto& [name, painted] : counter.byName) {
        std::printf("  %-16s %5.2f events  %8.0f px\n", qPrintable(name),
                    static_cast<double>(painted.Events) / ticks,
                    static_cast<double>(painted.Pixels) / ticks);
    }
    const QSize client = window.centralWidget()->size();
    std::printf("  (the whole client area is %d px)\n", client.width() * client.height());
    return 0;
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const QString mode = argc > 1 ? argv[1] : "timing";
    testing::DealSource source(1, true);
    // Each tick is kept, as in play, in a folder of the bench's own.
    const QTemporaryDir folder;
    KeptGame kept(folder.path());
    frmCoins window(source, kept);
    window.show();
    while (!window.isVisible() || !window.windowHandle()->isExposed()) {
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    auto* tmr1 = window.findChild<QTimer*>("tmr1");
    return mode == "repaint" ? Repaint(window, *tmr1) : Timing(window, *tmr1);
}
