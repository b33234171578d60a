// SPDX-FileCopyrightText: 2027 The Quindle developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QFile>
#include <QSettings>
#include <QString>
#include <QTemporaryDir>

namespace quindle::testing {

// The game's settings file for a test that flips a setting: in a folder of the test's own, never
// the player's, and forgotten whenever the test asks, so that each case meets the settings off.
class OwnSettings {
  public:
    // Whether the folder could be made; the test checks it before it plays.
    bool IsValid() const { return folder_.isValid(); }

    // Where the game's settings are kept from now on.
    void Use() const {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder_.path());
    }

    QString File() const { return folder_.filePath("quindle/quindle.conf"); }

    void Forget() const { QFile::remove(File()); }

  private:
    QTemporaryDir folder_;
};

}  // namespace quindle::testing
