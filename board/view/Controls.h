// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "board/BoardTypes.h"
#include "board/Layout.h"

namespace quindle {

class CoinBoard;

// Every control of the main window, described once: both front ends build their window from
// this table, one control to a row, and the tests find the controls by its names.
namespace controls {

// What a control is drawn as.
enum class Kind { Label, CentredLabel, Coin, Pan, Button, ColourButton, ResultsPanel };

// What a click on a control asks of the board. A coin's number is its click's.
struct Click {
    enum class Does {
        Nothing,
        CoinClick,
        ChooseAction,
        GroupColour,
        AllOffScale,
        Weigh,
        ResetScale
    };
    Does What = Does::Nothing;
    CoinIndex Coin = 0;
    ClickAction Action = ClickAction::None;
    CoinSide Side = CoinSide::Unset;
    Colour Paint = Colour::Red;
};

struct Control {
    // The object name, and the page's element id: "cmdWeigh".
    std::string Name{};
    Kind Is = Kind::Label;
    layout::Rect Place{};
    // "&" before the mnemonic letter; empty where the board's view writes it (the directions,
    // Left, Off and Right) or where the control shows none.
    std::string Caption{};
    // What a screen reader calls it where no caption says it.
    std::string Spoken{};
    Click OnClick{};
    bool Bold = false;
    // A colour button's face.
    Colour Face = Colour::ButtonFace;
    // Where the control stands when the page draws the window larger than laid out, if not at
    // its place.
    std::optional<layout::Rect> Larger{};
};

// The names of the controls a front end keeps at hand to redraw them, as the table names them.
namespace named {
inline constexpr const char* Directions = "lblDirections";
inline constexpr const char* LeftPan = "picBaseLeft";
inline constexpr const char* RightPan = "picBaseRight";
inline constexpr const char* Left = "cmdLeft";
inline constexpr const char* Off = "cmdOff";
inline constexpr const char* Right = "cmdRight";
inline constexpr const char* Weigh = "cmdWeigh";
inline constexpr const char* ResetScale = "cmdResetScale";
inline constexpr const char* Guess = "cmdGuess";
}  // namespace named

// The controls in the order the window reads: the directions, the coins row by row, the small
// colour buttons, Left, Off, Right, All Off Scale, the pans, the buttons below the scale, the
// colour buttons on the right and the three records of weighings, each below its label.
const std::vector<Control>& MainWindow();

// Whether Tab stops on a control of this kind.
bool TakesFocus(Kind kind);

// Does on the board what a click asks; the front ends call it from their one event path.
void Send(CoinBoard& board, const Click& click);

}  // namespace controls
}  // namespace quindle
