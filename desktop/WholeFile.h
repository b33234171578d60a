// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QString>

// The files the game keeps in its state folder, the game and the records, each written whole and
// set aside whole.
namespace quindle::whole_file {

// Writes the text to a file of its own in the same folder and renames that over the kept one once
// it is whole: a rename replaces a file in one step, so a reader, or a crash, finds the old text
// or the new one, never part of either. Nothing is synced to the disk: a tilt is kept at every
// tick, on the thread that draws it, and a power cut that loses the newest text leaves at worst a
// file the next start sets aside. Returns what went wrong, or nothing.
QString WriteWhole(const QString& path, const QByteArray& text);

// The name a file refused is set aside under, beside it: never deleted, so that it can still be
// looked at.
QString AsideName(const QString& path);

}  // namespace quindle::whole_file
