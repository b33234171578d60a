// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "web/JsonText.h"

// The words of the page's window, its dialogs and its menus, in the language spoken now: the
// layout carries them in English, and the page takes them again from here once it speaks
// another.
namespace quindle::json_texts {

// The dialogs' titles, buttons and the About box's lines.
void Captions(JsonText& json);

// Each menu and item by name and caption, and what choosing the item does.
void MenuBar(JsonText& json);

// The page's own words around the window: its description, its dialogs' close buttons and its
// ending.
void PageWords(JsonText& json);

}  // namespace quindle::json_texts

namespace quindle {

// The captions and spoken names of the main window's controls, in the order of the board's
// table, with the dialogs' captions, the menus and the page's own words.
std::string TextsJson();

}  // namespace quindle
