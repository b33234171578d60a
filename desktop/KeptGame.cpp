// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#include "desktop/KeptGame.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <optional>
#include <string_view>

#include "board/CoinBoard.h"
#include "board/SavedGameText.h"
#include "desktop/WholeFile.h"

namespace quindle {

namespace {

// A kept text is one short line; a file far longer is no game this program wrote, and is not
// read whole to find that out.
constexpr qint64 LongestText = 4096;

// A file that won't open, a text that makes no game and a game the board refuses all give the same
// false, on which DealBack sets the file aside.
bool Restore(const QString& path, CoinBoard& board) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return false;
    }
    const QByteArray text = file.read(LongestText);
    const std::optional<saved::SavedGame> game =
        saved::Read(std::string_view(text.constData(), static_cast<std::size_t>(text.size())));
    return game && board.Restore(*game);
}

}  // namespace

QString KeptGame::StandardFolder() {
    const QString state = qEnvironmentVariable("XDG_STATE_HOME");
    // An unset variable reads as an empty string, which is not absolute either. A relative path
    // would move the folder with the directory the program is started from.
    const QString base =
        QDir::isAbsolutePath(state) ? state : QDir::homePath() + QStringLiteral("/.local/state");
    return base + QStringLiteral("/quindle");
}

KeptGame::KeptGame(QString folder) : folder_(std::move(folder)) {}

QString KeptGame::Path() const {
    return folder_ + QStringLiteral("/game");
}

bool KeptGame::DealBack(CoinBoard& board) {
    // No file is the ordinary first start, not a failure: without this check Restore would fail to
    // open it, and SetAside would complain of a game that never was.
    if (!QFileInfo::exists(Path())) {
        return false;
    }
    if (Restore(Path(), board)) {
        return true;
    }
    SetAside();
    return false;
}

void KeptGame::Keep(const CoinBoard& board) {
    // An event that finishes after Forget would otherwise write the file anew, and the next start
    // would deal back a game that had ended.
    if (forgotten_) {
        return;
    }
    // mkpath makes the missing parents too and succeeds where the folder already stands, so it can
    // run before every write.
    if (!QDir().mkpath(folder_)) {
        Complain(QStringLiteral("Quindle: the game cannot be kept: no folder %1 can be made")
                     .arg(folder_));
        return;
    }
    // An empty string means the write succeeded; anything else is the reason, shown after the
    // path.
    const QString failure =
        whole_file::WriteWhole(Path(), QByteArray::fromStdString(saved::Write(board.Save())));
    if (!failure.isEmpty()) {
        Complain(QStringLiteral("Quindle: the game cannot be kept in %1: %2").arg(Path(), failure));
    }
}

void KeptGame::Forget() {
    forgotten_ = true;
    QFile::remove(Path());
}

void KeptGame::SetAside() {
    const QString aside = whole_file::AsideName(Path());
    // Moving the file frees Path() for the next Keep, and the next start does not meet the refused
    // text again.
    if (QDir(folder_).rename(Path(), aside)) {
        Complain(QStringLiteral("Quindle: the kept game could not be dealt back; it is set aside "
                                "as %1")
                     .arg(aside));
    } else {
        Complain(QStringLiteral("Quindle: the kept game %1 could not be dealt back, nor set aside")
                     .arg(Path()));
    }
}

// A second line would tell the player nothing the first did not.
void KeptGame::Complain(const QString& line) {
    if (!complained_) {
        complained_ = true;
        // Without noquote a QString is printed in quotation marks, with its special characters
        // escaped.
        qWarning().noquote() << line;
    }
}

}  // namespace quindle
