// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#include "board/analysis/Marks.h"

#include "board/NumberText.h"
#include "board/TextFill.h"

namespace quindle::analysis {

namespace {

// The column headers a screen reader hears.
const char* CoinHeader() {
    // TRANSLATORS: a column header of the table a screen reader reads for the picture of the
    // possibilities in What The Weighings Show: the coin's number.
    return TranslatedIn("picture header", "Coin");
}

const char* LightHeader() {
    // TRANSLATORS: a column header of the table a screen reader reads for a picture of the
    // possibilities: whether the coin may still be the light one.
    return TranslatedIn("picture header", "May be light");
}

const char* HeavyHeader() {
    // TRANSLATORS: a column header of the table a screen reader reads for a picture of the
    // possibilities: whether the coin may still be the heavy one.
    return TranslatedIn("picture header", "May be heavy");
}

const char* PanHeader() {
    // TRANSLATORS: a column header of the table a screen reader reads for the picture of a good
    // weighing: where that weighing puts the coin.
    return TranslatedIn("picture header", "In the good weighing");
}

Cell CellOf(Mark mark, CoinIndex coin) {
    const MarkLook& look = LookOf(mark);
    const std::string number = PlainForm(coin);
    return {mark, Fill(TranslatedIn("picture cell", look.Spoken), {{"coin", number}}),
            Fill(TranslatedIn("picture lettering", look.Lettering), {{"coin", number}})};
}

// Once one coin alone is left open, the picture shows it as the odd coin.
Mark CoinMark(CoinIndex coin, const Possibilities& open) {
    if (!Holds(open.Coins(), coin)) {
        return Mark::GenuineCoin;
    }
    return CountOf(open.Coins()) == 1 ? Mark::OddCoin : Mark::Coin;
}

Mark PanMark(CoinIndex coin, const Pans& pans) {
    return Holds(pans.Left, coin)    ? Mark::LeftPan
           : Holds(pans.Right, coin) ? Mark::RightPan
                                     : Mark::OffTheScale;
}

}  // namespace

bool ShowsAWeighing(const Picture& picture) {
    return picture.Suggested != Pans{};
}

std::vector<std::string> Headers(const Picture& picture) {
    std::vector<std::string> headers{CoinHeader(), LightHeader(), HeavyHeader()};
    if (ShowsAWeighing(picture)) {
        headers.emplace_back(PanHeader());
    }
    return headers;
}

std::vector<std::vector<Cell>> Rows(const Picture& picture) {
    const Possibilities& open = picture.Open;
    std::vector<std::vector<Cell>> rows;
    for (CoinIndex coin = FirstCoin; coin <= LastCoin; ++coin) {
        std::vector<Cell> row{
            CellOf(CoinMark(coin, open), coin),
            CellOf(Holds(open.Light, coin) ? Mark::MayBeLight : Mark::LightRuledOut, coin),
            CellOf(Holds(open.Heavy, coin) ? Mark::MayBeHeavy : Mark::HeavyRuledOut, coin)};
        if (ShowsAWeighing(picture)) {
            row.push_back(CellOf(PanMark(coin, picture.Suggested), coin));
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace quindle::analysis
