// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
// The pictures of the possibilities as both front ends draw them and a screen reader hears them:
// each coin's row of marks, and the one table of how each mark looks.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "board/analysis/Marks.h"
#include "tests/support/BoardFixture.h"

namespace quindle::testing {
namespace {

using analysis::Cell;
using analysis::Figure;
using analysis::Ink;
using analysis::LookOf;
using analysis::Mark;
using analysis::MarkLook;
using analysis::MarkLooks;
using analysis::Picture;

// Each coin sets one bit, so the order of the list and a coin named twice make no difference, and
// an empty list gives 0, the empty set.
CoinSet SetOf(std::initializer_list<CoinIndex> coins) {
    CoinSet set = 0;
    for (CoinIndex i : coins) {
        set |= CoinBit(i);
    }
    return set;
}

const CoinSet All = SetOf({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});

// A row as a screen reader hears it, its cells parted by " | ".
std::vector<std::string> Heard(const Picture& picture) {
    std::vector<std::string> heard;
    for (const std::vector<Cell>& row : analysis::Rows(picture)) {
        std::string line;
        for (const Cell& cell : row) {
            // The parting goes in front of a cell, and only when the line already holds text, so
            // "5", "yes" and "no" become "5 | yes | no" with nothing left over at either end.
            line += (line.empty() ? "" : " | ") + cell.Spoken;
        }
        heard.push_back(line);
    }
    return heard;
}

// After its text, Shown holds the coins that may be light and those that may be heavy, then the
// left and right pans of a weighing. With no pans given there is no fourth column, so Headers has
// three entries in those cases and four in AGoodWeighing.
struct HeardCase {
    std::string Name;
    Picture Shown;
    std::vector<std::string> Headers;
    std::vector<std::string> Rows;
};

class PictureHeard : public ::testing::TestWithParam<HeardCase> {};

TEST_P(PictureHeard, ReadsAsATableOfWhatIsOpen) {
    const HeardCase& c = GetParam();
    EXPECT_EQ(analysis::Headers(c.Shown), c.Headers);
    EXPECT_EQ(Heard(c.Shown), c.Rows);
}

const std::vector<std::string> Plain{"Coin", "May be light", "May be heavy"};

// A coin in neither set is heard as genuine. A coin is named the odd coin when it is the sole coin
// left in the two sets together: {5} with nothing, or {7} with {7}. {3} with {10} leaves two
// coins, so both are read by number alone.
INSTANTIATE_TEST_SUITE_P(
    Pictures, PictureHeard,
    ::testing::Values(
        HeardCase{"AtTheStart",
                  {"", {All, All}, {}},
                  Plain,
                  {"1 | yes | yes", "2 | yes | yes", "3 | yes | yes", "4 | yes | yes",
                   "5 | yes | yes", "6 | yes | yes", "7 | yes | yes", "8 | yes | yes",
                   "9 | yes | yes", "10 | yes | yes", "11 | yes | yes", "12 | yes | yes"}},
        // 1, 2, 3 and 4 against 5, 6, 7 and 8, the left side heavier.
        HeardCase{"LeftSideHeavier",
                  {"", {SetOf({5, 6, 7, 8}), SetOf({1, 2, 3, 4})}, {}},
                  Plain,
                  {"1 | no | yes", "2 | no | yes", "3 | no | yes", "4 | no | yes", "5 | yes | no",
                   "6 | yes | no", "7 | yes | no", "8 | yes | no", "9, genuine | no | no",
                   "10, genuine | no | no", "11, genuine | no | no", "12, genuine | no | no"}},
        HeardCase{"OddCoinAndItsWeightProved",
                  {"", {SetOf({5}), 0}, {}},
                  Plain,
                  {"1, genuine | no | no", "2, genuine | no | no", "3, genuine | no | no",
                   "4, genuine | no | no", "5, the odd coin | yes | no", "6, genuine | no | no",
                   "7, genuine | no | no", "8, genuine | no | no", "9, genuine | no | no",
                   "10, genuine | no | no", "11, genuine | no | no", "12, genuine | no | no"}},
        HeardCase{"OddCoinProvedItsWeightOpen",
                  {"", {SetOf({7}), SetOf({7})}, {}},
                  Plain,
                  {"1, genuine | no | no", "2, genuine | no | no", "3, genuine | no | no",
                   "4, genuine | no | no", "5, genuine | no | no", "6, genuine | no | no",
                   "7, the odd coin | yes | yes", "8, genuine | no | no", "9, genuine | no | no",
                   "10, genuine | no | no", "11, genuine | no | no", "12, genuine | no | no"}},
        // Two coins open, each one way only: neither is the odd coin yet.
        HeardCase{"TwoCoinsOpen",
                  {"", {SetOf({3}), SetOf({10})}, {}},
                  Plain,
                  {"1, genuine | no | no", "2, genuine | no | no", "3 | yes | no",
                   "4, genuine | no | no", "5, genuine | no | no", "6, genuine | no | no",
                   "7, genuine | no | no", "8, genuine | no | no", "9, genuine | no | no",
                   "10 | no | yes", "11, genuine | no | no", "12, genuine | no | no"}},
        // After a balance of 1 to 4 against 5 to 8, the good weighing 1 and 9 against 10
        // and 11.
        HeardCase{
            "AGoodWeighing",
            {"",
             {SetOf({9, 10, 11, 12}), SetOf({9, 10, 11, 12})},
             {SetOf({1, 9}), SetOf({10, 11})}},
            {"Coin", "May be light", "May be heavy", "In the good weighing"},
            {"1, genuine | no | no | left pan", "2, genuine | no | no | no",
             "3, genuine | no | no | no", "4, genuine | no | no | no", "5, genuine | no | no | no",
             "6, genuine | no | no | no", "7, genuine | no | no | no", "8, genuine | no | no | no",
             "9 | yes | yes | left pan", "10 | yes | yes | right pan", "11 | yes | yes | right pan",
             "12 | yes | yes | no"}}),
    ByName{});

// The marks behind the words, and what is written on each figure.
TEST(PictureCells, CarryTheirMarkAndLettering) {
    const Picture proved{"", {SetOf({5}), 0}, {}};
    // The position of AGoodWeighing above. It has a genuine coin on a pan (1), an open coin on a
    // pan (10) and an open coin left off (12).
    const Picture hint{
        "", {SetOf({9, 10, 11, 12}), SetOf({9, 10, 11, 12})}, {SetOf({1, 9}), SetOf({10, 11})}};

    // A cell is its mark, what is heard and what is written on the figure. The coin's standing is
    // spoken but not written: "5, the odd coin" against "5". There are three cells, since this
    // picture has no weighing.
    const std::vector<Cell> five{{Mark::OddCoin, "5, the odd coin", "5"},
                                 {Mark::MayBeLight, "yes", ""},
                                 {Mark::HeavyRuledOut, "no", ""}};
    const std::vector<Cell> one{{Mark::GenuineCoin, "1, genuine", "1"},
                                {Mark::LightRuledOut, "no", ""},
                                {Mark::HeavyRuledOut, "no", ""},
                                {Mark::LeftPan, "left pan", "left"}};
    const std::vector<Cell> ten{{Mark::Coin, "10", "10"},
                                {Mark::MayBeLight, "yes", ""},
                                {Mark::MayBeHeavy, "yes", ""},
                                {Mark::RightPan, "right pan", "right"}};
    // "No" is heard for a ruled-out weight and for a coin left off the scale alike, so here the
    // mark has to tell them apart.
    const std::vector<Cell> twelve{{Mark::Coin, "12", "12"},
                                   {Mark::MayBeLight, "yes", ""},
                                   {Mark::MayBeHeavy, "yes", ""},
                                   {Mark::OffTheScale, "no", ""}};
    // Rows run from coin 1 at index 0, so coin 5 is at(4) and coin 12 is at(11). A missing row
    // makes at() throw instead of reading past the end.
    EXPECT_EQ(analysis::Rows(proved).at(4), five);
    EXPECT_EQ(analysis::Rows(hint).at(0), one);
    EXPECT_EQ(analysis::Rows(hint).at(9), ten);
    EXPECT_EQ(analysis::Rows(hint).at(11), twelve);
}

// Entry n must hold the mark whose enum value is n, so a new mark needs its entry at the matching
// place in the table. The set keeps one copy of equal names, so two entries sharing a name would
// leave it smaller than the table.
TEST(MarkLooks, StandInTheOrderOfTheirMarksUnderNamesOfTheirOwn) {
    std::set<std::string> names;
    for (std::size_t n = 0; n < MarkLooks.size(); ++n) {
        EXPECT_EQ(static_cast<std::size_t>(MarkLooks.at(n).Of), n);
        names.insert(MarkLooks.at(n).Name);
    }
    EXPECT_EQ(names.size(), MarkLooks.size());
}

// Gathers what can be seen of a mark into one value that compares as a whole. Of and Name are left
// out, since they differ between marks anyway and the comparison of neighbours could then not
// fail. The lettering becomes a std::string so that its characters are compared.
auto Drawn(const MarkLook& look) {
    return std::tuple{look.Drawn,  look.Fill,   look.Line, look.Letters,
                      look.Dashed, look.Struck, look.Bold, std::string(look.Lettering)};
}

// Marks that may stand in the same column are told apart by their drawing alone, with no
// colour but the text's and its ground's.
TEST(MarkLooks, MarksOfOneColumnLookDifferent) {
    // Three pairs for the coin column, one for each weight column and three for the pans. A
    // further mark in a column needs a pair with each mark already there.
    const std::vector<std::pair<Mark, Mark>> neighbours{
        {Mark::Coin, Mark::GenuineCoin},         {Mark::Coin, Mark::OddCoin},
        {Mark::GenuineCoin, Mark::OddCoin},      {Mark::MayBeLight, Mark::LightRuledOut},
        {Mark::MayBeHeavy, Mark::HeavyRuledOut}, {Mark::LeftPan, Mark::RightPan},
        {Mark::LeftPan, Mark::OffTheScale},      {Mark::RightPan, Mark::OffTheScale}};
    for (const auto& [one, other] : neighbours) {
        EXPECT_NE(Drawn(LookOf(one)), Drawn(LookOf(other)))
            << LookOf(one).Name << " and " << LookOf(other).Name;
    }
}

// A light coin rises and a heavy one sinks; what is open is filled, and what is ruled out is
// struck out, faded, in outline.
TEST(MarkLooks, WeightMarksPointTheWayTheCoinWouldGo) {
    struct Expected {
        Mark Of;
        Figure Drawn;
        Ink Fill;
        Ink Line;
        bool Struck;
    };
    for (const Expected& e :
         {Expected{Mark::MayBeLight, Figure::PointingUp, Ink::Text, Ink::Text, false},
          Expected{Mark::LightRuledOut, Figure::PointingUp, Ink::None, Ink::Faded, true},
          Expected{Mark::MayBeHeavy, Figure::PointingDown, Ink::Text, Ink::Text, false},
          Expected{Mark::HeavyRuledOut, Figure::PointingDown, Ink::None, Ink::Faded, true}}) {
        // One test runs through four marks, so each check carries the name of the mark it failed
        // on.
        const MarkLook& look = LookOf(e.Of);
        EXPECT_EQ(look.Drawn, e.Drawn) << look.Name;
        EXPECT_EQ(look.Fill, e.Fill) << look.Name;
        EXPECT_EQ(look.Line, e.Line) << look.Name;
        EXPECT_EQ(look.Struck, e.Struck) << look.Name;
    }
}

}  // namespace
}  // namespace quindle::testing
