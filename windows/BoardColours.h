#pragma once

#include <QColor>
#include <QPalette>

#include "BoardTypes.h"

namespace quindle {

// The board's colours on screen; the system colours come from the palette in use.
QColor ToQColor(Colour colour, const QPalette& palette);

// The colour's name, "red" for Colour::Red.
QString ColourText(Colour colour);

// "Red" for Colour::Red: as the paint appears in control names and at the start of a sentence.
QString CapitalName(Colour colour);

}  // namespace quindle
