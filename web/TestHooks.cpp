// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
// What only the browser tests may ask: the hidden state of the game (which coin is odd, whether
// the pans are moving, and whether it was dealt in Proof Mode), so a test can guess right or wrong
// on purpose and check the page against the board. Linked into the test build of the page only.
#include <emscripten.h>

#include "web/JsonText.h"
#include "web/WebGame.h"

extern "C" EMSCRIPTEN_KEEPALIVE const char* quindle_test_state() {
    const quindle::GameState& game = quindle::Board().Game();
    quindle::JsonText json;
    json.Object([&] {
        json.Key("weights");
        json.Array([&] {
            for (quindle::CoinIndex i = quindle::FirstCoin; i <= quindle::LastCoin; ++i) {
                json.Value(game.Weight(i));
            }
        });
        json.Field("weighings", game.Weighings);
        json.Field("tiltRunning", game.TiltRunning);
        json.Field("proof", game.Proof);
    });
    return quindle::Handed(json.Text());
}
