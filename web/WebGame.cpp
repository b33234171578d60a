// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
// The one board of the page and what the page may ask of it, each a plain C export: an
// operation, so that Asyncify can suspend it while a dialog is open and resume it after, and
// what the page draws, as the JSON texts of ViewJson.cpp (where it stands is in the page
// already, from LayoutJson.cpp). Plain exports need no binding library, whose code would be
// most of the module's script. A control's or a menu item's number out of range is refused here,
// any other argument out of range by the board itself.
#include <emscripten.h>

#include <algorithm>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "board/CoinBoard.h"
#include "board/RecordsText.h"
#include "board/SavedGameText.h"
#include "board/TimeOfDaySource.h"
#include "board/language/Translated.h"
#include "board/view/Controls.h"
#include "board/view/Menus.h"
#include "web/TextsJson.h"
#include "web/ViewJson.h"
#include "web/WebGame.h"
#include "web/WebHost.h"

namespace quindle {

namespace {

struct WebGame {
    TimeOfDaySource random;
    WebHost host;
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

// The records too are kept as the board writes them, and a text it refuses is not dealt back.
bool RestoreRecordsText(const std::string& text) {
    const std::optional<Records> records = records::Read(text);
    if (records) {
        Board().SetRecords(*records);
    }
    return records.has_value();
}

// Only an item that runs a board procedure reaches the board: the windows, the settings and the
// end of the program are the page's to carry out.
void RunMenuItem(int menu, int item) {
    const std::vector<menus::Menu>& bar = menus::MenuBar();
    if (menu < 0 || static_cast<std::size_t>(menu) >= bar.size()) {
        return;
    }
    const std::vector<menus::Item>& items = bar[static_cast<std::size_t>(menu)].Items;
    if (item < 0 || static_cast<std::size_t>(item) >= items.size()) {
        return;
    }
    const auto* procedure =
        std::get_if<menus::Procedure>(&items[static_cast<std::size_t>(item)].Does);
    if (procedure != nullptr) {
        menus::Run(Board(), *procedure);
    }
}

}  // namespace

// A text the page asks for stays here until it asks for the next, long enough for the page to
// copy it out.
const char* quindle::Handed(std::string text) {
    static std::string handed;
    handed = std::move(text);
    return handed.c_str();
}

extern "C" {
EMSCRIPTEN_KEEPALIVE const char* quindle_view() {
    return Handed(ViewJson());
}
EMSCRIPTEN_KEEPALIVE const char* quindle_texts() {
    return Handed(TextsJson());
}
// The page fetches the player's catalogue once the game plays, and the board speaks it from the
// next text on; bytes that are no catalogue, or none, speak English, and give 0.
EMSCRIPTEN_KEEPALIVE int quindle_speak(const char* catalogue, int length) {
    const std::size_t size = static_cast<std::size_t>(std::max(length, 0));
    const bool spoken = language::Speak(std::string(catalogue, size));
    Board().RetellTexts();
    return spoken ? 1 : 0;
}
EMSCRIPTEN_KEEPALIVE const char* quindle_help_pages() {
    return Handed(HelpPagesJson());
}
// Asking for the hint changes nothing in the game, so it is a text, not an event.
EMSCRIPTEN_KEEPALIVE const char* quindle_weighings(int hintAsked) {
    return Handed(WeighingsJson(hintAsked != 0));
}
// The plan reads the game and changes nothing in it, so it is a text, not an event.
EMSCRIPTEN_KEEPALIVE const char* quindle_whole_plan() {
    return Handed(WholePlanJson());
}
EMSCRIPTEN_KEEPALIVE const char* quindle_saved() {
    return Handed(SavedText());
}
EMSCRIPTEN_KEEPALIVE int quindle_restore(const char* text) {
    return RestoreText(text) ? 1 : 0;
}
EMSCRIPTEN_KEEPALIVE const char* quindle_records() {
    return Handed(RecordsJson());
}
EMSCRIPTEN_KEEPALIVE const char* quindle_records_text() {
    return Handed(records::Write(Board().GameRecords()));
}
EMSCRIPTEN_KEEPALIVE int quindle_restore_records(const char* text) {
    return RestoreRecordsText(text) ? 1 : 0;
}

// The events the page forwards, one export each.
EMSCRIPTEN_KEEPALIVE void quindle_new_game() {
    Board().NewGame();
}
// A click on a control of the main window, by its number in the board's table of controls.
EMSCRIPTEN_KEEPALIVE void quindle_click(int control) {
    const std::vector<controls::Control>& window = controls::MainWindow();
    if (control >= 0 && static_cast<std::size_t>(control) < window.size()) {
        controls::Send(Board(), window[static_cast<std::size_t>(control)].OnClick);
    }
}
// A player's setting for the games dealt from now on, and the records forgotten after Reset has
// asked: neither can open a dialog.
EMSCRIPTEN_KEEPALIVE void quindle_set_proof_mode(int on) {
    Board().SetProofMode(on != 0);
}
EMSCRIPTEN_KEEPALIVE void quindle_reset_records() {
    Board().SetRecords({});
}
EMSCRIPTEN_KEEPALIVE void quindle_tilt_step() {
    Board().TiltStep();
}
// An item of the menu bar, by its menu's number on the bar and its own in the menu.
EMSCRIPTEN_KEEPALIVE void quindle_menu(int menu, int item) {
    RunMenuItem(menu, item);
}
}
