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
        case Colour::Cyan:
        case Colour::ButtonFace:
            break;
    }
    return {};
}

QString CapitalName(Colour colour) {
    const QString name = ColourName(colour);
    return name.left(1).toUpper() + name.mid(1);
}

}  // namespace quindle
