// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#pragma once

#include <variant>
#include <vector>

namespace quindle {

class CoinBoard;

// The main window's menu bar as both front ends build it, one row an item: its caption,
// shortcut, place in the menus and what choosing it does. Each front end builds its menus and
// carries out a chosen item by one loop over this table.
namespace menus {

// An operation of the board's own, run by Run() on the front end's one path of events.
enum class Procedure {
    NewGame,
    StandardFirstWeighing,
    StandardSecondWeighingOne,
    StandardSecondWeighingTwo
};

// A window the front end draws, over the main window.
enum class Window { WhatIs, How, About, Weighings, Records };

// A player's setting, on or off, which the front end keeps beside the game and shows ticked.
enum class Setting { Marks, ProofMode };

// The program ends as it does after No in Play Again: the host closes every window.
struct EndProgram {
    bool operator==(const EndProgram&) const = default;
};

// What choosing an item does: one of four kinds, each carried out in one place in each front
// end.
using Command = std::variant<Procedure, Window, Setting, EndProgram>;

struct Item {
    const char* Name;
    // "&" before the mnemonic letter; nullptr for an item never shown in its menu.
    const char* Caption;
    Command Does;
    // Ctrl and this function key run the item; 0 for none.
    int CtrlFunctionKey = 0;
    // A separator is drawn above the item, parting it from those before.
    bool SeparatorAbove = false;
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

// An item that flips a setting shows whether it is on beside its caption.
bool Checkable(const Item& item);

// Does on the board what the item's procedure asks; the front ends call it from their one event
// path.
void Run(CoinBoard& board, Procedure procedure);

}  // namespace menus
}  // namespace quindle
