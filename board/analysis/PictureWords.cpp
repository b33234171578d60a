// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#include "board/analysis/WeighingAnalysis.h"
#include "board/language/Translated.h"

// The picture beside each part of What The Weighings Show is read by a screen reader as a table:
// its column headers, and the words in its cells.
namespace quindle::analysis::picture {

const char* CoinHeader() {
    // TRANSLATORS: a column header of the table a screen reader reads for the picture of the
    // possibilities in What The Weighings Show: the coin's number.
    return TranslatedIn("picture header", "Coin");
}

const char* LightHeader() {
    // TRANSLATORS: a column header of the same table: whether the coin may still be the light one.
    return TranslatedIn("picture header", "May be light");
}

const char* HeavyHeader() {
    // TRANSLATORS: a column header of the same table: whether the coin may still be the heavy one.
    return TranslatedIn("picture header", "May be heavy");
}

const char* SuggestedHeader() {
    // TRANSLATORS: a column header of the same table, shown with a good weighing: where that
    // weighing puts the coin.
    return TranslatedIn("picture header", "In the good weighing");
}

const char* Yes() {
    // TRANSLATORS: a cell of the same table: the coin may still be light (or heavy).
    return TranslatedIn("picture cell", "yes");
}

const char* No() {
    // TRANSLATORS: a cell of the same table: the coin is ruled out that way, or is not on the
    // scale in the good weighing.
    return TranslatedIn("picture cell", "no");
}

const char* OnLeft() {
    // TRANSLATORS: a cell of the same table: the good weighing puts the coin on the left pan.
    return TranslatedIn("picture cell", "left pan");
}

const char* OnRight() {
    // TRANSLATORS: a cell of the same table: the good weighing puts the coin on the right pan.
    return TranslatedIn("picture cell", "right pan");
}

}  // namespace quindle::analysis::picture
