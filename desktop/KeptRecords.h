// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include "board/Records.h"

namespace quindle {

// The records kept between runs, as the board writes them (RecordsText.h), in a file beside the
// kept game. Unlike the game, they outlive the program's end: Quit forgets the game, never the
// records. Whatever goes wrong with the file, the game plays on with fresh records, and standard
// error hears at most one line a run.
class KeptRecords {
  public:
    explicit KeptRecords(QString folder);

    QString Path() const;

    // The records kept, or fresh ones. A file that cannot be read, or whose text the board
    // refuses (damaged, or written by a later version), is set aside beside it under a name of
    // its own, never deleted.
    Records DealBack();
    // Replaces the kept records with these, whole, when they differ from those last dealt back
    // or kept: most events count no game.
    void Keep(const Records& records);

  private:
    void SetAside();
    void Complain(const QString& line);

    QString folder_;
    Records kept_;
    bool complained_ = false;
};

}  // namespace quindle
