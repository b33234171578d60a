/*
 * Puts together the English phrases a screen reader speaks for coins, pans, colour buttons and
 * results panels. Each phrase is built afresh from the arguments, with no state kept between
 * calls. Coins and group buttons take their place wording from one helper, so the two agree.
 */
#include "SpokenWords.h"

#include <QStringList>

#include "BoardColours.h"
#include "CoinBoard.h"
#include "ResultsPanel.h"

namespace quindle::spoken {

namespace {

QString PlaceOf(CoinSide side) {
    switch (side) {
        case CoinSide::Left:
            return "on the left pan";
        case CoinSide::Right:
            return "on the right pan";
        case CoinSide::Off:
        case CoinSide::Unset:
            break;
    }
    return "in the tray";
}

}  // namespace

QString CoinName(CoinIndex coin) {
    return QStringLiteral("Coin %1").arg(coin);
}

QString CoinDescription(const CoinBoard& board, CoinIndex coin) {
    const QString colour = ColourText(board.View().Coin(coin).Fill);
    const CoinSide side = board.Game().Side(coin);
    // A coin off the pans has no level to speak of, so its description stops at the place.
    if (side != CoinSide::Left && side != CoinSide::Right) {
        return colour + ", " + PlaceOf(side);
    }
    // The two texts fill %1 and %2 in one call; the number then takes the lowest marker left, %3.
    return QStringLiteral("%1, %2, level %3")
        .arg(colour, PlaceOf(side))
        .arg(board.Game().StackPos(coin));
}

QString PanName(CoinSide pan) {
    return pan == CoinSide::Left ? "Left pan" : "Right pan";
}

QString GroupColourButtonName(CoinSide side, Colour paint) {
    return QStringLiteral("Colour the coins %1 %2").arg(PlaceOf(side), ColourText(paint));
}

QString ColourButtonName(Colour paint) {
    return QStringLiteral("%1: click coins to colour them %2")
        .arg(CapitalName(paint), ColourText(paint));
}

QString PanelDescription(const ResultsPanel& panel) {
    QStringList lines;
    for (std::size_t line = 0; line < panel.Lines().size(); ++line) {
        lines << QString::fromStdString(panel.LineText(line)).trimmed();
    }
    // The outer trim drops blank lines at either end; those between printed lines stay.
    return lines.join('\n').trimmed();
}

}  // namespace quindle::spoken
