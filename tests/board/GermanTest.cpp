// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "board/analysis/Marks.h"
#include "board/analysis/WeighingAnalysis.h"
#include "board/language/Translated.h"
#include "board/view/Captions.h"
#include "board/view/HelpPages.h"
#include "board/view/Menus.h"
#include "board/view/SpokenWords.h"
#include "tests/support/BoardFixture.h"

namespace quindle::testing {
namespace {

// Speaks German, as po/de.po compiled by the build, while it lives: from before the board is made
// to the test's end, or within a test; then English again, as every other test expects.
class SpeaksGerman {
  public:
    // The compiled catalogue is binary, so it is opened as such and read whole before Speak() gets
    // it. The stream is not checked: if the file cannot be opened nothing is read, and the failure
    // shows up later as texts that are not in German.
    SpeaksGerman() {
        std::ifstream file(QUINDLE_LOCALE_BUILD_DIR "/de/LC_MESSAGES/quindle.mo", std::ios::binary);
        std::ostringstream bytes;
        bytes << file.rdbuf();
        language::Speak(bytes.str());
    }
    ~SpeaksGerman() { language::Speak(""); }
};

// Bases are constructed in the order listed, so German is spoken before BoardFixture makes the
// board and writes its first texts, and lasts until the fixture is gone. With the two swapped, the
// board would start with English captions.
class German : private SpeaksGerman, public BoardFixture {};

TEST_F(German, CaptionsMenusAndTheHelpPages) {
    EXPECT_STREQ(captions::WeighCoins(), "&Wiegen");
    EXPECT_EQ(captions::AboutLines()[2], "Anmerkungen an: " QUINDLE_CONTACT);
    EXPECT_STREQ(menus::MenuBar()[1].Caption, "&Spiel");
    EXPECT_STREQ(menus::MenuBar()[0].Items[3].Caption, "Was die Wägungen &zeigen");
    EXPECT_EQ(texts::WhatIsLines().at(4), "");
    EXPECT_EQ(texts::WhatIsLines().at(5),
              "Ihre Aufgabe ist es, mit Hilfe einer einfachen Balkenwaage");
    EXPECT_EQ(view().LeftButton.Caption, "Links");
    board.ChooseAction(ClickAction::Left);
    EXPECT_EQ(view().Directions,
              "Klicken Sie auf eine Münze, um sie auf die linke Waagschale zu legen");
}

// The letters after the & differ across the five captions, N, F, W, S and B: Be&weismodus marks
// its W, as B is taken by &Beenden.
TEST_F(German, TheGameMenu) {
    const std::vector<menus::Item>& items = menus::MenuBar()[1].Items;
    EXPECT_STREQ(items.at(0).Caption, "&Neues Spiel");
    EXPECT_STREQ(items.at(1).Caption, "&Farben kennzeichnen");
    EXPECT_STREQ(items.at(2).Caption, "Be&weismodus");
    EXPECT_STREQ(items.at(3).Caption, "&Statistik");
    EXPECT_STREQ(items.at(4).Caption, "&Beenden");
}

// Each kind of cell, heard and written: a good weighing's picture with 9 and 10 still open either
// way, and a picture where 9 is proved the odd coin.
TEST_F(German, ThePicturesCells) {
    using analysis::Cell;
    using analysis::Mark;
    // The first pair of masks holds the coins still open in the two ways, light and heavy; the
    // second pair holds the coins on the left and right pans of the good weighing.
    const analysis::Picture hint{"",
                                 {CoinBit(9) | CoinBit(10), CoinBit(9) | CoinBit(10)},
                                 {CoinBit(1) | CoinBit(9), CoinBit(10)}};
    const analysis::Picture proved{"", {0, CoinBit(9)}, {}};
    EXPECT_EQ(analysis::Headers(hint),
              (std::vector<std::string>{"Münze", "Kann leicht sein", "Kann schwer sein",
                                        "In der guten Wägung"}));
    // Rows run by coin from index 0, so 0 is coin 1, 9 is coin 10 and 11 is coin 12. Coin 1 is in
    // neither of the first two masks, which makes it genuine, with both ways ruled out.
    EXPECT_EQ(analysis::Rows(hint).at(0),
              (std::vector<Cell>{{Mark::GenuineCoin, "1, echt", "1"},
                                 {Mark::LightRuledOut, "nein", ""},
                                 {Mark::HeavyRuledOut, "nein", ""},
                                 {Mark::LeftPan, "linke Waagschale", "links"}}));
    EXPECT_EQ(analysis::Rows(hint).at(9),
              (std::vector<Cell>{{Mark::Coin, "10", "10"},
                                 {Mark::MayBeLight, "ja", ""},
                                 {Mark::MayBeHeavy, "ja", ""},
                                 {Mark::RightPan, "rechte Waagschale", "rechts"}}));
    EXPECT_EQ(analysis::Rows(hint).at(11).at(3), (Cell{Mark::OffTheScale, "nein", ""}));
    // A single bit is left in the two masks together, so coin 9 is the odd one.
    EXPECT_EQ(analysis::Rows(proved).at(8).at(0),
              (Cell{Mark::OddCoin, "9, die falsche Münze", "9"}));
}

struct UnevenCase {
    std::string Name;
    std::vector<CoinIndex> Left;
    std::vector<CoinIndex> Right;
    std::string Said;
};

class GermanUnevenPans : public German, public ::testing::WithParamInterface<UnevenCase> {};

// A whole sentence for each case, each count in the German plural, the numbers as the English
// game prints them.
TEST_P(GermanUnevenPans, SayWhatLiesOnEach) {
    for (const auto& [action, coins] : {std::pair{ClickAction::Left, GetParam().Left},
                                        std::pair{ClickAction::Right, GetParam().Right}}) {
        board.ChooseAction(action);
        for (CoinIndex i : coins) {
            board.CoinClick(i);
        }
    }
    board.Weigh();
    ASSERT_EQ(host.Messages.size(), 1U);
    EXPECT_EQ(host.Messages[0].Title, "Hinweis");
    // Compares the first sentence with its full stop and leaves the rest of the prompt unchecked.
    // Without a full stop find() gives npos, npos + 1 wraps to 0, and the empty text fails the
    // comparison.
    EXPECT_EQ(host.Messages[0].Prompt.substr(0, host.Messages[0].Prompt.find('.') + 1),
              GetParam().Said);
}

// The double spaces belong to the expected text: a count is printed with a space before it, except
// for the single coin on the left, which is worded without one.
INSTANTIATE_TEST_SUITE_P(
    Cases, GermanUnevenPans,
    ::testing::Values(
        UnevenCase{"OneAgainstNone",
                   {1},
                   {},
                   "Sie haben 1 Münze auf die linke Seite gelegt und keine auf die rechte."},
        UnevenCase{"ThreeAgainstTwo",
                   {1, 2, 3},
                   {4, 5},
                   "Sie haben  3 Münzen auf die linke Seite gelegt und  2 auf die rechte."},
        UnevenCase{"NoneAgainstOne",
                   {},
                   {4},
                   "Sie haben keine Münze auf die linke Seite gelegt und  1 auf die rechte."}),
    ByName());

TEST_F(German, SpokenWords) {
    EXPECT_EQ(spoken::CoinName(7), "Münze 7");
    EXPECT_EQ(spoken::ColourButtonName(Colour::Green),
              "Grün: Münzen anklicken, um sie grün zu färben");
    EXPECT_EQ(spoken::GroupColourButtonName(CoinSide::Left, Colour::Red),
              "Die Münzen auf der linken Waagschale rot färben");
    // A lone coin is at the bottom of its stack, position 1, and a coin not yet painted is spoken
    // of as yellow.
    Lay({3}, {});
    EXPECT_EQ(spoken::CoinDescription(board, 3), "gelb, auf der linken Waagschale, Lage 1");
}

TEST_F(German, TheAccountOfAWeighing) {
    Deal(12, true);
    WeighAndSettle({1, 2, 3, 4}, {5, 6, 7, 8});
    const auto lines = analysis::Lines(analysis::WhatTheWeighingsShow(board));
    EXPECT_NE(std::find(lines.begin(), lines.end(),
                        "Erste Wägung: Münzen 1, 2, 3 und 4 gegen Münzen 5, 6, 7 und 8. Die Waage "
                        "ist im Gleichgewicht."),
              lines.end());
    // 24 is 12 coins, each light or heavy. The balance clears coins 1 to 8, which leaves 4 times
    // 2, or 8.
    EXPECT_NE(std::find(lines.begin(), lines.end(),
                        "Noch möglich: 8 von 24. Die falsche Münze kann eine der Münzen 9, 10, 11 "
                        "und 12 (leicht oder schwer) sein. Münzen 1, 2, 3, 4, 5, 6, 7 und 8 sind "
                        "echt."),
              lines.end());
}

// The page's catalogue can arrive in the middle of a game: the board then says what its window
// holds again, and nothing stays in the language it was written in.
class ACatalogueMidGame : public BoardFixture {};

TEST_F(ACatalogueMidGame, EveryTextOfTheWindowIsRetold) {
    Deal(12, true);
    WeighAndSettle({1, 2, 3, 4}, {5, 6, 7, 8});
    board.ChooseAction(ClickAction::Left);
    {
        // The object needs a name: a temporary would be destroyed at the end of its own statement,
        // and English would be back before RetellTexts() ran.
        const SpeaksGerman german;
        board.RetellTexts();
        EXPECT_EQ(board.View().LeftButton.Caption, "LINKS");
        EXPECT_EQ(board.View().RightButton.Caption, "Rechts");
        EXPECT_EQ(board.View().Directions,
                  "Klicken Sie auf eine Münze, um sie auf die linke Waagschale zu legen");
        EXPECT_EQ(board.View().Results(0).LineText(3), "       im Gleichgewicht");
    }
    // The block's end has already restored English, but the board keeps its German texts until
    // they are retold.
    board.RetellTexts();
    EXPECT_EQ(board.View().LeftButton.Caption, "LEFT");
    EXPECT_EQ(board.View().Results(0).LineText(3), "       the two sides balance");
}

// Each outcome's sentence is whole in the catalogue, its ending in German word order.
TEST_F(German, WhatEachOutcomeWouldLeave) {
    Deal(12, true);
    Lay({1, 2, 3, 4}, {5, 6, 7, 8});
    // Nothing has been weighed yet, so all 24 possibilities stand. The left side is heavier if one
    // of 1 to 4 is heavy or one of 5 to 8 is light, 8 in all; a balance leaves 9 to 12 either way,
    // 8 again.
    const auto lines = analysis::Lines(analysis::WhatTheWeighingsShow(board));
    for (const char* said :
         {"Wäre die linke Seite schwerer, ließe die Wägung 8 der 24 Möglichkeiten übrig, und ein "
          "Plan könnte die falsche Münze noch immer sicher finden.",
          "Wäre die Waage im Gleichgewicht, ließe die Wägung 8 der 24 Möglichkeiten übrig, und ein "
          "Plan könnte die falsche Münze noch immer sicher finden."}) {
        EXPECT_NE(std::find(lines.begin(), lines.end(), said), lines.end()) << said;
    }
}

// The good weighing asked for puts a genuine coin on the scale: one whole sentence, the aside
// in its German singular.
TEST_F(German, AGoodWeighingWithAGenuineCoin) {
    Deal(1, true);
    WeighAndSettle({1, 2, 3, 4}, {5, 6, 7, 8});
    // The second argument asks for the good weighing. The first weighing left 1 to 4 heavy or 5 to
    // 8 light. With 1, 2 and 9 against 3, 4 and 5, the left is heavier for 1, 2 or 5, the right
    // for 3 or 4, and 6, 7 and 8 give a balance: 3, 2 and 3. Coin 9 makes the pans even in number.
    const auto lines = analysis::Lines(analysis::WhatTheWeighingsShow(board, true));
    EXPECT_NE(std::find(lines.begin(), lines.end(),
                        "Eine gute Wägung jetzt: Münzen 1, 2 und 9 gegen Münzen 3, 4 und 5 (Münze "
                        "9 ist nachweislich echt). Sie würde die 8 in 3, 2 und 3 aufteilen, und "
                        "nach jedem Ergebnis könnte ein Plan die falsche Münze noch immer sicher "
                        "finden."),
              lines.end());
}

}  // namespace
}  // namespace quindle::testing
