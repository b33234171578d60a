// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#include <string>

#include "board/CoinBoard.h"
#include "board/NumberText.h"
#include "board/TextFill.h"
#include "board/language/Translated.h"

namespace quindle {

namespace {

// "You have placed  3 coins on the left side and  2 on the right.": a count past one keeps the
// place of a sign before it, as the game has always printed it, one coin none.
std::string UnevenSentence(int leftCount, int rightCount) {
    const std::string left = leftCount == 1 ? PlainForm(leftCount) : SignedForm(leftCount);
    const std::string right = SignedForm(rightCount);
    const auto leftN = static_cast<unsigned long>(leftCount);
    const auto rightN = static_cast<unsigned long>(rightCount);
    if (leftCount == 0) {
        return FillSentence(
            // TRANSLATORS: the first sentence of the message box on uneven pans, the left one
            // empty; {right} is the number of coins on the right pan ("3"), which picks the plural.
            TranslatedCount("You have placed no coins on the left side and {right} on the"
                            " right.",
                            "You have placed no coins on the left side and {right} on the"
                            " right.",
                            rightN),
            {{"right", right}});
    }
    if (rightCount == 0) {
        return FillSentence(
            // TRANSLATORS: the first sentence of the message box on uneven pans, the right one
            // empty; {left} is the number of coins on the left pan ("3"), which picks the plural.
            TranslatedCount("You have placed {left} coin on the left side and none on the"
                            " right.",
                            "You have placed {left} coins on the left side and none on"
                            " the right.",
                            leftN),
            {{"left", left}});
    }
    return FillSentence(
        // TRANSLATORS: the first sentence of the message box on uneven pans: {left} and {right} are
        // the numbers of coins on the left and the right pan ("3", "2"); {left} picks the plural.
        TranslatedCount("You have placed {left} coin on the left side and {right} on the"
                        " right.",
                        "You have placed {left} coins on the left side and {right} on the"
                        " right.",
                        leftN),
        {{"left", left}, {"right", right}});
}

}  // namespace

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
    for (CoinIndex i = FirstCoin; i <= LastCoin; ++i) {
        if (game_.Side(i) == CoinSide::Left) {
            recorded.Left |= CoinBit(i);
        } else if (game_.Side(i) == CoinSide::Right) {
            recorded.Right |= CoinBit(i);
        }
    }
    game_.LeftList(k) = PanList(recorded.Left);
    game_.RightList(k) = PanList(recorded.Right);
    game_.LeftNow = game_.LeftList(k);
    game_.RightNow = game_.RightList(k);

    if (!AcceptsWeighing(game_.LeftCount, game_.RightCount)) {
        RefuseWeighing();
        return;
    }
    // The deal changes before the pans are summed, so that the scale weighs it as any deal.
    if (game_.Proof) {
        DealHardest(recorded.Left, recorded.Right);
    }
    CompareSides(PanWeight(recorded.Left), PanWeight(recorded.Right));
}

std::int16_t CoinBoard::PanWeight(CoinSet pan) const {
    std::int16_t sum = 0;
    for (CoinIndex i = FirstCoin; i <= LastCoin; ++i) {
        if (Holds(pan, i)) {
            sum = static_cast<std::int16_t>(sum + game_.Weight(i));
        }
    }
    return sum;
}

// Uneven pans, empty pans or six coins on each: the message says which.
void CoinBoard::RefuseWeighing() {
    if (game_.LeftCount != game_.RightCount) {
        UnevenHint(game_.LeftCount, game_.RightCount);
    } else if (game_.LeftCount == 0) {
        // TRANSLATORS: the body of the message box when Weigh Coins is pressed with both pans
        // empty.
        host_.ShowMessage(Translated("How about putting some coins on the scale?"),
                          // TRANSLATORS: the title of the message box when Weigh Coins is pressed
                          // with both pans empty.
                          Translated("Hey!"));
    } else {
        SixEachHint();
    }
}

void CoinBoard::UnevenHint(std::int16_t leftCount, std::int16_t rightCount) {
    host_.ShowMessage(UnevenSentence(leftCount, rightCount) + " " +
                          // TRANSLATORS: the second sentence of the message box on uneven pans,
                          // after the one that counts their coins.
                          Translated("Because you don't know how much lighter or heavier the odd"
                                     " coin is, having a different number of coins on the two"
                                     " sides of the scale can not help you in your search for"
                                     " the odd coin."),
                      // TRANSLATORS: the title of the message boxes that explain why a weighing
                      // is refused.
                      Translated("Hint"));
}

void CoinBoard::SixEachHint() {
    // TRANSLATORS: the body of the message box when Weigh Coins is pressed with six coins on each
    // pan.
    host_.ShowMessage(Translated("Placing 6 coins on each side will do you no good."
                                 "  Let's say, for example, that the left side weighs"
                                 " more than the right.  Since you don't know"
                                 " whether the odd coin is heavier or lighter, you"
                                 " don't know which side the coin is on.  You haven't"
                                 " narrowed down your options at all."),
                      Translated("Hint"));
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
