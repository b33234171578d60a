// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#include <functional>

#include "tests/support/BoardFixture.h"
#include "tests/support/BoardInvariants.h"

namespace quindle::testing {
namespace {

// What an operation made while the pans tip leaves once every later tick has run: either the
// weighing is abandoned (no record, the pans level) or the operation is ignored and the tilt
// records its weighing once.
struct DuringATiltCase {
    const char* Name;
    std::function<void(CoinBoard&)> Operation;
    bool TimerStillOn;
    int Weighings;
    float LeftPanTop;
    bool WeighShown;
};

class DuringATiltTest : public BoardFixture,
                        public ::testing::WithParamInterface<DuringATiltCase> {};

TEST_P(DuringATiltTest, AbandonsTheWeighingOrLetsTheTiltRecordItOnce) {
    const DuringATiltCase& c = GetParam();
    Deal(1, true);
    Lay({1, 2}, {3, 4});
    board.Weigh();
    board.TiltStep();
    board.TiltStep();
    ASSERT_EQ(view().LeftPanTop, 4240);

    c.Operation(board);
    EXPECT_EQ(host.TimerOn, c.TimerStillOn);
    for (int tick = 0; tick < 10; ++tick) {
        board.TiltStep();
    }

    // Switched on by the weighing and off once, by the operation or at the tilt's end.
    EXPECT_FALSE(host.TimerOn);
    EXPECT_EQ(host.TimerSwitches, 2);
    EXPECT_EQ(game().Weighings, c.Weighings);
    if (c.Weighings == 1) {
        ASSERT_EQ(view().Results(0).Lines().size(), 4U);
        EXPECT_EQ(view().Results(0).LineText(3), "the left side is heavier");
    } else {
        EXPECT_TRUE(view().Results(0).Lines().empty());
    }
    EXPECT_TRUE(view().Results(1).Lines().empty());
    EXPECT_EQ(view().LeftPanTop, c.LeftPanTop);
    EXPECT_EQ(view().RightPanTop, 2 * 4200 - c.LeftPanTop);
    EXPECT_EQ(view().WeighShown, c.WeighShown);
    EXPECT_EQ(BrokenInvariant(board), "");
}

INSTANTIATE_TEST_SUITE_P(
    Operations, DuringATiltTest,
    ::testing::Values(
        // A tilt left running would go on to record the old weighing into the new game.
        DuringATiltCase{"NewGameAbandonsIt", [](CoinBoard& b) { b.NewGame(); }, false, 0, 4200,
                        true},
        // Levelling mid-tilt would let the tilt run on from level and record a balance that was
        // never weighed.
        DuringATiltCase{"AllOffScaleAbandonsIt", [](CoinBoard& b) { b.AllOffScale(); }, false, 0,
                        4200, true},
        // Reset Scale is hidden while the pans move; a click that still reaches the board must
        // not cut the weighing short.
        DuringATiltCase{"ResetScaleIsIgnored", [](CoinBoard& b) { b.ResetScale(); }, true, 1, 4300,
                        false},
        // Weigh Coins stays on screen while the pans tip; a second click must not weigh again.
        DuringATiltCase{"ASecondWeighIsIgnored", [](CoinBoard& b) { b.Weigh(); }, true, 1, 4300,
                        false}),
    ByName());

}  // namespace
}  // namespace quindle::testing
