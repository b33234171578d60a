/*
 * Turns the board's colours into Qt colours and display words; the button face follows the palette
 * passed in, while every other colour has a fixed RGB value.
 */
#include "BoardColours.h"

namespace quindle {

QColor ToQColor(Colour colour, const QPalette& palette) {
    if (colour == Colour::ButtonFace) {
        return palette.color(QPalette::Button);
    }
    return QColor::fromRgb(FixedRgb(colour));
}

QString ColourText(Colour colour) {
    const std::string_view name = ColourName(colour);
    return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}

QString CapitalName(Colour colour) {
    const QString name = ColourText(colour);
    return name.left(1).toUpper() + name.mid(1);
}

}  // namespace quindle
