// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

namespace quindle {

// Makes the board speak the language the environment asks for (LANGUAGE, then LC_ALL,
// LC_MESSAGES and LANG), from the first of its catalogues found as LANG/LC_MESSAGES/quindle.mo
// in this folder that reads as a catalogue; English where none does. Qt's own words follow it.
void SpeakPlayersLanguage(const QString& catalogues);

// The folder the catalogues are installed in, found from the program's own place, so that an
// install anywhere (the package's /usr, a player's ~/.local) and the build tree find theirs.
QString InstalledCatalogues();

}  // namespace quindle
