// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#include <QApplication>

#include "board/TimeOfDaySource.h"
#include "board/view/Version.h"
#include "desktop/PlayersLanguage.h"
#include "desktop/frmCoins.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Quindle");
    QApplication::setApplicationVersion(quindle::version::Release);
    quindle::SpeakPlayersLanguage(quindle::InstalledCatalogues());

    quindle::TimeOfDaySource random;
    quindle::frmCoins window(random);
    window.show();
    return QApplication::exec();
}
