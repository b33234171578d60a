// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#include "desktop/PlayersLanguage.h"

#include <QCoreApplication>
#include <QFile>

#include "board/language/Translated.h"

namespace quindle {

void SpeakPlayersLanguage(const QString& catalogues) {
    const auto wanted = language::LanguagesWanted(
        qgetenv("LANGUAGE").toStdString(), qgetenv("LC_ALL").toStdString(),
        qgetenv("LC_MESSAGES").toStdString(), qgetenv("LANG").toStdString());
    for (const std::string& name : wanted) {
        QFile file(catalogues + "/" + QString::fromStdString(name) + "/LC_MESSAGES/quindle.mo");
        // A catalogue missing or damaged gives way to the next language asked for.
        if (file.open(QIODevice::ReadOnly) && language::Speak(file.readAll().toStdString())) {
            return;
        }
    }
}

QString InstalledCatalogues() {
    return QCoreApplication::applicationDirPath() + "/" QUINDLE_CATALOGUES_FROM_PROGRAM;
}

}  // namespace quindle
