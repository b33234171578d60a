// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
// What only the browser tests may ask: the hidden state of the game (which coin is odd, and
// whether the pans are moving), so a test can guess right or wrong on purpose and check the
// page against the board. Linked into the test build of the page only.
#include <emscripten/bind.h>

#include "WebGame.h"

namespace {

emscripten::val TestState() {
    const quindle::GameState& game = quindle::Board().Game();
    emscripten::val weights = emscripten::val::array();
    for (quindle::CoinIndex i = quindle::FirstCoin; i <= quindle::LastCoin; ++i) {
        weights.call<void>("push", game.Weight(i));
    }
    emscripten::val state = emscripten::val::object();
    state.set("weights", weights);
    state.set("weighings", game.Weighings);
    state.set("tiltRunning", game.TiltRunning);
    return state;
}

}  // namespace

EMSCRIPTEN_BINDINGS(quindle_test_hooks) {
    emscripten::function("testState", &TestState);
}
