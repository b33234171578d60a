// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#include "board/view/SpokenWords.h"

#include "board/CoinBoard.h"
#include "board/ResultsPanel.h"
#include "board/TextFill.h"
#include "board/language/Translated.h"

namespace quindle::spoken {

namespace {

std::string PlaceOf(CoinSide side) {
    switch (side) {
        case CoinSide::Left:
            // TRANSLATORS: where a coin lies, for a screen reader: "{place}" in "red, on the left
            // pan, level 1" and in "Color the coins on the left pan red".
            return Translated("on the left pan");
        case CoinSide::Right:
            // TRANSLATORS: where a coin lies, for a screen reader: "{place}" in "red, on the right
            // pan, level 1" and in "Color the coins on the right pan red".
            return Translated("on the right pan");
        case CoinSide::Off:
        case CoinSide::Unset:
            break;
    }
    // TRANSLATORS: where a coin lies, for a screen reader: "{place}" in "red, in the tray" and in
    // "Color the coins in the tray red".
    return Translated("in the tray");
}

// A colour as a screen reader names it in a sentence: "red".
std::string Said(Colour colour) {
    switch (colour) {
        case Colour::Red:
            // TRANSLATORS: a coin's colour as a screen reader tells it ("red, in the tray"), and
            // the colour a colour button paints ("click coins to color them red").
            return TranslatedIn("colour", "red");
        case Colour::Yellow:
            // TRANSLATORS: a coin's colour as a screen reader tells it ("yellow, in the tray"), and
            // the colour a colour button paints ("click coins to color them yellow").
            return TranslatedIn("colour", "yellow");
        case Colour::Green:
            // TRANSLATORS: a coin's colour as a screen reader tells it ("green, in the tray"), and
            // the colour a colour button paints ("click coins to color them green").
            return TranslatedIn("colour", "green");
        case Colour::Blue:
            // TRANSLATORS: a coin's colour as a screen reader tells it ("blue, in the tray"), and
            // the colour a colour button paints ("click coins to color them blue").
            return TranslatedIn("colour", "blue");
        case Colour::Cyan:
        case Colour::ButtonFace:
            break;
    }
    return std::string(ColourName(colour));
}

std::string Trimmed(const std::string& text) {
    const char* const blanks = " \t\n\v\f\r";
    const auto first = text.find_first_not_of(blanks);
    if (first == std::string::npos) {
        return "";
    }
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

}  // namespace

std::string CoinName(CoinIndex coin) {
    // TRANSLATORS: a coin's name, as a screen reader says it; {coin} is its number ("5").
    return Fill(Translated("Coin {coin}"), {{"coin", std::to_string(coin)}});
}

std::string CoinDescription(const CoinBoard& board, CoinIndex coin) {
    const std::string colour = Said(board.View().Coin(coin).Fill);
    const CoinSide side = board.Game().Side(coin);
    if (side != CoinSide::Left && side != CoinSide::Right) {
        // TRANSLATORS: what a screen reader says of a coin in the tray after its name: {colour}
        // is its colour, {place} "in the tray".
        return Fill(Translated("{colour}, {place}"),
                    {{"colour", colour}, {"place", PlaceOf(side)}});
    }
    // TRANSLATORS: what a screen reader says of a coin on a pan after its name: {colour} is its
    // colour, {place} "on the left pan", {level} its place in the pan's stack, 1 at the bottom.
    return Fill(Translated("{colour}, {place}, level {level}"),
                {{"colour", colour},
                 {"place", PlaceOf(side)},
                 {"level", std::to_string(board.Game().StackPos(coin))}});
}

std::string PanName(CoinSide pan) {
    return pan == CoinSide::Left
               // TRANSLATORS: the name a screen reader gives the left pan of the scale.
               ? Translated("Left pan")
               // TRANSLATORS: the name a screen reader gives the right pan of the scale.
               : Translated("Right pan");
}

std::string GroupColourButtonName(CoinSide side, Colour paint) {
    // TRANSLATORS: the name a screen reader gives a small colour button above Left, Off or
    // Right: {place} is "on the left pan", "on the right pan" or "in the tray", {colour} the
    // colour it paints.
    return Fill(Translated("Color the coins {place} {colour}"),
                {{"place", PlaceOf(side)}, {"colour", Said(paint)}});
}

std::string ColourButtonName(Colour paint) {
    // TRANSLATORS: the name a screen reader gives a colour button at the right of the main
    // window: {name} is the colour at the start of the sentence, {colour} within it.
    return FillSentence(Translated("{name}: click coins to color them {colour}"),
                        {{"name", Said(paint)}, {"colour", Said(paint)}});
}

std::string PanelDescription(const ResultsPanel& panel) {
    std::string lines;
    for (std::size_t line = 0; line < panel.Lines().size(); ++line) {
        lines += (line > 0 ? "\n" : "") + Trimmed(panel.LineText(line));
    }
    return Trimmed(lines);
}

}  // namespace quindle::spoken
