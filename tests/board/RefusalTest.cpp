// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#include <functional>

#include "tests/support/BoardFixture.h"
#include "tests/support/BoardOperations.h"

namespace quindle::testing {

namespace {

// The operation is stored as a function of the board, so that calls with different arguments can
// share one test body.
struct RefusalCase {
    const char* Name;
    std::function<void(CoinBoard&)> Operation;
};

// A game part-way through: coins on both tipped pans, one painted, an action chosen and a
// weighing recorded, so that a refusal has plenty it could disturb.
class RefusalTest : public BoardFixture, public ::testing::WithParamInterface<RefusalCase> {
  protected:
    // Runs afresh for each case. Off is chosen last, so it is the action still standing when the
    // refused call arrives.
    void SetUp() override {
        WeighAndSettle({1, 2, 3, 12}, {4, 5, 6, 7});
        Put(ClickAction::Blue, {9});
        board.ChooseAction(ClickAction::Off);
    }
};

TEST_P(RefusalTest, LeavesTheBoardAsItWasAndAsksNothingOfItsHost) {
    // Copies, not references: the operation works on this same board, and a reference into it
    // would change along with it and hide the difference.
    const GameState game = board.Game();
    const BoardView view = board.View();
    // The host's side is compared by numbers alone. One more message is enough to fail, whatever
    // its text.
    const std::size_t messages = host.Messages.size();
    const int focused = host.ResultsFocused;
    const int switches = host.TimerSwitches;

    GetParam().Operation(board);

    EXPECT_EQ(board.Game(), game);
    EXPECT_EQ(board.View(), view);
    EXPECT_EQ(host.Messages.size(), messages);
    EXPECT_EQ(host.ResultsFocused, focused);
    EXPECT_EQ(host.TimerSwitches, switches);
}

// The casts make enum values that no enumerator need name, such as side 4 or colour -1. Cyan and
// ButtonFace are different: they are named colours, yet a group may not be given them.
INSTANTIATE_TEST_SUITE_P(
    OutOfRange, RefusalTest,
    ::testing::Values(
        RefusalCase{"CoinZero", [](CoinBoard& b) { b.CoinClick(0); }},
        RefusalCase{"CoinThirteen", [](CoinBoard& b) { b.CoinClick(13); }},
        RefusalCase{"CoinMinusOne", [](CoinBoard& b) { b.CoinClick(-1); }},
        // 65537 would be coin 1 if it were narrowed to 16 bits on the way in.
        RefusalCase{"CoinBeyondSixteenBits", [](CoinBoard& b) { b.CoinClick(65537); }},
        RefusalCase{"ActionOfNoButton", [](CoinBoard& b) { b.ChooseAction(ClickAction::None); }},
        RefusalCase{"ActionPastGuess",
                    [](CoinBoard& b) { b.ChooseAction(static_cast<ClickAction>(9)); }},
        RefusalCase{"ActionBelowNone",
                    [](CoinBoard& b) { b.ChooseAction(static_cast<ClickAction>(-1)); }},
        RefusalCase{"GroupOfUnsetSide",
                    [](CoinBoard& b) { b.GroupColourClick(CoinSide::Unset, Colour::Red); }},
        RefusalCase{
            "GroupPastRight",
            [](CoinBoard& b) { b.GroupColourClick(static_cast<CoinSide>(4), Colour::Red); }},
        RefusalCase{"GroupInCyan",
                    [](CoinBoard& b) { b.GroupColourClick(CoinSide::Left, Colour::Cyan); }},
        RefusalCase{"GroupInButtonFace",
                    [](CoinBoard& b) { b.GroupColourClick(CoinSide::Off, Colour::ButtonFace); }},
        RefusalCase{
            "GroupInNoColour",
            [](CoinBoard& b) { b.GroupColourClick(CoinSide::Right, static_cast<Colour>(-1)); }}),
    ByName());

// The edges themselves are taken: the refusals above are not a range cut one short.
TEST(RefusalEdges, TheFirstAndLastOfEachRangeAreNotOutOfRange) {
    using K = OperationKind;
    // Asks the OutOfRange predicate alone; no board is played. For GroupColour the first number is
    // the side and the second the colour, so {1, 0} and {3, 3} are the lowest and highest corners
    // of what is taken.
    for (const Operation& taken :
         {Operation{K::CoinClick, 1}, Operation{K::CoinClick, 12}, Operation{K::ChooseAction, 1},
          Operation{K::ChooseAction, 8}, Operation{K::GroupColour, 1, 0},
          Operation{K::GroupColour, 3, 3}}) {
        EXPECT_FALSE(OutOfRange(taken)) << Describe(taken);
    }
    // Each value is one step outside its range: coins 0 and 13 around 1 to 12, actions 0 and 9
    // around 1 to 8, sides 0 and 4 around 1 to 3, and colour 4 after 0 to 3.
    for (const Operation& refused :
         {Operation{K::CoinClick, 0}, Operation{K::CoinClick, 13}, Operation{K::ChooseAction, 0},
          Operation{K::ChooseAction, 9}, Operation{K::GroupColour, 0, 0},
          Operation{K::GroupColour, 4, 0}, Operation{K::GroupColour, 1, 4}}) {
        EXPECT_TRUE(OutOfRange(refused)) << Describe(refused);
    }
}

}  // namespace

}  // namespace quindle::testing
