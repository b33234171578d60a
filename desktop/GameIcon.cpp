// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#include "desktop/GameIcon.h"

namespace quindle {

namespace {

QIcon MakeIcon() {
    QIcon icon;
    for (int size : {16, 32, 48, 64}) {
        icon.addFile(QStringLiteral(":/icons/quindle-%1.png").arg(size), QSize(size, size));
    }
    return icon;
}

}  // namespace

// One icon for every window. Qt keeps the pixmaps it draws from an icon under that icon's own
// key, so under X11 an icon made afresh for each new window grew the program by some ten
// kilobytes a window, for as long as it ran.
const QIcon& GameIcon() {
    static const QIcon icon = MakeIcon();
    return icon;
}

}  // namespace quindle
