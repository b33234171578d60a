// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#include <QApplication>

#include "board/TimeOfDaySource.h"
#include "board/view/Version.h"
#include "desktop/ButtonEdgeStyle.h"
#include "desktop/KeptGame.h"
#include "desktop/PlayersLanguage.h"
#include "desktop/frmCoins.h"

// Sets up the application's name, version, language and style before building the one main window,
// then runs the event loop until it exits.
int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Quindle");
    QApplication::setApplicationVersion(quindle::version::Release);
    quindle::SpeakPlayersLanguage(quindle::InstalledCatalogues());
    // QApplication takes ownership of the style, so nothing here deletes it.
    QApplication::setStyle(new quindle::ButtonEdgeStyle);

    // Declared before the window, both objects are destroyed after it.
    quindle::TimeOfDaySource random;
    quindle::KeptGame kept(quindle::KeptGame::StandardFolder());
    quindle::frmCoins window(random, kept);
    window.show();
    return QApplication::exec();
}
