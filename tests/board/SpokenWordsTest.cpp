// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#include <vector>

#include "board/view/SpokenWords.h"
#include "tests/support/BoardFixture.h"

namespace quindle::testing {
namespace {

// What a screen reader hears of a record: both front ends speak exactly these words, since each
// is held to the board's description of its panel (WholeGameTest, and the page's checks).
struct RecordCase {
    const char* Name;
    CoinIndex Odd;
    bool Heavy;
    std::vector<CoinIndex> Left;
    std::vector<CoinIndex> Right;
    const char* Spoken;
};

// The cases cover the layouts a record can take: the risen side's list above the other, two lists
// sharing a line, and two lists that do not fit on one.
class SpokenRecordTest : public BoardFixture, public ::testing::WithParamInterface<RecordCase> {};

TEST_P(SpokenRecordTest, SaysEachLineWithTheSpaceBetweenItsTextsButNoneAtItsEnds) {
    const RecordCase& c = GetParam();
    Deal(c.Odd, c.Heavy);
    // The pairs hold pointers so that the coin lists are not copied into the loop's list. An
    // action stays chosen from click to click, so choosing it once serves all the coins of its
    // pan.
    for (auto [action, coins] :
         {std::pair{ClickAction::Left, &c.Left}, std::pair{ClickAction::Right, &c.Right}}) {
        board.ChooseAction(action);
        for (CoinIndex i : *coins) {
            board.CoinClick(i);
        }
    }
    board.Weigh();
    RunTilt();
    EXPECT_EQ(spoken::PanelDescription(view().Results(0)), c.Spoken);
}

// In the Balance case 14 spaces part the lists: " 1,  2" fills 6 columns, 13 spaces lead up to
// column 20, and the right list starts with a space of its own. The spaces before the first text
// of a line are not spoken, but empty lines are kept as line breaks.
INSTANTIATE_TEST_SUITE_P(
    Records, SpokenRecordTest,
    ::testing::Values(
        RecordCase{"Heavier", 1, true, {1, 2}, {3, 4}, "3,  4\n1,  2\n\nthe left side is heavier"},
        RecordCase{
            "Lighter", 1, false, {1, 2}, {3, 4}, "1,  2\n3,  4\n\nthe right side is heavier"},
        RecordCase{"Balance",
                   12,
                   true,
                   {1, 2},
                   {3, 4},
                   "1,  2              3,  4\n\n\nthe two sides balance"},
        RecordCase{"BalanceThatWraps",
                   6,
                   true,
                   {1, 2, 10, 11, 12},
                   {3, 4, 5, 7, 8},
                   "1,  2,  10,  11,  12\n3,  4,  5,  7,  8\n\n\n"
                   "the two sides balance"}),
    ByName());

TEST(SpokenCoin, SaysItsPaintAndWhereItLies) {
    FakeHost host;
    // The host and the deal are declared before the board made from them, so they outlive it.
    DealSource source{12, true};
    CoinBoard board{host, source};
    board.NewGame();
    EXPECT_EQ(spoken::CoinName(7), "Coin 7");
    EXPECT_EQ(spoken::CoinDescription(board, 7), "yellow, in the tray");
    board.ChooseAction(ClickAction::Right);
    board.CoinClick(5);
    board.CoinClick(7);
    // Switching to a colour makes the next click on coin 7 paint it where it lies. Coin 5 was put
    // on the pan first, so coin 7 stays at level 2.
    board.ChooseAction(ClickAction::Blue);
    board.CoinClick(7);
    EXPECT_EQ(spoken::CoinDescription(board, 7), "blue, on the right pan, level 2");
}

}  // namespace
}  // namespace quindle::testing
