/*
 * Drives a fresh board through 500 random steps for each of 200 seeds, and checks after each step
 * that the board's invariants hold and that the host's timer runs just when the game's tilt does.
 * PlayRandomly makes one choice per call: it sends the board an event or changes the answer the
 * fake host holds for Play Again. An empty string from BrokenInvariant means that nothing is
 * broken, and the first failure ends the test with its seed.
 */
#include <gtest/gtest.h>

#include <random>

#include "BoardInvariants.h"
#include "CoinBoard.h"
#include "FakeHost.h"
#include "TimeOfDaySource.h"

namespace quindle::testing {
namespace {

// Any order of events, ticks included, keeps the board whole. Weighted toward placing coins and
// weighing so that sequences reach guessing and the Play Again answers.
void PlayRandomly(CoinBoard& board, FakeHost& host, std::mt19937& rng) {
    auto pick = [&rng](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
    switch (pick(16)) {
        case 0:
        case 1:
        case 2:
        case 3:
            board.CoinClick(static_cast<CoinIndex>(1 + pick(12)));
            break;
        case 4:
        case 5:
            board.ChooseAction(static_cast<ClickAction>(1 + pick(8)));
            break;
        case 6:
            board.GroupColourClick(static_cast<CoinSide>(1 + pick(3)),
                                   static_cast<Colour>(pick(4)));
            break;
        case 7:
            board.AllOffScale();
            break;
        case 8:
            board.ResetScale();
            break;
        case 9:
        case 10:
            board.Weigh();
            break;
        case 11:
        case 12:
        case 13:
            board.TiltStep();
            break;
        case 14:
            host.Answer = static_cast<PlayAgainAnswer>(pick(3));
            break;
        default:
            // Reached by one step in sixteen, and NewGame by one in eight of those, about 1 step
            // in 128, so that most games have time to run on.
            switch (pick(8)) {
                case 0:
                    board.NewGame();
                    break;
                case 1:
                    board.StandardFirstWeighing();
                    break;
                case 2:
                    board.StandardSecondWeighingOne();
                    break;
                case 3:
                    board.StandardSecondWeighingTwo();
                    break;
                default:
                    board.TiltStep();
                    break;
            }
    }
}

TEST(RandomSequence, EveryStepKeepsTheBoardWhole) {
    int guessed = 0;
    for (unsigned seed = 1; seed <= 200; ++seed) {
        std::mt19937 rng(seed);
        FakeHost host;
        TimeOfDaySource source;
        CoinBoard board{host, source};
        // The board takes the host when it is built, so the host's pointer back to the board can
        // only be set afterwards, before the first event.
        host.Board = &board;
        board.CaptureLayout();
        board.NewGame();
        for (int step = 0; step < 500; ++step) {
            PlayRandomly(board, host, rng);
            const std::string broken = BrokenInvariant(board);
            ASSERT_EQ(broken, "") << "seed " << seed << ", step " << step;
            ASSERT_EQ(host.TimerOn, board.Game().TiltRunning) << "seed " << seed;
        }
        // Adds one for a board that showed the question at all, however often it did.
        guessed += host.PlayAgainShown > 0;
    }
    // The mix must keep reaching the end of a game, or the sequences say little.
    EXPECT_GT(guessed, 20);
}

}  // namespace
}  // namespace quindle::testing
