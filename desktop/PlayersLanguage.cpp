// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#include "desktop/PlayersLanguage.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QTranslator>

#include "board/language/Translated.h"

namespace quindle {

namespace {

// Qt's own words in the window (a message box's OK, a scroll bar's menu) in the same language,
// from Qt's translations where the system has them (Debian's qt6-translations-l10n); English
// where it has none, or where the game speaks English.
void SpeakQtsWordsIn(const std::string& name) {
    static QTranslator qt;
    QCoreApplication::removeTranslator(&qt);
    if (!name.empty() && qt.load("qtbase_" + QString::fromStdString(name),
                                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(&qt);
    }
}

}  // namespace

void SpeakPlayersLanguage(const QString& catalogues) {
    const auto wanted = language::LanguagesWanted(
        qgetenv("LANGUAGE").toStdString(), qgetenv("LC_ALL").toStdString(),
        qgetenv("LC_MESSAGES").toStdString(), qgetenv("LANG").toStdString());
    for (const std::string& name : wanted) {
        QFile file(catalogues + "/" + QString::fromStdString(name) + "/LC_MESSAGES/quindle.mo");
        // A catalogue missing or damaged gives way to the next language asked for.
        if (file.open(QIODevice::ReadOnly) && language::Speak(file.readAll().toStdString())) {
            SpeakQtsWordsIn(name);
            return;
        }
    }
    SpeakQtsWordsIn("");
}

QString InstalledCatalogues() {
    return QCoreApplication::applicationDirPath() + "/" QUINDLE_CATALOGUES_FROM_PROGRAM;
}

}  // namespace quindle
