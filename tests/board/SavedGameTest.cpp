// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
// Keeping a game as text and dealing it back. That every game reached in random play comes back
// the same is checked after every step of the model test and the fuzzer (BoardOperations.cpp);
// here, a tilt that runs on after it comes back, and texts that must be refused whole.
#include <gtest/gtest.h>

#include <functional>
#include <string_view>

#include "board/SavedGameText.h"
#include "tests/support/BoardFixture.h"

namespace quindle::testing {
namespace {

using saved::SavedGame;

// A game in the middle of its second weighing, coin 12 heavy: 1-4 against 5-8 balanced, and
// 12 and 1 against 2 and 3 tipping left, one tick along.
class SavedGameTest : public BoardFixture {
  protected:
    // The first weighing is run to rest so that it is recorded; the second stops after a single
    // TiltStep. The tests here therefore start from a game with one finished record, one weighing
    // still open and a pan part of the way along its track.
    SavedGameTest() {
        WeighAndSettle({1, 2, 3, 4}, {5, 6, 7, 8});
        // The pans are cleared before the second weighing is laid: coins 2 and 3 stood on the left
        // in the first and are wanted on the right now.
        board.AllOffScale();
        Lay({12, 1}, {2, 3});
        board.Weigh();
        board.TiltStep();
    }
};

// Two boards run the same tilt to its end: one that kept its state in memory and one that got it
// back from text. The second has a host and a deal of its own, so agreement at the end can come
// only from what Restore carried over.
TEST_F(SavedGameTest, ATiltDealtBackRunsOnAndIsRecordedAsItWouldHaveBeen) {
    ASSERT_TRUE(game().TiltRunning);
    // The game goes through its text and not straight from Save to Restore, so a value that Write
    // drops or Read misplaces shows up in the comparisons below.
    const std::optional<SavedGame> read = saved::Read(saved::Write(board.Save()));
    ASSERT_TRUE(read);
    FakeHost otherHost;
    DealSource otherDeal(5, false);
    CoinBoard other(otherHost, otherDeal);
    other.NewGame();

    ASSERT_TRUE(other.Restore(*read));

    // The text was written in mid-tilt, so Restore has to start the new host's timer too; without
    // it nothing would move the pans on and the weighing would stay open.
    EXPECT_TRUE(otherHost.TimerOn);
    // No real timer fires here: the loop plays its part and ends when a TiltStep leaves the timer
    // off.
    while (otherHost.TimerOn) {
        other.TiltStep();
    }
    // The fixture's own board is still one tick along, so it is brought to rest as well before the
    // two are compared.
    RunTilt();
    // Results counts from 0, so 1 is the second weighing, whose outcome was not yet recorded when
    // the text was written.
    EXPECT_EQ(other.View().Results(1).LineText(3), "the left side is heavier");
    EXPECT_TRUE(other.Game() == game());
    EXPECT_TRUE(other.View() == view());
}

// Browsers keep these texts between visits, so a game's text never changes: this one, written
// out, is the game above (coin 12 heavy, the left pan 20 twips down, 1-4 against 5-8 recorded,
// 12 and 1 against 2 and 3 tipping), in the normal mode: the last word.
constexpr std::string_view KeptText =
    "quindle-game-2 12 1 4220 0 0 2 1 4300 1 1 1 1 0 0 0"
    " 2 2 1 2 838 3620 3 1 1 1 3238 3880 3 2 1 1 3238 3580 1 0 1 0 3120 480"
    " 1 0 1 0 960 840 1 0 1 0 1680 840 1 0 1 0 2400 840 1 0 1 0 3120 840"
    " 1 0 1 0 960 1200 1 0 1 0 1680 1200 1 0 1 0 2400 1200 2 1 1 2 838 3920"
    " 30 480 1 4098 12 0 0 0 0 0";

// The same game as the first version wrote it, before Proof Mode.
constexpr std::string_view FirstVersionText =
    "quindle-game-1 12 1 4220 0 0 2 1 4300 1 1 1 1 0 0 0"
    " 2 2 1 2 838 3620 3 1 1 1 3238 3880 3 2 1 1 3238 3580 1 0 1 0 3120 480"
    " 1 0 1 0 960 840 1 0 1 0 1680 840 1 0 1 0 2400 840 1 0 1 0 3120 840"
    " 1 0 1 0 960 1200 1 0 1 0 1680 1200 1 0 1 0 2400 1200 2 1 1 2 838 3920"
    " 30 480 1 4098 12 0 0 0 0";

// A round trip alone would still pass if Write and Read changed together. This pins the writing
// side to a fixed text and the next test pins the reading side, so a change of format shows even
// when both sides agree on it.
TEST_F(SavedGameTest, IsWrittenWordForWordAsEver) {
    EXPECT_EQ(saved::Write(board.Save()), KeptText);
}

TEST_F(SavedGameTest, AKeptTextReadsAsTheGame) {
    const std::optional<SavedGame> read = saved::Read(KeptText);
    ASSERT_TRUE(read);
    EXPECT_TRUE(*read == board.Save());
}

// The older text has one word fewer at its end, so Read has to supply the mode itself, and a
// missing mode means Proof is false.
TEST_F(SavedGameTest, AFirstVersionTextReadsAsTheSameGameInTheNormalMode) {
    const std::optional<SavedGame> read = saved::Read(FirstVersionText);
    ASSERT_TRUE(read);
    EXPECT_FALSE(read->Proof);
    EXPECT_TRUE(*read == board.Save());
}

TEST_F(SavedGameTest, AProofModeGameEndsItsTextInOneAndReadsBackInProofMode) {
    SavedGame proof = board.Save();
    proof.Proof = true;
    const std::string text = saved::Write(proof);
    // Ten characters are the last five words, each a space and one digit. KeptText ends in five
    // zeros, so turning Proof on changes the last word alone.
    EXPECT_EQ(text.substr(text.size() - 10), " 0 0 0 0 1");
    const std::optional<SavedGame> read = saved::Read(text);
    ASSERT_TRUE(read);
    EXPECT_TRUE(read->Proof);
}

struct BadText {
    std::string Name;
    // Gets both the saved game and its text, and a case uses the one it needs. The game comes by
    // value, so a case may change its copy freely.
    std::function<std::string(SavedGame game, std::string text)> Make;
};

class RefusedWhole : public SavedGameTest, public ::testing::WithParamInterface<BadText> {};

// The text is refused, and the board it was to be dealt onto stays exactly as it was.
TEST_P(RefusedWhole, AndTheBoardStaysAsItWas) {
    const std::string bad = GetParam().Make(board.Save(), saved::Write(board.Save()));
    FakeHost otherHost;
    DealSource otherDeal(5, false);
    CoinBoard other(otherHost, otherDeal);
    other.NewGame();
    // The board is taken out of its fresh state first, with an action chosen and a coin clicked.
    // On an untouched new game, a Restore that cleared the board before refusing could go
    // unnoticed.
    other.ChooseAction(ClickAction::Left);
    other.CoinClick(7);
    const GameState gameBefore = other.Game();
    const BoardView viewBefore = other.View();

    const std::optional<SavedGame> read = saved::Read(bad);
    // Either step may refuse: Read for the text, or Restore for the game read from it. The && also
    // keeps *read from being reached when Read gave nothing.
    const bool restored = read && other.Restore(*read);

    EXPECT_FALSE(restored) << bad;
    EXPECT_TRUE(other.Game() == gameBefore);
    EXPECT_TRUE(other.View() == viewBefore);
    // The saved game has a tilt running, so a Restore that gave up halfway could have left the
    // timer on.
    EXPECT_FALSE(otherHost.TimerOn);
}

// Changes the first occurrence only: replacing " " by two spaces doubles just the one after the
// version word. The text must contain from, since replace throws std::out_of_range when find comes
// back with npos.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    return text.replace(text.find(from), from.size(), to);
}

template <typename Change>
BadText Tampered(std::string name, Change change) {
    // The changed game goes through Write, so its text is in the usual form and what is wrong lies
    // in the values. The text handed in is ignored.
    return {std::move(name), [change](SavedGame game, const std::string&) {
                change(game);
                return saved::Write(game);
            }};
}

// The counterpart of Tampered: edits the finished text itself, for damage that no SavedGame could
// be written as, such as a missing word or a doubled space.
BadText Corrupted(std::string name, std::function<std::string(std::string)> change) {
    return {std::move(name),
            [change](const SavedGame&, const std::string& text) { return change(text); }};
}

// The tampered cases start from the fixture's tilt, with the left pan 20 twips down: adding 80
// takes it to 100, the end of the tilt, and adding 7 to 27, off its track. A different start in
// the fixture would change what these sums mean.
INSTANTIATE_TEST_SUITE_P(
    BadTexts, RefusedWhole,
    ::testing::Values(
        Corrupted("Empty", [](const std::string&) { return ""; }),
        Corrupted("NotAGame", [](const std::string&) { return "hello"; }),
        Corrupted("TheVersionAlone", [](const std::string&) { return "quindle-game-2"; }),
        Corrupted("AnotherVersion",
                  [](const std::string& text) {
                      return Replaced(text, "quindle-game-2", "quindle-game-3");
                  }),
        Corrupted("AnotherWordOfTheSameLength",
                  [](const std::string& text) {
                      return Replaced(text, "quindle-game-2", "quindle-gamf-2");
                  }),
        Corrupted("ALaterVersion",
                  [](const std::string& text) {
                      // The new word still begins with the whole of "quindle-game-2", so a check
                      // of the first characters alone would let it through.
                      return Replaced(text, "quindle-game-2", "quindle-game-20");
                  }),
        Corrupted("TheFirstVersionWithTheModeAfter",
                  [](const std::string& text) {
                      // The first version's text ends before the mode, so under its name the last
                      // word is one too many.
                      return Replaced(text, "quindle-game-2", "quindle-game-1");
                  }),
        Corrupted("AModeNeitherNormalNorProof",
                  [](const std::string& text) { return text.substr(0, text.size() - 1) + "2"; }),
        Corrupted("NoVersion",
                  [](const std::string& text) { return text.substr(text.find(' ') + 1); }),
        Corrupted("Truncated",
                  [](const std::string& text) { return text.substr(0, text.rfind(' ')); }),
        Corrupted("CutMidWord", [](const std::string& text) { return text.substr(0, 100); }),
        Corrupted("AWordTooMany", [](const std::string& text) { return text + " 0"; }),
        Corrupted("TwoSpaces", [](const std::string& text) { return Replaced(text, " ", "  "); }),
        Corrupted("ALetterForANumber",
                  [](const std::string& text) { return Replaced(text, " 12 ", " l2 "); }),
        Tampered("CoinThirteen", [](SavedGame& game) { game.OddCoin = 13; }),
        Tampered("NoOddCoin", [](SavedGame& game) { game.OddCoin = 0; }),
        Tampered("AFourthWeighing", [](SavedGame& game) { game.Weighings = 4; }),
        Tampered("ASeventhCoinOnAPan",
                 [](SavedGame& game) {
                     for (CoinIndex i = 5; i <= 11; ++i) {
                         // Coins 5 to 11 take levels 1 to 7: 5 - 4 = 1 and 11 - 4 = 7. The cast is
                         // needed because i - 4 is computed as a wider integer, which a braced
                         // list does not narrow by itself.
                         game.Coins(i) = {CoinSide::Left,      static_cast<std::int16_t>(i - 4),
                                          Colour::Yellow,      CoinMotion::None,
                                          game.Coins(12).Left, game.Coins(12).Top};
                     }
                 }),
        Tampered("TwoCoinsAtOneLevel",
                 [](SavedGame& game) { game.Coins(1).Level = game.Coins(12).Level; }),
        Tampered("AGapInAStack", [](SavedGame& game) { game.Coins(1).Level = 3; }),
        Tampered("ACoinBesideItsPan", [](SavedGame& game) { game.Coins(2).Left += 15; }),
        Tampered("ACoinOutsideTheWindow", [](SavedGame& game) { game.Coins(2).Top = -3000; }),
        Tampered("ATrayCoinAwayFromHome", [](SavedGame& game) { game.Coins(9).Top += 300; }),
        Tampered("ARecordTheDealDenies",
                 [](SavedGame& game) { game.Recorded(0).Result = WeighResult::Heavier; }),
        Tampered("ARecordOfUnevenPans",
                 [](SavedGame& game) { game.Recorded(0).Right |= CoinBit(9); }),
        Tampered("ACoinOnBothPans", [](SavedGame& game) { game.Recorded(0).Right |= CoinBit(1); }),
        Tampered("ATiltAtItsEnd", [](SavedGame& game) { game.LeftPanTop += 80; }),
        Tampered("ATiltTheOtherWay", [](SavedGame& game) { game.Tilt = TiltDirection::Up; }),
        Tampered("APanOffItsTrack", [](SavedGame& game) { game.LeftPanTop += 7; }),
        Tampered("ATiltStoppedHalfway", [](SavedGame& game) { game.TiltRunning = false; }),
        Tampered("AGuessBeforeTheThirdWeighing", [](SavedGame& game) { game.Guessed = 5; }),
        Tampered("TwoButtonsBelowTheScale",
                 [](SavedGame& game) { game.ResetScaleShown = game.WeighShown = true; })),
    ByName{});

}  // namespace
}  // namespace quindle::testing
