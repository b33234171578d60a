// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#include "desktop/KeptRecords.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <optional>
#include <string_view>

#include "board/RecordsText.h"
#include "desktop/WholeFile.h"

namespace quindle {

namespace {

// The records are one short line, of two modes' counts and their last twenty games; a file far
// longer is no records this program wrote, and is not read whole to find that out.
constexpr qint64 LongestRecords = 4096;

std::optional<Records> ReadRecords(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    const QByteArray text = file.read(LongestRecords);
    return records::Read(std::string_view(text.constData(), static_cast<std::size_t>(text.size())));
}

}  // namespace

KeptRecords::KeptRecords(QString folder) : folder_(std::move(folder)) {}

QString KeptRecords::Path() const {
    return folder_ + QStringLiteral("/records");
}

Records KeptRecords::DealBack() {
    if (!QFileInfo::exists(Path())) {
        return {};
    }
    const std::optional<Records> read = ReadRecords(Path());
    if (!read) {
        SetAside();
        return {};
    }
    kept_ = *read;
    return *read;
}

// Compared as they stand, not as text: Keep runs after every event, each tilt tick too.
void KeptRecords::Keep(const Records& records) {
    if (records == kept_) {
        return;
    }
    if (!QDir().mkpath(folder_)) {
        Complain(QStringLiteral("Quindle: the records cannot be kept: no folder %1 can be made")
                     .arg(folder_));
        return;
    }
    const QString failure =
        whole_file::WriteWhole(Path(), QByteArray::fromStdString(records::Write(records)));
    if (!failure.isEmpty()) {
        Complain(
            QStringLiteral("Quindle: the records cannot be kept in %1: %2").arg(Path(), failure));
        return;
    }
    kept_ = records;
}

void KeptRecords::SetAside() {
    const QString aside = whole_file::AsideName(Path());
    if (QDir(folder_).rename(Path(), aside)) {
        Complain(QStringLiteral("Quindle: the kept records could not be read; they are set aside "
                                "as %1, and fresh records begin")
                     .arg(aside));
    } else {
        Complain(QStringLiteral("Quindle: the kept records %1 could not be read, nor set aside")
                     .arg(Path()));
    }
}

// A second line would tell the player nothing the first did not.
void KeptRecords::Complain(const QString& line) {
    if (!complained_) {
        complained_ = true;
        qWarning().noquote() << line;
    }
}

}  // namespace quindle
