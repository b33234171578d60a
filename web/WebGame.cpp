// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
// The one board of the page and what the page may ask of it. Every operation is a plain export,
// so that Asyncify can suspend it while a dialog is open and resume it after; what the page
// draws and where comes through embind, as the JSON texts of ViewJson.cpp. The board refuses
// any argument out of range itself.
#include <emscripten.h>
#include <emscripten/bind.h>

#include <optional>
#include <string>

#include "CoinBoard.h"
#include "TimeOfDaySource.h"
#include "ViewJson.h"
#include "WebGame.h"
#include "WebHost.h"

namespace quindle {

namespace {

struct WebGame {
    TimeOfDaySource random;
    WebHost host{[this] { board.NewGame(); }};
    CoinBoard board{host, random};
};

}  // namespace

CoinBoard& Board() {
    static WebGame game;
    return game.board;
}

}  // namespace quindle

using namespace quindle;

namespace {

// The page keeps the game between visits as the board writes it, and deals it back through the
// board, which refuses a text that is not a game it could have played.
std::string SavedText() {
    return saved::Write(Board().Save());
}

bool RestoreText(const std::string& text) {
    const std::optional<saved::SavedGame> game = saved::Read(text);
    return game && Board().Restore(*game);
}

}  // namespace

// The events the page forwards, one export each. Enum arguments arrive as the values of the
// enums bound below.
extern "C" {
EMSCRIPTEN_KEEPALIVE void quindle_new_game() {
    Board().NewGame();
}
EMSCRIPTEN_KEEPALIVE void quindle_coin_click(int coin) {
    Board().CoinClick(coin);
}
EMSCRIPTEN_KEEPALIVE void quindle_choose_action(int action) {
    Board().ChooseAction(static_cast<ClickAction>(action));
}
EMSCRIPTEN_KEEPALIVE void quindle_group_colour(int side, int colour) {
    Board().GroupColourClick(static_cast<CoinSide>(side), static_cast<Colour>(colour));
}
EMSCRIPTEN_KEEPALIVE void quindle_all_off_scale() {
    Board().AllOffScale();
}
EMSCRIPTEN_KEEPALIVE void quindle_reset_scale() {
    Board().ResetScale();
}
EMSCRIPTEN_KEEPALIVE void quindle_weigh() {
    Board().Weigh();
}
EMSCRIPTEN_KEEPALIVE void quindle_tilt_step() {
    Board().TiltStep();
}
EMSCRIPTEN_KEEPALIVE void quindle_standard_first_weighing() {
    Board().StandardFirstWeighing();
}
EMSCRIPTEN_KEEPALIVE void quindle_standard_second_weighing_one() {
    Board().StandardSecondWeighingOne();
}
EMSCRIPTEN_KEEPALIVE void quindle_standard_second_weighing_two() {
    Board().StandardSecondWeighingTwo();
}
}

EMSCRIPTEN_BINDINGS(quindle) {
    emscripten::enum_<ClickAction>("ClickAction")
        .value("Left", ClickAction::Left)
        .value("Right", ClickAction::Right)
        .value("Off", ClickAction::Off)
        .value("Red", ClickAction::Red)
        .value("Yellow", ClickAction::Yellow)
        .value("Green", ClickAction::Green)
        .value("Blue", ClickAction::Blue)
        .value("Guess", ClickAction::Guess);
    emscripten::enum_<CoinSide>("CoinSide")
        .value("Off", CoinSide::Off)
        .value("Left", CoinSide::Left)
        .value("Right", CoinSide::Right);
    emscripten::enum_<Colour>("Colour")
        .value("Red", Colour::Red)
        .value("Yellow", Colour::Yellow)
        .value("Green", Colour::Green)
        .value("Blue", Colour::Blue);
    emscripten::function("view", &ViewJson);
    emscripten::function("layout", &LayoutJson);
    emscripten::function("helpPages", &HelpPagesJson);
    emscripten::function("weighings", &WeighingsJson);
    emscripten::function("saved", &SavedText);
    emscripten::function("restore", &RestoreText);
}
