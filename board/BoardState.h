// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string>

#include "board/BoardTypes.h"
#include "board/CoinSet.h"
#include "board/IndexedArray.h"
#include "board/ResultsPanel.h"

namespace quindle {

// A weighing as the game recorded it: the coins on each pan and how it came out.
struct RecordedWeighing {
    CoinSet Left = 0;
    CoinSet Right = 0;
    WeighResult Result = WeighResult::NotWeighed;

    bool operator==(const RecordedWeighing&) const = default;
};

// The coin the deal made odd, and which way.
struct OddCoin {
    CoinIndex Coin = 0;  // 0 before the first deal
    bool Heavy = false;
};

// The state of a game. Integers are 16-bit as the game has always kept them.
struct GameState {
    // GenuineWeight, or LightWeight or HeavyWeight for the odd coin.
    CoinArray<std::int16_t> Weight;
    CoinArray<CoinSide> Side;
    CoinArray<std::int16_t> StackPos;  // level in its pan's stack from 1 at the bottom; 0 off
    CoinArray<CoinMotion> Motion;
    CoinArray<std::int16_t> HomeLeft;
    CoinArray<std::int16_t> HomeTop;
    std::int16_t BaseTop = 0;  // the pans' Top when the scale is level
    IndexedArray<std::int16_t, 1, PanCapacity> StackTop;
    std::int16_t LeftCount = 0;
    std::int16_t RightCount = 0;
    ClickAction Action = ClickAction::None;
    WeighResult Result = WeighResult::NotWeighed;
    TiltDirection Tilt = TiltDirection::Up;
    std::int16_t TargetTop = 0;
    std::int16_t Weighings = 0;  // recorded so far; also the slot of the next one
    WeighingArray<std::string> LeftList;
    WeighingArray<std::string> RightList;
    // Each weighing's pans, written with its lists; its result once it is recorded.
    WeighingArray<RecordedWeighing> Recorded;
    std::string LeftNow;  // the lists of the weighing under way, until it is recorded
    std::string RightNow;
    bool TiltRunning = false;  // the board has asked its host for timer ticks
    CoinIndex Guessed = 0;     // the coin the player guessed; 0 until the guess ends the game
    // Dealt in Proof Mode: the scale chooses each outcome, and the deal follows it.
    bool Proof = false;

    // The odd coin as the weights hold it.
    OddCoin Odd() const {
        for (CoinIndex i = FirstCoin; i <= LastCoin; ++i) {
            if (Weight(i) != GenuineWeight) {
                return {i, Weight(i) == HeavyWeight};
            }
        }
        return {};
    }

    // Weighs this coin light or heavy and every other as genuine.
    void MakeOdd(CoinIndex odd, bool heavy) {
        for (CoinIndex i = FirstCoin; i <= LastCoin; ++i) {
            Weight(i) = i != odd ? GenuineWeight : heavy ? HeavyWeight : LightWeight;
        }
    }

    bool operator==(const GameState&) const = default;
};

struct CoinView {
    float Left = 0;
    float Top = 0;
    Colour Fill = Colour::Yellow;

    bool operator==(const CoinView&) const = default;
};

struct ButtonView {
    std::string Caption;
    bool Bold = false;

    bool operator==(const ButtonView&) const = default;
};

// Everything the main window draws, in twips. It is the shown half of the game's state, not a
// picture of it: the rules read it as they read GameState (where the pans stand, a coin's paint,
// which button below the scale is shown and so takes clicks), as the game has always done.
struct BoardView {
    CoinArray<CoinView> Coin;
    float LeftPanTop = 0;
    float RightPanTop = 0;
    bool WeighShown = true;
    bool ResetScaleShown = false;
    bool GuessShown = false;
    ButtonView LeftButton;
    ButtonView RightButton;
    ButtonView OffButton;
    std::string Directions;
    WeighingArray<ResultsPanel> Results;

    bool operator==(const BoardView&) const = default;
};

}  // namespace quindle
