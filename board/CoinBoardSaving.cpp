// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
// The board's side of keeping a game: its state to a SavedGame and back.
#include "board/CoinBoard.h"

namespace quindle {

namespace {

using saved::BoldButton;
using saved::SavedCoin;
using saved::SavedGame;

// Turns the kept bold button back into the action MakeBold expects; None gives ClickAction::None,
// which leaves all three buttons plain.
ClickAction ActionOf(BoldButton bold) {
    switch (bold) {
        case BoldButton::Left:
            return ClickAction::Left;
        case BoldButton::Right:
            return ClickAction::Right;
        case BoldButton::Off:
            return ClickAction::Off;
        case BoldButton::None:
            break;
    }
    return ClickAction::None;
}

// Read from the view, not from game_.Action: SetAction changes the action without touching the
// buttons, so the two can differ. At most one button is bold, as MakeBold clears all three first.
BoldButton BoldOf(const BoardView& view) {
    return view.LeftButton.Bold    ? BoldButton::Left
           : view.RightButton.Bold ? BoldButton::Right
           : view.OffButton.Bold   ? BoldButton::Off
                                   : BoldButton::None;
}

}  // namespace

// Leaves out what Restore can work out again: the pan counts, the right pan's height and the texts
// of the pan lists.
saved::SavedGame CoinBoard::Save() const {
    SavedGame saved;
    const OddCoin odd = game_.Odd();
    saved.OddCoin = odd.Coin;
    saved.Heavy = odd.Heavy;
    for (CoinIndex i = FirstCoin; i <= LastCoin; ++i) {
        const CoinView& coin = view_.Coin(i);
        saved.Coins(i) = {game_.Side(i),
                          game_.StackPos(i),
                          coin.Fill,
                          game_.Motion(i),
                          static_cast<std::int16_t>(coin.Left),
                          static_cast<std::int16_t>(coin.Top)};
    }
    saved.LeftPanTop = static_cast<std::int16_t>(view_.LeftPanTop);
    saved.Action = game_.Action;
    saved.Bold = BoldOf(view_);
    saved.Result = game_.Result;
    saved.Tilt = game_.Tilt;
    saved.TargetTop = game_.TargetTop;
    saved.Weighings = game_.Weighings;
    saved.Recorded = game_.Recorded;
    // A flag is enough, since Restore rebuilds both lists from the coin sets in
    // Recorded(Weighings), the weighing in hand.
    saved.ListsNow = !game_.LeftNow.empty() || !game_.RightNow.empty();
    saved.TiltRunning = game_.TiltRunning;
    saved.WeighShown = view_.WeighShown;
    saved.ResetScaleShown = view_.ResetScaleShown;
    saved.GuessShown = view_.GuessShown;
    saved.Guessed = game_.Guessed;
    saved.Proof = game_.Proof;
    return saved;
}

bool CoinBoard::Restore(const saved::SavedGame& saved) {
    // Checked before anything is written, so a refused game leaves the board and a running tilt
    // untouched.
    if (!Playable(saved)) {
        return false;
    }
    // A tilt of the game being replaced must not run on into the restored one.
    StopTilt();
    game_.MakeOdd(saved.OddCoin, saved.Heavy);
    // The counts aren't saved; the loop below counts them up again from each coin's side.
    game_.LeftCount = 0;
    game_.RightCount = 0;
    for (CoinIndex i = FirstCoin; i <= LastCoin; ++i) {
        const SavedCoin& coin = saved.Coins(i);
        game_.Side(i) = coin.Side;
        game_.StackPos(i) = coin.Level;
        game_.Motion(i) = coin.Motion;
        view_.Coin(i) = {static_cast<float>(coin.Left), static_cast<float>(coin.Top), coin.Fill};
        if (coin.Side != CoinSide::Off) {
            ++CountOf(coin.Side);
        }
    }
    view_.LeftPanTop = saved.LeftPanTop;
    // The pans mirror each other about BaseTop: were it 1000 and the left pan at 1120, the right
    // would be at 880.
    view_.RightPanTop = static_cast<float>(2 * game_.BaseTop - saved.LeftPanTop);
    SetAction(saved.Action);
    MakeBold(ActionOf(saved.Bold));
    game_.Result = saved.Result;
    game_.Tilt = saved.Tilt;
    game_.TargetTop = saved.TargetTop;
    game_.Weighings = saved.Weighings;
    game_.Recorded = saved.Recorded;
    for (int k = 0; k < WeighingsPerGame; ++k) {
        game_.LeftList(k) = PanList(saved.Recorded(k).Left);
        game_.RightList(k) = PanList(saved.Recorded(k).Right);
        if (k < saved.Weighings) {
            PrintRecord(k);
        } else {
            ClearRecord(k);
        }
    }
    // Needs the lists filled by the loop above. After the third weighing the index would be 3,
    // past the last slot, but Playable refuses ListsNow there.
    game_.LeftNow = saved.ListsNow ? game_.LeftList(saved.Weighings) : "";
    game_.RightNow = saved.ListsNow ? game_.RightList(saved.Weighings) : "";
    view_.WeighShown = saved.WeighShown;
    view_.ResetScaleShown = saved.ResetScaleShown;
    view_.GuessShown = saved.GuessShown;
    game_.Guessed = saved.Guessed;
    game_.Proof = saved.Proof;
    // Comes last, so that the first tick finds pans, direction and target in place.
    if (saved.TiltRunning) {
        SwitchTiltTimer(true);
    }
    return true;
}

void CoinBoard::RetellTexts() {
    // BoldOf reads the view before MakeBold resets the buttons.
    MakeBold(ActionOf(BoldOf(view_)));
    SetAction(game_.Action);
    // Only recorded slots are printed again: after two weighings, 0 and 1.
    for (int k = 0; k < game_.Weighings; ++k) {
        PrintRecord(k);
    }
}

}  // namespace quindle
