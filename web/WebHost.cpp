// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#include "web/WebHost.h"

#include <emscripten.h>

// The page's side of each call lives in Module.host (site/page/host.js); these only cross the
// language boundary.

EM_ASYNC_JS(void, quindle_show_message, (const char* prompt, const char* title),
            { await Module.host.showMessage(UTF8ToString(prompt), UTF8ToString(title)); });

// A PlayAgainAnswer's number.
EM_ASYNC_JS(int, quindle_show_play_again, (), { return await Module.host.showPlayAgain(); });

EM_JS(void, quindle_set_tilt_timer, (int on), { Module.host.setTiltTimer(on != 0); });

EM_JS(void, quindle_focus_results, (), { Module.host.focusResults(); });

EM_JS(void, quindle_end_program, (), { Module.host.endProgram(); });

namespace quindle {

void WebHost::ShowMessage(const std::string& prompt, const std::string& title) {
    quindle_show_message(prompt.c_str(), title.c_str());
}

// The board deals the new game, or ends the program, in the same board call, once the page has
// resumed it; the page draws and keeps what it made when that call returns.
PlayAgainAnswer WebHost::ShowPlayAgain() {
    return static_cast<PlayAgainAnswer>(quindle_show_play_again());
}

void WebHost::SetTiltTimer(bool on) {
    quindle_set_tilt_timer(on ? 1 : 0);
}

void WebHost::FocusResults() {
    quindle_focus_results();
}

void WebHost::EndProgram() {
    quindle_end_program();
}

}  // namespace quindle
