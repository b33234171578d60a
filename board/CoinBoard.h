// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#pragma once

#include <initializer_list>
#include <string>

#include "board/BoardHost.h"
#include "board/BoardState.h"
#include "board/BoardTypes.h"
#include "board/RandomSource.h"
#include "board/Records.h"
#include "board/SavedGame.h"
#include "board/WeighingSearch.h"

namespace quindle {

// The whole game: every rule of play and everything the main window draws. The board never
// draws; its window calls one public operation per event and then redraws from View().
class CoinBoard {
  public:
    // Remembers the home places and the level pans from the layout; the first game still has to
    // be dealt with NewGame.
    CoinBoard(BoardHost& host, RandomSource& random);

    void NewGame();
    // Whether the next New Game is dealt in Proof Mode: the game under way keeps the mode it was
    // dealt in.
    void SetProofMode(bool on) { proofNext_ = on; }

    // A weighing the game accepts: the same number of coins on each pan, one to five. Weigh
    // Coins refuses any other with a message: six each can tell nothing of which side the odd
    // coin is on.
    static constexpr bool AcceptsWeighing(int leftCount, int rightCount) {
        return leftCount == rightCount && leftCount >= 1 && leftCount < PanCapacity;
    }

    // The buttons below the scale share one place and only the one shown there takes clicks;
    // the operations of the others do nothing.

    // A click anywhere on a coin's box. Any number may come in; only 1 to 12 is a coin.
    void CoinClick(int coin);
    // The Left, Right, Off, four colour and Guess buttons: what the next coin clicks do.
    void ChooseAction(ClickAction action);
    // The twelve small buttons that paint every coin on one side at once.
    void GroupColourClick(CoinSide side, Colour colour);
    void AllOffScale();
    void ResetScale();
    void Weigh();
    void TiltStep();

    // Hidden commands that lay out the classic solution's weighings.
    void StandardFirstWeighing();
    void StandardSecondWeighingOne();
    void StandardSecondWeighingTwo();

    // The game as it stands, to keep and deal back later.
    saved::SavedGame Save() const;
    // Deals back a kept game: the board is then as it was when the game was saved, and a tilt
    // that was running runs on. A game that could not have been played is refused whole: the
    // board stays as it was and this returns false.
    bool Restore(const saved::SavedGame& saved);
    // Writes every text the window holds again, in the language spoken now: the page's catalogue
    // can arrive in the middle of a game, and the window must not speak two languages.
    void RetellTexts();

    // Every game guessed so far, each counted once, at its first guess, in the mode it was dealt
    // in. The window keeps them between runs and sets them back at the next start.
    const Records& GameRecords() const { return records_; }
    void SetRecords(const Records& records) { records_ = records; }

    // The game's state in two halves: what the window never shows, and what it draws.
    const GameState& Game() const { return game_; }
    const BoardView& View() const { return view_; }

  private:
    void CaptureLayout();
    void ClearDirections();
    void SetAction(ClickAction action);
    void MakeBold(ClickAction action);
    void ClearMotions();
    void AllNotBold();
    void DealOddCoin();
    void DealHardest(CoinSet left, CoinSet right);
    void DealAwayFrom(CoinIndex guessed);

    // The two pans mirror each other, so each step of placing takes the pan it works on.
    void TryPlace(CoinSide pan, CoinIndex i);
    void Place(CoinSide pan, CoinIndex i);
    void CloseUp(CoinSide pan, CoinIndex i);
    void SendHome(CoinIndex i);
    void RemoveFromScale(CoinIndex i);
    void TakeAllOff();
    void LevelScale();
    std::int16_t& CountOf(CoinSide pan);
    float& TopOf(CoinSide pan);

    std::int16_t PanWeight(CoinSet pan) const;
    void CompareSides(std::int16_t leftSum, std::int16_t rightSum);
    void TipLeft(TiltDirection tilt);
    void RefuseWeighing();
    void UnevenHint(std::int16_t leftCount, std::int16_t rightCount);
    void SixEachHint();

    void RecordResult();
    void PrintRecord(int slot);
    void ClearRecord(int slot);
    void SwitchTiltTimer(bool on);
    void StopTilt();

    void CheckGuess(CoinIndex i);
    void CountGame(CoinIndex guessed);
    void AnswerPlayAgain(PlayAgainAnswer answer);

    bool Playable(const saved::SavedGame& saved) const;
    bool CoinsPlayable(const saved::SavedGame& saved) const;
    bool WeighingsPlayable(const saved::SavedGame& saved) const;
    bool TiltPlayable(const saved::SavedGame& saved) const;

    void LayOutWeighing(std::initializer_list<CoinIndex> left,
                        std::initializer_list<CoinIndex> right);

    BoardHost& host_;
    RandomSource& random_;
    GameState game_;
    BoardView view_;
    bool proofNext_ = false;
    Records records_;
    // Proof Mode's scale asks at every weighing which outcomes leave a sure plan.
    WeighingSearch search_;
};

}  // namespace quindle
