#include "BoardColours.h"

namespace quindle {

QColor ToQColor(Colour colour, const QPalette& palette) {
    if (colour == Colour::ButtonFace) {
        return palette.color(QPalette::Button);
    }
    return QColor::fromRgb(FixedRgb(colour));
}

QString ColourName(Colour colour) {
    switch (colour) {
        case Colour::Red:
            return "red";
        case Colour::Yellow:
            return "yellow";
        case Colour::Green:
            return "green";
        case Colour::Blue:
            return "blue";
        default:
            return {};
    }
}

}  // namespace quindle
