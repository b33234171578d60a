// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
// Plays a few events in the real main window, coin 12 heavy, its game kept in the folder given,
// then dies by SIGKILL, as a crash would end it: nothing of the window's own runs after the last
// event. Each step is a control's name, clicked, or "tilting", which waits until the pans have
// moved. The left pan's top at the end goes to standard output.
//
//   KeptGamePlayer FOLDER STEP...
#include <QApplication>
#include <QTest>
#include <csignal>
#include <cstdio>

#include "board/Layout.h"
#include "desktop/KeptGame.h"
#include "desktop/frmCoins.h"
#include "tests/support/DealSource.h"

using namespace quindle;

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    testing::DealSource source(12, true);
    KeptGame kept(QString::fromLocal8Bit(argv[1]));
    frmCoins window(source, kept);
    window.show();
    for (int n = 2; n < argc; ++n) {
        const QString step = QString::fromLocal8Bit(argv[n]);
        if (step == "tilting") {
            while (window.Board().View().LeftPanTop == layout::LeftPan.Top) {
                QApplication::processEvents(QEventLoop::WaitForMoreEvents);
            }
        } else if (auto* control = window.findChild<QWidget*>(step)) {
            QTest::mouseClick(control, Qt::LeftButton);
        } else {
            qFatal("no control named %s", qPrintable(step));
        }
    }
    std::printf("%g\n", static_cast<double>(window.Board().View().LeftPanTop));
    std::fflush(stdout);
    std::raise(SIGKILL);
}
