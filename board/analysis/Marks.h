// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "board/analysis/WeighingAnalysis.h"
#include "board/language/Translated.h"

// How the pictures of the possibilities are drawn and heard, the same in every front end: what
// each cell shows, as a mark, and how each mark looks and is read.
namespace quindle::analysis {

enum class Mark : std::uint8_t {
    Coin,         // may still be the odd coin
    GenuineCoin,  // proved genuine
    OddCoin,      // proved the odd coin
    MayBeLight,
    LightRuledOut,
    MayBeHeavy,
    HeavyRuledOut,
    LeftPan,  // in the good weighing
    RightPan,
    OffTheScale
};

// The figure a mark is drawn as, as high as the cell's line of text. A light coin rises and a
// heavy one sinks: their marks point that way.
enum class Figure : std::uint8_t { Oval, PointingUp, PointingDown, Pill, Nothing };

// The inks of a mark: the text's colour, the ground the text stands on, and halfway between the
// two. Never a paint, which a player would take for a coin's colour; and being the look's own,
// they follow the light and dark looks and forced colours.
enum class Ink : std::uint8_t { None, Text, Ground, Faded };

struct MarkLook {
    Mark Of = Mark::Coin;
    // The mark's name where a front end needs one in words of its own (the page's classes).
    const char* Name = "";
    Figure Drawn = Figure::Nothing;
    Ink Fill = Ink::None;
    Ink Line = Ink::None;
    // The figure's lettering: a coin's number or a pan's name.
    Ink Letters = Ink::None;
    bool Dashed = false;
    // A line across the figure, rising from its lower left corner.
    bool Struck = false;
    // A line twice as wide as the others.
    bool Bold = false;
    // What a screen reader hears of the cell, {coin} its number, in English: Rows translates it.
    const char* Spoken = "";
    // What the figure has written on it, {coin} its number, in English like Spoken.
    const char* Lettering = "";
};

// One row a mark, in the order of Mark. Open marks are filled with the text's ink, ruled-out
// ones drawn in outline, faded and struck out; a coin proved genuine fades to a dashed outline,
// and the odd coin, once proved, is filled, its outline bold.
inline constexpr std::array<MarkLook, 10> MarkLooks{{
    {.Of = Mark::Coin,
     .Name = "coin",
     .Drawn = Figure::Oval,
     .Fill = Ink::Ground,
     .Line = Ink::Text,
     .Letters = Ink::Text,
     .Spoken = "{coin}",
     .Lettering = "{coin}"},
    {.Of = Mark::GenuineCoin,
     .Name = "genuine-coin",
     .Drawn = Figure::Oval,
     .Line = Ink::Faded,
     .Letters = Ink::Faded,
     .Dashed = true,
     // TRANSLATORS: what a screen reader hears of a coin's cell in the picture of the
     // possibilities (What The Weighings Show) once the coin is proved genuine; {coin} is its
     // number.
     .Spoken = ForTranslationIn("picture cell", "{coin}, genuine"),
     .Lettering = "{coin}"},
    {.Of = Mark::OddCoin,
     .Name = "odd-coin",
     .Drawn = Figure::Oval,
     .Fill = Ink::Text,
     .Line = Ink::Text,
     .Letters = Ink::Ground,
     .Bold = true,
     // TRANSLATORS: what a screen reader hears of a coin's cell in a picture of the
     // possibilities once the coin is proved the odd one; {coin} is its number ("7").
     .Spoken = ForTranslationIn("picture cell", "{coin}, the odd coin"),
     .Lettering = "{coin}"},
    {.Of = Mark::MayBeLight,
     .Name = "may-be-light",
     .Drawn = Figure::PointingUp,
     .Fill = Ink::Text,
     .Line = Ink::Text,
     // TRANSLATORS: a cell of the table a screen reader reads for a picture of the
     // possibilities: the coin may still be light (or heavy).
     .Spoken = ForTranslationIn("picture cell", "yes")},
    {.Of = Mark::LightRuledOut,
     .Name = "light-ruled-out",
     .Drawn = Figure::PointingUp,
     .Line = Ink::Faded,
     .Struck = true,
     // TRANSLATORS: a cell of the table a screen reader reads for a picture of the
     // possibilities: the coin is ruled out that way, or is off the scale in the good weighing.
     .Spoken = ForTranslationIn("picture cell", "no")},
    {.Of = Mark::MayBeHeavy,
     .Name = "may-be-heavy",
     .Drawn = Figure::PointingDown,
     .Fill = Ink::Text,
     .Line = Ink::Text,
     .Spoken = ForTranslationIn("picture cell", "yes")},
    {.Of = Mark::HeavyRuledOut,
     .Name = "heavy-ruled-out",
     .Drawn = Figure::PointingDown,
     .Line = Ink::Faded,
     .Struck = true,
     .Spoken = ForTranslationIn("picture cell", "no")},
    {.Of = Mark::LeftPan,
     .Name = "left-pan",
     .Drawn = Figure::Pill,
     .Fill = Ink::Text,
     .Line = Ink::Text,
     .Letters = Ink::Ground,
     // TRANSLATORS: a cell of the table a screen reader reads for the picture of a good
     // weighing: it puts the coin on the left pan.
     .Spoken = ForTranslationIn("picture cell", "left pan"),
     // TRANSLATORS: the word written on the small rounded mark of a coin the good weighing puts
     // on the left pan, in the picture of What The Weighings Show: as short as it can be.
     .Lettering = ForTranslationIn("picture lettering", "left")},
    {.Of = Mark::RightPan,
     .Name = "right-pan",
     .Drawn = Figure::Pill,
     .Fill = Ink::Text,
     .Line = Ink::Text,
     .Letters = Ink::Ground,
     // TRANSLATORS: a cell of the table a screen reader reads for the picture of a good
     // weighing: it puts the coin on the right pan.
     .Spoken = ForTranslationIn("picture cell", "right pan"),
     // TRANSLATORS: the word written on the small rounded mark of a coin the good weighing puts
     // on the right pan, in the picture of What The Weighings Show: as short as it can be.
     .Lettering = ForTranslationIn("picture lettering", "right")},
    {.Of = Mark::OffTheScale,
     .Name = "off-the-scale",
     .Spoken = ForTranslationIn("picture cell", "no")},
}};

constexpr const MarkLook& LookOf(Mark mark) {
    return MarkLooks.at(static_cast<std::size_t>(mark));
}

// A cell of a picture: its mark, the words a screen reader hears and the lettering drawn.
struct Cell {
    Mark Shows;
    std::string Spoken;
    std::string Lettering;

    bool operator==(const Cell&) const = default;
};

// Whether the picture shows a good weighing: then each row has a fourth cell, the coin's pan.
bool ShowsAWeighing(const Picture& picture);

// The column headers a screen reader hears, in the order of each row's cells.
std::vector<std::string> Headers(const Picture& picture);

// A row for each coin, in order: the coin, whether it may be light, whether it may be heavy,
// and on the hint's picture the pan it goes on.
std::vector<std::vector<Cell>> Rows(const Picture& picture);

}  // namespace quindle::analysis
