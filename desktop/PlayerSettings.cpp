// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#include "desktop/PlayerSettings.h"

#include <QSettings>

namespace quindle::player_settings {

namespace {

// Named here rather than after the running program, whose name a test program changes.
QSettings Stored() {
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, "quindle", "quindle");
}

const char* const MarksKey = "paintMarks";
const char* const ProofModeKey = "proofMode";

}  // namespace

bool MarksShown() {
    return Stored().value(MarksKey, false).toBool();
}

void KeepMarksShown(bool shown) {
    Stored().setValue(MarksKey, shown);
}

bool ProofMode() {
    return Stored().value(ProofModeKey, false).toBool();
}

void KeepProofMode(bool on) {
    Stored().setValue(ProofModeKey, on);
}

}  // namespace quindle::player_settings
