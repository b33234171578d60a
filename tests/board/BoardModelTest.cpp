// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>
#include <rapidcheck.h>

#include <cstdio>

#include "tests/support/BoardOperations.h"
#include "tests/support/DealSource.h"

namespace quindle::testing {

void showValue(const Operation& operation, std::ostream& os) {
    os << Describe(operation);
}

namespace {

rc::Gen<Operation> With(OperationKind kind) {
    return rc::gen::just(Operation{kind});
}

rc::Gen<Operation> WithA(OperationKind kind, int first, int end) {
    return rc::gen::map(rc::gen::inRange(first, end), [kind](int a) { return Operation{kind, a}; });
}

// Weighted toward deep games: the demonstration layouts and Weigh make equal pans common, and
// ticks finish the tilts, so most long sequences reach guessing and the Play Again answers.
rc::Gen<Operation> AnyOperation() {
    using K = OperationKind;
    return rc::gen::weightedOneOf<Operation>({
        {30, WithA(K::CoinClick, 1, 13)},
        {10, WithA(K::ChooseAction, 1, 9)},
        {3, rc::gen::map(rc::gen::pair(rc::gen::inRange(1, 4), rc::gen::inRange(0, 4)),
                         [](std::pair<int, int> ab) {
                             return Operation{K::GroupColour, ab.first, ab.second};
                         })},
        {3, With(K::AllOffScale)},
        {8, With(K::ResetScale)},
        {12, With(K::Weigh)},
        {25, With(K::Tick)},
        {1, With(K::NewGame)},
        {4, With(K::StandardFirstWeighing)},
        {4, With(K::StandardSecondWeighingOne)},
        {4, With(K::StandardSecondWeighingTwo)},
        {2, WithA(K::SetPlayAgainAnswer, 0, 3)},
    });
}

double Share(int part, int whole) {
    return whole == 0 ? 0 : static_cast<double>(part) / whole;
}

// Any sequence of play, ticks at any moment and answers of every kind included, in either mode,
// keeps every rule of the board after every step. A failure prints rapidcheck's seed and the
// shortest sequence it found.
TEST(BoardModel, AnySequenceOfPlayKeepsTheBoardWhole) {
    Depth depth;
    const bool held = rc::check([&depth] {
        const auto odd = *rc::gen::inRange(1, 13);
        const auto heavy = *rc::gen::arbitrary<bool>();
        const auto proof = *rc::gen::arbitrary<bool>();
        const auto operations = *rc::gen::container<std::vector<Operation>>(AnyOperation());
        DealSource source(static_cast<CoinIndex>(odd), heavy);
        const std::string broken = RunChecked(operations, source, depth, proof);
        if (!broken.empty()) {
            RC_FAIL(broken);
        }
    });
    EXPECT_TRUE(held);

    std::printf(
        "%lld operations in %d sequences; %.0f%% reached three weighings, %.0f%% a guess, "
        "%.0f%% a Play Again answer\n",
        depth.Operations, depth.Sequences,
        100 * Share(depth.ReachedThreeWeighings, depth.Sequences),
        100 * Share(depth.ReachedGuess, depth.Sequences),
        100 * Share(depth.AnsweredPlayAgain, depth.Sequences));
    // If the mix stops reaching the end of games, the sequences prove little: fail loudly.
    EXPECT_GE(Share(depth.ReachedThreeWeighings, depth.Sequences), 0.5);
    EXPECT_GE(Share(depth.ReachedGuess, depth.Sequences), 0.3);
    EXPECT_GE(Share(depth.AnsweredPlayAgain, depth.Sequences), 0.1);
}

}  // namespace
}  // namespace quindle::testing
