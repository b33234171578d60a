// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "board/CoinBoard.h"
#include "tests/support/DealSource.h"
#include "tests/support/FakeHost.h"

namespace quindle::testing {

// Names each case of a parameterised test by its Name field, so that ctest lists it readably
// and the same in every build.
struct ByName {
    template <typename Case>
    std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
        return info.param.Name;
    }
};

// A board started up as the window starts it, with a chosen odd coin (coin 12, heavy, unless a
// test deals another).
class BoardFixture : public ::testing::Test {
  protected:
    BoardFixture() { board.NewGame(); }

    void Deal(CoinIndex odd, bool heavy) {
        source.Deal(odd, heavy);
        board.NewGame();
    }

    void Put(ClickAction action, std::initializer_list<CoinIndex> coins) {
        board.ChooseAction(action);
        for (CoinIndex i : coins) {
            board.CoinClick(i);
        }
    }

    void Lay(std::initializer_list<CoinIndex> left, std::initializer_list<CoinIndex> right) {
        Put(ClickAction::Left, left);
        Put(ClickAction::Right, right);
    }

    // Ticks the tilt timer until the board stops it; returns the ticks it took.
    int RunTilt() {
        int ticks = 0;
        while (host.TimerOn && ticks < 100) {
            board.TiltStep();
            ++ticks;
        }
        return ticks;
    }

    void WeighAndSettle(std::initializer_list<CoinIndex> left,
                        std::initializer_list<CoinIndex> right) {
        board.AllOffScale();
        Lay(left, right);
        board.Weigh();
        RunTilt();
    }

    const GameState& game() const { return board.Game(); }
    const BoardView& view() const { return board.View(); }

    FakeHost host;
    DealSource source{12, true};
    CoinBoard board{host, source};
};

}  // namespace quindle::testing
