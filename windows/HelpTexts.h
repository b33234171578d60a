#pragma once

#include <QStringList>

namespace quindle {

// The lines the help pages print, one entry a line; an empty entry is an empty line.
extern const QStringList WhatIsLines;
extern const QStringList HowLines;

}  // namespace quindle
