// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
// The records: which games count and how, per mode, and their text, read back whole or refused.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "board/RecordsText.h"
#include "board/SavedGameText.h"
#include "tests/support/BoardFixture.h"
#include "tests/support/ClassicStrategy.h"

namespace quindle::testing {
namespace {

// A mode's records as the window shows them, the last games as their letters.
struct Tally {
    int Proved = 0;
    int Lucky = 0;
    int Missed = 0;
    int Run = 0;
    int LongestRun = 0;
    std::string Last;

    // Compares member by member, so a case fails on a difference in a single count or in one
    // letter of Last.
    bool operator==(const Tally&) const = default;
};

// googletest finds this operator through the namespace of Tally and uses it to print both sides
// when EXPECT_EQ fails.
std::ostream& operator<<(std::ostream& out, const Tally& t) {
    return out << "proved " << t.Proved << ", lucky " << t.Lucky << ", missed " << t.Missed
               << ", run " << t.Run << ", longest " << t.LongestRun << ", last \"" << t.Last
               << "\"";
}

// Flattens the list of results into letters in their stored order, so an expected tally can be
// written on one line. Proved, proved, missed gives "ppm", and an empty list gives "".
Tally TallyOf(const ModeRecords& mode) {
    Tally tally{mode.Proved, mode.Lucky, mode.Missed, mode.Run, mode.LongestRun, ""};
    for (GameResult result : mode.Last) {
        // A result that is neither Proved nor Lucky becomes 'm', so a value added to GameResult
        // would show up here as a miss until it gets a letter.
        tally.Last += result == GameResult::Proved ? 'p' : result == GameResult::Lucky ? 'l' : 'm';
    }
    return tally;
}

// These are ways to play a game, not results: Abandoned leaves no result at all, and several
// others end in the same one.
enum class Game {
    Proved,          // the coin alone left by the weighings, then found
    Lucky,           // found among others still possible
    Missed,          // a wrong coin guessed
    Abandoned,       // a new game dealt before the guess
    DealtBack,       // kept after two weighings, dealt back in a new run, then proved
    GuessedTwice,    // missed, Play Again closed, the right coin clicked after
    ProofProved,     // Proof Mode, the classic sure plan
    ProofTrap,       // Proof Mode, 1-4 against 5-8, 9 against 10, 11 against 12
    ProvedThenQuit,  // proved, and No answered to Play Again
};

// The games of a case are played one after another on the same board, so its records add up from
// one Play to the next.
class RecordsGames : public BoardFixture {
  protected:
    void Play(Game kind) {
        board.SetProofMode(kind == Game::ProofProved || kind == Game::ProofTrap);
        // Set anew for each game and before the guess, so the Closed left behind by GuessedTwice
        // does not reach the next game.
        host.Answer = kind == Game::ProvedThenQuit ? PlayAgainAnswer::No : PlayAgainAnswer::Yes;
        Deal(12, true);
        switch (kind) {
            case Game::Proved:
            case Game::ProvedThenQuit:
                ProveTwelve();
                board.CoinClick(12);
                break;
            case Game::Lucky:
            case Game::Missed:
                TellNothing();
                // Coins 7 to 12 are still possible here, so clicking 12 finds the heavy coin by
                // luck and clicking 11 is a miss.
                board.CoinClick(kind == Game::Lucky ? 12 : 11);
                break;
            case Game::Abandoned:
                WeighAndSettle({1, 2, 3, 4}, {5, 6, 7, 8});
                board.NewGame();
                break;
            case Game::DealtBack:
                DealBackAndProve();
                break;
            case Game::GuessedTwice:
                // Replaces the Yes set above and has to come before the first guess. The second
                // click, on the right coin, must then leave the records as the miss made them.
                host.Answer = PlayAgainAnswer::Closed;
                TellNothing();
                board.CoinClick(11);
                board.CoinClick(12);
                break;
            case Game::ProofProved:
                PlayClassic();
                break;
            case Game::ProofTrap:
                WeighAndSettle({1, 2, 3, 4}, {5, 6, 7, 8});
                WeighAndSettle({9}, {10});
                WeighAndSettle({11}, {12});
                board.CoinClick(11);
                break;
        }
    }

    // Coin 12 heavy: 1-4 against 5-8 and 9-11 against 1-3 balance, 12 against 1 goes down.
    void ProveTwelve() {
        // The first balance clears 1 to 8 and the second clears 9 to 11, so 12 is already alone
        // after two weighings. The third only shows that it is heavy.
        WeighAndSettle({1, 2, 3, 4}, {5, 6, 7, 8});
        WeighAndSettle({9, 10, 11}, {1, 2, 3});
        WeighAndSettle({12}, {1});
    }

    // Three balances that leave coins 7 to 12 possible.
    void TellNothing() {
        // Each balance clears just its own two coins, six in all. Reusing a coin would leave more
        // than 7 to 12 possible.
        WeighAndSettle({1}, {2});
        WeighAndSettle({3}, {4});
        WeighAndSettle({5}, {6});
    }

    // The window's next run: the game and the records through their texts, onto a new board.
    void DealBackAndProve() {
        WeighAndSettle({1, 2, 3, 4}, {5, 6, 7, 8});
        WeighAndSettle({9, 10, 11}, {1, 2, 3});
        const std::optional<saved::SavedGame> game = saved::Read(saved::Write(board.Save()));
        const std::optional<Records> kept = records::Read(records::Write(board.GameRecords()));
        // A failed ASSERT returns from this helper only, not from the test, which goes on to
        // compare the tallies. It also guards the dereferences of both optionals below.
        ASSERT_TRUE(game && kept);
        // The host and the source are declared before the board that is built on them, so they are
        // destroyed after it.
        FakeHost nextHost;
        DealSource nextSource(3, false);
        CoinBoard next(nextHost, nextSource);
        next.SetRecords(*kept);
        next.NewGame();
        ASSERT_TRUE(next.Restore(*game));
        // WeighAndSettle takes no board and cannot reach this local one, so the third weighing is
        // made click by click: pans emptied, 12 on the left, 1 on the right.
        next.AllOffScale();
        next.ChooseAction(ClickAction::Left);
        next.CoinClick(12);
        next.ChooseAction(ClickAction::Right);
        next.CoinClick(1);
        next.Weigh();
        // No real timer runs here, so the tilt is stepped by hand until the board turns the timer
        // off. The guess comes after that.
        while (nextHost.TimerOn) {
            next.TiltStep();
        }
        next.CoinClick(12);
        // Hands the result back to the fixture's board, where later games add to it and the test
        // reads it. After a miss and this game the records hold "mp" with a run of 1.
        board.SetRecords(next.GameRecords());
    }

    // The strategy picks the weighings and calls back for each reading. The callback weighs, then
    // reads the verdict from the results text, as a player would.
    void PlayClassic() {
        // Captured by reference, so it moves on one results panel per weighing. It starts at 0
        // again for each game.
        int slot = 0;
        const CoinIndex answer = PlayClassicStrategy([&](Coins left, Coins right) {
            WeighAndSettle(left, right);
            const std::string verdict = view().Results(slot++).LineText(3);
            // The verdict is matched by its English words, and one with neither phrase is read as
            // right heavy, so a change of wording could mislead the strategy without an error
            // here.
            return verdict.find("balance") != std::string::npos     ? Reading::Balance
                   : verdict.find("left side") != std::string::npos ? Reading::LeftHeavy
                                                                    : Reading::RightHeavy;
        });
        board.CoinClick(answer);
    }
};

struct RecordsCase {
    std::string Name;
    std::vector<Game> Games;
    Tally Normal;
    Tally Proof;
};

// RecordsGames already brings the googletest fixture base, so only the parameter interface is
// added.
class RecordsCount : public RecordsGames, public ::testing::WithParamInterface<RecordsCase> {};

// Both modes are compared in each case, so a game counted under the wrong mode fails even where
// the other tally is expected to be empty.
TEST_P(RecordsCount, TheGamesGuessedOncePerMode) {
    for (Game kind : GetParam().Games) {
        Play(kind);
    }
    EXPECT_EQ(TallyOf(board.GameRecords().Normal), GetParam().Normal);
    EXPECT_EQ(TallyOf(board.GameRecords().Proof), GetParam().Proof);
}

// times must not be negative, since the cast would turn it into a huge size.
std::vector<Game> Repeated(Game kind, int times) {
    return std::vector<Game>(static_cast<std::size_t>(times), kind);
}

std::vector<Game> Joined(std::vector<Game> first, const std::vector<Game>& then) {
    first.insert(first.end(), then.begin(), then.end());
    return first;
}

using enum Game;

// An empty brace pair for a tally means all zeros and no letters. In the last case 22 games are
// played: the counts keep them all, 20 + 1 + 1, while the oldest two, a miss and a proved game,
// drop out of the letters, leaving "l" and 19 times "p".
INSTANTIATE_TEST_SUITE_P(
    Games, RecordsCount,
    ::testing::Values(
        RecordsCase{"NoGameYet", {}, {}, {}},
        RecordsCase{"OneOfEach", {Proved, Lucky, Missed, Abandoned}, {1, 1, 1, 0, 1, "plm"}, {}},
        RecordsCase{
            "ARunBrokenByLuck", {Proved, Proved, Lucky, Proved}, {3, 1, 0, 1, 2, "pplp"}, {}},
        RecordsCase{"AnAbandonedGameNeitherCountsNorBreaksARun",
                    {Proved, Abandoned, Proved},
                    {2, 0, 0, 2, 2, "pp"},
                    {}},
        RecordsCase{"AGameDealtBackCountsOnceWhenGuessed",
                    {Missed, DealtBack, Proved},
                    {2, 0, 1, 2, 2, "mpp"},
                    {}},
        RecordsCase{"OnlyTheFirstGuessCounts", {GuessedTwice}, {0, 0, 1, 0, 0, "m"}, {}},
        RecordsCase{"CountedWhateverPlayAgainAnswers", {ProvedThenQuit}, {1, 0, 0, 1, 1, "p"}, {}},
        RecordsCase{"EachModeApart",
                    {Proved, ProofProved, ProofTrap, ProofProved, Lucky},
                    {1, 1, 0, 0, 1, "pl"},
                    {2, 0, 1, 1, 1, "pmp"}},
        RecordsCase{"TheLastTwentyGamesOnly",
                    Joined({Missed, Proved, Lucky}, Repeated(Proved, 19)),
                    {20, 1, 1, 19, 19, "lppppppppppppppppppp"},
                    {}}),
    ByName{});

// The records of the second case below, written out.
constexpr std::string_view KeptText = "quindle-records-1 3 1 1 1 2 ppmlp 2 0 1 2 2 mpp";

// The numbers must agree with the letters to be read back: 3 + 1 + 1 games give the five letters
// "ppmlp", which end in a run of 1 after a longest run of 2.
Records Kept() {
    Records kept;
    kept.Normal = {3,
                   1,
                   1,
                   1,
                   2,
                   {GameResult::Proved, GameResult::Proved, GameResult::Missed, GameResult::Lucky,
                    GameResult::Proved}};
    kept.Proof = {2, 0, 1, 2, 2, {GameResult::Missed, GameResult::Proved, GameResult::Proved}};
    return kept;
}

TEST(RecordsTextTest, IsWrittenWordForWord) {
    // A mode without games writes "-" for its letters, so there are still six words per mode.
    EXPECT_EQ(records::Write(Records{}), "quindle-records-1 0 0 0 0 0 - 0 0 0 0 0 -");
    EXPECT_EQ(records::Write(Kept()), KeptText);
}

TEST(RecordsTextTest, ReadsBackWhole) {
    EXPECT_EQ(records::Read("quindle-records-1 0 0 0 0 0 - 0 0 0 0 0 -"), Records{});
    EXPECT_EQ(records::Read(KeptText), Kept());
}

struct DamagedRecords {
    std::string Name;
    std::string Text;
};

class RecordsRefused : public ::testing::TestWithParam<DamagedRecords> {};

TEST_P(RecordsRefused, Whole) {
    EXPECT_FALSE(records::Read(GetParam().Text)) << GetParam().Text;
}

// Most texts are the kept one with one thing changed, so the refusal points at one rule. Some
// break sums rather than form: "pmlp" has four letters for five games, a run of 0 contradicts a
// final "p", and "mll" shows two lucky games where 0 are counted.
INSTANTIATE_TEST_SUITE_P(
    DamagedTexts, RecordsRefused,
    ::testing::Values(
        DamagedRecords{"Empty", ""}, DamagedRecords{"NotRecords", "hello"},
        DamagedRecords{"TheVersionAlone", "quindle-records-1"},
        DamagedRecords{"ALaterVersion", "quindle-records-2 3 1 1 1 2 ppmlp 2 0 1 2 2 mpp"},
        DamagedRecords{"AGamesText", "quindle-game-2 3 1 1 1 2 ppmlp 2 0 1 2 2 mpp"},
        DamagedRecords{"ProofModeMissing", "quindle-records-1 3 1 1 1 2 ppmlp"},
        DamagedRecords{"CutShort", "quindle-records-1 3 1 1 1 2 ppmlp 2 0 1 2 2"},
        DamagedRecords{"AWordTooMany", "quindle-records-1 3 1 1 1 2 ppmlp 2 0 1 2 2 mpp 0"},
        DamagedRecords{"TwoSpaces", "quindle-records-1 3 1 1 1 2  ppmlp 2 0 1 2 2 mpp"},
        DamagedRecords{"ANegativeCount", "quindle-records-1 3 1 -1 1 2 ppmlp 2 0 1 2 2 mpp"},
        DamagedRecords{"ALetterForACount", "quindle-records-1 3 l 1 1 2 ppmlp 2 0 1 2 2 mpp"},
        DamagedRecords{"MoreGamesThanCounted",
                       "quindle-records-1 100000000 1 1 1 2 ppmlp 2 0 1 2 2 mpp"},
        DamagedRecords{"ARunLongerThanTheLongest",
                       "quindle-records-1 3 1 1 3 2 ppmlp 2 0 1 2 2 mpp"},
        DamagedRecords{"ALongestRunOfMoreThanTheProved",
                       "quindle-records-1 3 1 1 1 4 ppmlp 2 0 1 2 2 mpp"},
        DamagedRecords{"ARunTheLastGamesDeny", "quindle-records-1 3 1 1 0 2 ppmlp 2 0 1 2 2 mpp"},
        DamagedRecords{"AnUnknownEnding", "quindle-records-1 3 1 1 1 2 ppmxp 2 0 1 2 2 mpp"},
        DamagedRecords{"FewerLastGamesThanPlayed",
                       "quindle-records-1 3 1 1 1 2 pmlp 2 0 1 2 2 mpp"},
        DamagedRecords{"MoreLuckInTheLastGamesThanCounted",
                       "quindle-records-1 3 1 1 1 2 pplmp 2 0 1 2 2 mll"},
        DamagedRecords{"NoLastGamesAfterAGame", "quindle-records-1 0 0 1 0 0 - 2 0 1 2 2 mpp"},
        DamagedRecords{"TwentyOneLastGames",
                       "quindle-records-1 21 0 0 21 21 ppppppppppppppppppppp 0 0 0 0 0 -"}),
    ByName{});

}  // namespace
}  // namespace quindle::testing
