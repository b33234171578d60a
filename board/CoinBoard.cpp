// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#include "board/CoinBoard.h"

#include "board/Layout.h"
#include "board/Rounding.h"
#include "board/language/Translated.h"

namespace quindle {

CoinBoard::CoinBoard(BoardHost& host, RandomSource& random) : host_(host), random_(random) {
    CaptureLayout();
    for (CoinIndex i = FirstCoin; i <= LastCoin; ++i) {
        view_.Coin(i).Left = game_.HomeLeft(i);
        view_.Coin(i).Top = game_.HomeTop(i);
    }
    view_.LeftPanTop = layout::LeftPan.Top;
    view_.RightPanTop = layout::RightPan.Top;
}

void CoinBoard::CaptureLayout() {
    for (CoinIndex i = FirstCoin; i <= LastCoin; ++i) {
        const layout::Rect box = layout::CoinBox(i);
        game_.HomeLeft(i) = static_cast<std::int16_t>(box.Left);
        game_.HomeTop(i) = static_cast<std::int16_t>(box.Top);
    }
    game_.BaseTop = static_cast<std::int16_t>(layout::LeftPan.Top);
    for (int n = 1; n <= PanCapacity; ++n) {
        game_.StackTop(n) = RoundToTwips(game_.BaseTop - n * layout::LevelStep);
    }
}

void CoinBoard::NewGame() {
    // A tilt left running would go on to record the old weighing into the new game.
    StopTilt();
    ClearDirections();
    for (CoinIndex i = FirstCoin; i <= LastCoin; ++i) {
        view_.Coin(i).Fill = Colour::Yellow;
    }
    TakeAllOff();
    if (view_.LeftPanTop != game_.BaseTop) {
        LevelScale();
    }
    AllNotBold();
    DealOddCoin();
    game_.Proof = proofNext_;
    view_.GuessShown = false;
    view_.ResetScaleShown = false;
    view_.WeighShown = true;
    game_.LeftNow.clear();
    game_.RightNow.clear();
    game_.Weighings = 0;
    game_.Guessed = 0;
    for (int p = 0; p < WeighingsPerGame; ++p) {
        ClearRecord(p);
        game_.LeftList(p).clear();
        game_.RightList(p).clear();
        game_.Recorded(p) = {};
    }
}

void CoinBoard::DealOddCoin() {
    random_.Randomize();
    const auto odd = static_cast<CoinIndex>(random_.Next() * CoinCount + 1);
    const bool heavy = random_.Next() >= 0.5;
    game_.MakeOdd(odd, heavy);
}

void CoinBoard::ClearDirections() {
    SetAction(ClickAction::None);
}

void CoinBoard::ClearMotions() {
    for (CoinIndex i = FirstCoin; i <= LastCoin; ++i) {
        game_.Motion(i) = CoinMotion::None;
    }
}

void CoinBoard::AllNotBold() {
    // TRANSLATORS: the small button under the scale whose coin clicks put coins on the left pan;
    // in capitals while chosen. One short word.
    view_.LeftButton = {TranslatedIn("scale button", "Left"), false};
    // TRANSLATORS: the small button under the scale whose coin clicks put coins on the right
    // pan; in capitals while chosen. One short word.
    view_.RightButton = {TranslatedIn("scale button", "Right"), false};
    // TRANSLATORS: the small button under the scale whose coin clicks take coins off the pans;
    // in capitals while chosen. One short word.
    view_.OffButton = {TranslatedIn("scale button", "Off"), false};
}

}  // namespace quindle
