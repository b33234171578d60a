// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#include "board/CoinBoard.h"
#include "board/Layout.h"
#include "board/language/Translated.h"

namespace quindle {

namespace {

CoinSide OtherPan(CoinSide pan) {
    return pan == CoinSide::Left ? CoinSide::Right : CoinSide::Left;
}

}  // namespace

std::int16_t& CoinBoard::CountOf(CoinSide pan) {
    return pan == CoinSide::Left ? game_.LeftCount : game_.RightCount;
}

float& CoinBoard::TopOf(CoinSide pan) {
    return pan == CoinSide::Left ? view_.LeftPanTop : view_.RightPanTop;
}

void CoinBoard::TryPlace(CoinSide pan, CoinIndex i) {
    if (CountOf(pan) >= PanCapacity) {
        // TRANSLATORS: the body of the message box when a seventh coin is put on a pan.
        host_.ShowMessage(Translated("No more than 6 on a side please"),
                          // TRANSLATORS: the title of the message box when a seventh coin is put
                          // on a pan.
                          Translated("Sorry"));
        return;
    }
    Place(pan, i);
}

// The pan's current Top counts, so a coin put on a tipped pan sits on the tipped pan.
void CoinBoard::Place(CoinSide pan, CoinIndex i) {
    std::int16_t& count = CountOf(pan);
    CoinView& coin = view_.Coin(i);
    coin.Top = static_cast<float>(TopOf(pan) - layout::LevelStep * (count + 1));
    ++count;
    coin.Left = PanColumn(pan, i);
    const CoinSide from = OtherPan(pan);
    if (game_.Side(i) == from) {
        CloseUp(from, i);
    }
    game_.Side(i) = pan;
    game_.StackPos(i) = count;
}

// Coins above the one leaving drop a level; the caller decides where the leaving coin goes.
void CoinBoard::CloseUp(CoinSide pan, CoinIndex i) {
    std::int16_t& count = CountOf(pan);
    const std::int16_t leaving = game_.StackPos(i);
    if (leaving < count) {
        for (CoinIndex j = FirstCoin; j <= LastCoin; ++j) {
            if (game_.Side(j) == pan && game_.StackPos(j) > leaving) {
                view_.Coin(j).Top = static_cast<float>(view_.Coin(j).Top + layout::LevelStep);
                --game_.StackPos(j);
            }
        }
    }
    --count;
}

void CoinBoard::SendHome(CoinIndex i) {
    view_.Coin(i).Top = game_.HomeTop(i);
    view_.Coin(i).Left = game_.HomeLeft(i);
    game_.StackPos(i) = 0;
    game_.Side(i) = CoinSide::Off;
    game_.Motion(i) = CoinMotion::None;
}

void CoinBoard::RemoveFromScale(CoinIndex i) {
    if (game_.Side(i) == CoinSide::Left || game_.Side(i) == CoinSide::Right) {
        CloseUp(game_.Side(i), i);
    }
    SendHome(i);
}

void CoinBoard::TakeAllOff() {
    for (CoinIndex i = FirstCoin; i <= LastCoin; ++i) {
        if (game_.Side(i) != CoinSide::Off) {
            SendHome(i);
        }
    }
    game_.LeftCount = 0;
    game_.RightCount = 0;
}

void CoinBoard::LevelScale() {
    // Levelling mid-tilt would let the tilt run on from level and record a balance that was
    // never weighed; the weighing under way is abandoned instead.
    StopTilt();
    AllNotBold();
    view_.LeftPanTop = game_.BaseTop;
    view_.RightPanTop = game_.BaseTop;
    for (CoinIndex i = FirstCoin; i <= LastCoin; ++i) {
        const std::int16_t level = game_.StackPos(i);
        if (level >= 1 && level <= PanCapacity) {
            view_.Coin(i).Top = game_.StackTop(level);
        }
    }
    game_.Result = WeighResult::NotWeighed;
    view_.ResetScaleShown = false;
    // After the third weighing there is no panel left for another.
    view_.WeighShown = game_.Weighings < WeighingsPerGame;
}

void CoinBoard::ResetScale() {
    if (view_.ResetScaleShown && view_.LeftPanTop != game_.BaseTop) {
        LevelScale();
    }
}

void CoinBoard::AllOffScale() {
    AllNotBold();
    TakeAllOff();
    ClearMotions();
    LevelScale();
    ClearDirections();
    host_.FocusResults();
}

}  // namespace quindle
