// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#pragma once

// The player's own settings, apart from the game and its saved text, kept where the desktop keeps
// every program's settings, so that they outlive the window.
namespace quindle::player_settings {

// Whether the paints carry their marks; off until the player turns them on.
bool MarksShown();
void KeepMarksShown(bool shown);

// Whether new games are dealt in Proof Mode; off until the player turns it on.
bool ProofMode();
void KeepProofMode(bool on);

}  // namespace quindle::player_settings
