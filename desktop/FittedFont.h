// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QFont>
#include <QString>

namespace quindle {

// The game's font for a caption in a room of this many twips: condensed as the board's fitting
// rule says (board/view/Fitting.h), and the game's own font where the caption fits.
QFont FittedFont(const QString& caption, bool bold, int roomTwips);

// A caption as drawn: without the "&" that marks its mnemonic.
QString Drawn(const QString& caption);

}  // namespace quindle
