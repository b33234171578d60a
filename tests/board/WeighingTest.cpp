// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "tests/support/BoardFixture.h"
#include "tests/support/BoardInvariants.h"

namespace quindle::testing {
namespace {

// The end shared by the four messages about uneven pans. It starts with a space because it is
// joined straight onto the count for the right side.
const std::string UnevenTail =
    " on the right. Because you don't know how much lighter or heavier the odd coin is, having a "
    "different number of coins on the two sides of the scale can not help you in your search for "
    "the odd coin.";

struct RefusalCase {
    std::string Name;
    std::vector<CoinIndex> Left;
    std::vector<CoinIndex> Right;
    Message Expected;
    // Found by GoogleTest through argument-dependent lookup, so a failure prints the case's name
    // instead of the bytes of the struct.
    friend void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.Name; }
};

class RefusedWeighingTest : public BoardFixture,
                            public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(RefusedWeighingTest, ExplainsWhyAndCountsNothing) {
    board.ChooseAction(ClickAction::Left);
    for (CoinIndex i : GetParam().Left) {
        board.CoinClick(i);
    }
    board.ChooseAction(ClickAction::Right);
    for (CoinIndex i : GetParam().Right) {
        board.CoinClick(i);
    }
    board.Weigh();
    // Compares the whole list, so a second message would fail as well as a wrong one.
    EXPECT_EQ(host.Messages, std::vector<Message>{GetParam().Expected});
    EXPECT_EQ(game().Weighings, 0);
    EXPECT_FALSE(host.TimerOn);
    EXPECT_TRUE(view().Results(0).Lines().empty());
    EXPECT_EQ(view().Results(0).Background, Colour::ButtonFace);
    EXPECT_TRUE(view().WeighShown);
    // The Right action chosen above is dropped even though the weighing was refused, and its
    // directions and button go back to their resting state.
    EXPECT_EQ(game().Action, ClickAction::None);
    EXPECT_EQ(view().Directions, "");
    EXPECT_EQ(view().RightButton.Caption, "Right");
}

// The counts are padded to two characters, which makes the double spaces, except that a single
// coin on the left reads "1 coin"; zero reads "no coins" on the left and "none" on the right.
// Equal pans are refused too when they hold 0 or 6 coins each.
INSTANTIATE_TEST_SUITE_P(
    EachRefusal, RefusedWeighingTest,
    ::testing::Values(
        RefusalCase{
            "NothingOnTheScale", {}, {}, {"How about putting some coins on the scale?", "Hey!"}},
        RefusalCase{"ThreeAgainstNone",
                    {1, 2, 3},
                    {},
                    {"You have placed  3 coins on the left side and none" + UnevenTail, "Hint"}},
        RefusalCase{"OneAgainstTwo",
                    {1},
                    {2, 3},
                    {"You have placed 1 coin on the left side and  2" + UnevenTail, "Hint"}},
        RefusalCase{"NoneAgainstTwo",
                    {},
                    {2, 3},
                    {"You have placed no coins on the left side and  2" + UnevenTail, "Hint"}},
        RefusalCase{"TwoAgainstOne",
                    {1, 2},
                    {3},
                    {"You have placed  2 coins on the left side and  1" + UnevenTail, "Hint"}},
        RefusalCase{"SixAgainstSix",
                    {1, 2, 3, 4, 5, 6},
                    {7, 8, 9, 10, 11, 12},
                    {"Placing 6 coins on each side will do you no good.  Let's say, for example, "
                     "that the left side weighs more than the right.  Since you don't know whether "
                     "the odd coin is heavier or lighter, you don't know which side the coin is "
                     "on.  You haven't narrowed down your options at all.",
                     "Hint"}}),
    ByName());

using WeighingTest = BoardFixture;

// The odd coin stays in the tray, so the pans are equal and Weigh records the result itself, with
// no tilt to wait for.
TEST_F(WeighingTest, GenuineAgainstGenuineIsRecordedAtOnceAsABalance) {
    Deal(12, false);
    Lay({1, 2, 3, 4}, {5, 6, 7, 8});
    board.Weigh();
    EXPECT_FALSE(host.TimerOn);
    // Also rules out a timer switched on and off again within Weigh.
    EXPECT_EQ(host.TimerSwitches, 0);
    EXPECT_EQ(game().Result, WeighResult::Balance);
    EXPECT_EQ(game().Weighings, 1);
    // Coin numbers are padded to two characters, hence the space before each single digit.
    EXPECT_EQ(game().LeftList(0), " 1,  2,  3,  4");
    EXPECT_EQ(game().RightList(0), " 5,  6,  7,  8");
    EXPECT_EQ(view().LeftPanTop, 4200);
    EXPECT_TRUE(view().WeighShown);
    EXPECT_FALSE(view().ResetScaleShown);
    EXPECT_TRUE(host.Messages.empty());
}

struct TiltCase {
    const char* Name;
    CoinIndex Odd;
    bool Heavy;
    WeighResult Result;
    // Tops grow downwards: 4300 is a left pan that sank by 100 from its level place at 4200, and
    // 4100 one that rose by 100.
    float LeftPanTarget;
    friend void PrintTo(const TiltCase& c, std::ostream* os) { *os << c.Name; }
};

class TiltDirectionTest : public BoardFixture, public ::testing::WithParamInterface<TiltCase> {};

// Coins 1-4 on the left, 5-8 on the right; 12 stays in the tray.
TEST_P(TiltDirectionTest, MovesPansAndTheirCoinsTwentyTwipsATickForFiveTicks) {
    Deal(GetParam().Odd, GetParam().Heavy);
    Lay({1, 2, 3, 4}, {5, 6, 7, 8});
    board.Weigh();
    ASSERT_TRUE(host.TimerOn);
    // The outcome is known as soon as the weighing starts, while the count of weighings waits for
    // the last tick.
    EXPECT_EQ(game().Result, GetParam().Result);
    EXPECT_TRUE(view().WeighShown);
    const float sign = GetParam().LeftPanTarget > 4200 ? 1.0f : -1.0f;
    for (int tick = 1; tick <= 5; ++tick) {
        ASSERT_TRUE(host.TimerOn) << "tick " << tick;
        EXPECT_EQ(game().Weighings, 0);
        // Steps the tilt by hand, so the test does not depend on real time. At the third tick of a
        // sinking left pan the tops are 4260 on the left and 4140 on the right.
        board.TiltStep();
        EXPECT_EQ(view().LeftPanTop, 4200 + sign * 20 * tick);
        EXPECT_EQ(view().RightPanTop, 4200 - sign * 20 * tick);
        EXPECT_EQ(view().Coin(1).Top, 3900 + sign * 20 * tick);
        EXPECT_EQ(view().Coin(8).Top, 3000 - sign * 20 * tick);
        // A coin in the tray must not move with the pans.
        EXPECT_EQ(view().Coin(12).Top, 1200);
    }
    EXPECT_FALSE(host.TimerOn);
    EXPECT_EQ(view().LeftPanTop, GetParam().LeftPanTarget);
    EXPECT_EQ(game().Weighings, 1);
    // After a tilt the scale has to be reset, so that button takes the place of Weigh; after a
    // balance Weigh stays.
    EXPECT_FALSE(view().WeighShown);
    EXPECT_TRUE(view().ResetScaleShown);
    EXPECT_EQ(BrokenInvariant(board), "");
}

// Result is told from the left side, so a heavy coin on the left and a light one on the right give
// the same Heavier and the same pan movement.
INSTANTIATE_TEST_SUITE_P(
    HeavyOrLightOnEitherSide, TiltDirectionTest,
    ::testing::Values(TiltCase{"HeavyOnTheLeft", 2, true, WeighResult::Heavier, 4300},
                      TiltCase{"LightOnTheLeft", 2, false, WeighResult::Lighter, 4100},
                      TiltCase{"HeavyOnTheRight", 7, true, WeighResult::Lighter, 4100},
                      TiltCase{"LightOnTheRight", 7, false, WeighResult::Heavier, 4300}),
    ByName());

}  // namespace
}  // namespace quindle::testing
