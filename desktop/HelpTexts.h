// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QStringList>

namespace quindle {

// The help pages' lines, as the windows print them.
QStringList WhatIsLines();
QStringList HowLines();

}  // namespace quindle
