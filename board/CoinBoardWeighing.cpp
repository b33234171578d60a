// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#include <string>

#include "board/CoinBoard.h"
#include "board/NumberText.h"

namespace quindle {

void CoinBoard::Weigh() {
    // Weigh Coins stays on screen while the pans tip; a second click must not weigh again.
    if (!view_.WeighShown || game_.TiltRunning) {
        return;
    }
    AllNotBold();
    ClearDirections();
    game_.Result = WeighResult::NotWeighed;
    const std::int16_t k = game_.Weighings;
    host_.FocusResults();

    RecordedWeighing& recorded = game_.Recorded(k);
    recorded = {};
    std::int16_t leftSum = 0;
    std::int16_t rightSum = 0;
    for (CoinIndex i = FirstCoin; i <= LastCoin; ++i) {
        if (game_.Side(i) == CoinSide::Left) {
            leftSum = static_cast<std::int16_t>(leftSum + game_.Weight(i));
            recorded.Left |= CoinBit(i);
        } else if (game_.Side(i) == CoinSide::Right) {
            rightSum = static_cast<std::int16_t>(rightSum + game_.Weight(i));
            recorded.Right |= CoinBit(i);
        }
    }
    game_.LeftList(k) = PanList(recorded.Left);
    game_.RightList(k) = PanList(recorded.Right);
    game_.LeftNow = game_.LeftList(k);
    game_.RightNow = game_.RightList(k);

    if (AcceptsWeighing(game_.LeftCount, game_.RightCount)) {
        CompareSides(leftSum, rightSum);
    } else {
        RefuseWeighing();
    }
}

// Uneven pans, empty pans or six coins on each: the message says which.
void CoinBoard::RefuseWeighing() {
    if (game_.LeftCount != game_.RightCount) {
        UnevenHint(game_.LeftCount, game_.RightCount);
    } else if (game_.LeftCount == 0) {
        host_.ShowMessage("How about putting some coins on the scale?", "Hey!");
    } else {
        SixEachHint();
    }
}

void CoinBoard::UnevenHint(std::int16_t leftCount, std::int16_t rightCount) {
    const std::string leftPhrase = leftCount == 0   ? "no coins"
                                   : leftCount == 1 ? "1 coin"
                                                    : SignedForm(leftCount) + " coins";
    const std::string rightPhrase = rightCount == 0 ? "none" : SignedForm(rightCount);
    host_.ShowMessage("You have placed " + leftPhrase + " on the left side and " + rightPhrase +
                          " on the right. Because you don't know how much lighter"
                          " or heavier the odd coin is, having a different number of coins"
                          " on the two sides of the scale can not help you"
                          " in your search for the odd coin.",
                      "Hint");
}

void CoinBoard::SixEachHint() {
    host_.ShowMessage(
        "Placing 6 coins on each side will do you no good."
        "  Let's say, for example, that the left side weighs"
        " more than the right.  Since you don't know"
        " whether the odd coin is heavier or lighter, you"
        " don't know which side the coin is on.  You haven't"
        " narrowed down your options at all.",
        "Hint");
}

void CoinBoard::CompareSides(std::int16_t leftSum, std::int16_t rightSum) {
    if (leftSum > rightSum) {
        game_.Result = WeighResult::Heavier;
        TipLeft(TiltDirection::Down);
    } else if (leftSum < rightSum) {
        game_.Result = WeighResult::Lighter;
        TipLeft(TiltDirection::Up);
    } else {
        game_.Result = WeighResult::Balance;
        ClearMotions();
        RecordResult();
    }
}

// The left pan's coins move with it, the right pan's the other way; coins in the tray stay.
void CoinBoard::TipLeft(TiltDirection tilt) {
    const CoinMotion leftMotion = tilt == TiltDirection::Up ? CoinMotion::Up : CoinMotion::Down;
    const CoinMotion rightMotion = tilt == TiltDirection::Up ? CoinMotion::Down : CoinMotion::Up;
    for (CoinIndex i = FirstCoin; i <= LastCoin; ++i) {
        const CoinSide side = game_.Side(i);
        game_.Motion(i) = side == CoinSide::Left    ? leftMotion
                          : side == CoinSide::Right ? rightMotion
                                                    : CoinMotion::None;
    }
    game_.Tilt = tilt;
    game_.TargetTop = static_cast<std::int16_t>(
        game_.BaseTop + (tilt == TiltDirection::Up ? -TiltTwips : TiltTwips));
    SwitchTiltTimer(true);
}

}  // namespace quindle
