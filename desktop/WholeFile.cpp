// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#include "desktop/WholeFile.h"

#include <QDateTime>
#include <QFile>
#include <QTemporaryFile>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace quindle::whole_file {

QString WriteWhole(const QString& path, const QByteArray& text) {
    QTemporaryFile file(path + QStringLiteral(".XXXXXX"));
    // A short write counts as a failure, and the flush hands buffered bytes to the system before
    // the rename can expose the file.
    if (!file.open() || file.write(text) != text.size() || !file.flush()) {
        return file.errorString();
    }
    // QFile::rename would refuse a path that already exists.
    if (std::rename(QFile::encodeName(file.fileName()).constData(),
                    QFile::encodeName(path).constData()) != 0) {
        return QString::fromLocal8Bit(std::strerror(errno));
    }
    // Until here the destructor deletes the temporary file, so a failed return leaves none behind.
    file.setAutoRemove(false);
    return {};
}

QString AsideName(const QString& path) {
    return path + QStringLiteral(".refused-") +
           QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd'T'HHmmsszzz'Z'"));
}

}  // namespace quindle::whole_file
