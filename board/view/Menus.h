// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#pragma once

#include <vector>

// The main window's menu bar as both front ends build it. What each item does is the front end's
// wiring, by the item's name; its caption, shortcut and place in the menus are here.
namespace quindle::menus {

struct Item {
    const char* Name;
    // "&" before the mnemonic letter; nullptr for an item never shown in its menu.
    const char* Caption;
    // Ctrl and this function key run the item; 0 for none.
    int CtrlFunctionKey = 0;
    // A separator is drawn above the item, parting it from those before.
    bool SeparatorAbove = false;
    // The item is a setting, on or off, and shows which beside its caption.
    bool Checkable = false;
    // What a screen reader says of the item besides its caption; nullptr for nothing more.
    const char* Description = nullptr;
};

struct Menu {
    const char* Name;
    const char* Caption;
    std::vector<Item> Items;
};

// From the left: Help, then Game with the paints' marks, Proof Mode, the records and its three
// hidden demonstration weighings.
const std::vector<Menu>& MenuBar();

}  // namespace quindle::menus
