// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

namespace quindle {

class CoinBoard;

// The game kept between runs, as the board writes it (SavedGameText.h), in one file of a folder
// of its own: written after every finished event, so that closing the window, logging out or a
// crash loses at most the event under way, and dealt back at the next start, as the page deals
// back its game after a reload. Whatever goes wrong with the file, the game plays on; a player
// never sees a message about it, and standard error at most one line a run.
class KeptGame {
  public:
    // $XDG_STATE_HOME/quindle, or ~/.local/state/quindle where that is unset or not absolute.
    static QString StandardFolder();

    explicit KeptGame(QString folder);

    QString Folder() const { return folder_; }
    QString Path() const;

    // Deals the kept game back onto the board and says whether it did. A file that cannot be read,
    // or whose text the board refuses, is set aside beside it under a name of its own, never
    // deleted, so that it can still be looked at.
    bool DealBack(CoinBoard& board);
    // Replaces the kept game with the board's, whole: another window reading it meanwhile reads
    // the old game or the new one, never part of either, and the last to write wins.
    void Keep(const CoinBoard& board);
    // The program ends with its game: nothing stays kept, and nothing more is kept in this run.
    void Forget();

  private:
    void SetAside();
    void Complain(const QString& line);

    QString folder_;
    bool forgotten_ = false;
    bool complained_ = false;
};

}  // namespace quindle
