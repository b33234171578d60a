// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#include "board/view/Controls.h"

#include <iterator>

#include "board/CoinBoard.h"
#include "board/language/Translated.h"
#include "board/view/Captions.h"
#include "board/view/SpokenWords.h"

namespace quindle::controls {

namespace {

using Does = Click::Does;

// Fills only What and Action. Coin, Side and Paint keep their defaults, which is harmless because
// Send reads nothing but Action for a ChooseAction click.
Click Choose(ClickAction action) {
    return {.What = Does::ChooseAction, .Action = action};
}

// The loop includes LastCoin. The same index goes into the name, the place, the spoken name and
// the click, so coin 7 is "picCoin(7)" and its click carries Coin = 7.
void AddCoins(std::vector<Control>& rows) {
    for (CoinIndex i = FirstCoin; i <= LastCoin; ++i) {
        rows.push_back({.Name = "picCoin(" + std::to_string(i) + ")",
                        .Is = Kind::Coin,
                        .Place = layout::CoinBox(i),
                        .Spoken = spoken::CoinName(i),
                        .OnClick = {.What = Does::CoinClick, .Coin = i}});
    }
}

// "cmdLeftRed": the small buttons that paint the coins of a side, above the side's button.
void AddGroupColourButtons(std::vector<Control>& rows) {
    // Side outside, paint inside: one side's buttons are all added before the next side's, and
    // that is the order the window reads them in.
    for (CoinSide side : layout::GroupSides) {
        // n picks both the paint and the rectangles, so a button's colour and its place follow the
        // order of layout::Paints together.
        for (std::size_t n = 0; n < layout::Paints.size(); ++n) {
            const Colour paint = layout::Paints[n];
            rows.push_back({.Name = "cmd" + Capitalised(SideName(side)) + CapitalName(paint),
                            .Is = Kind::ColourButton,
                            .Place = layout::GroupButtonRect(side, n),
                            .Spoken = spoken::GroupColourButtonName(side, paint),
                            .OnClick = {.What = Does::GroupColour, .Side = side, .Paint = paint},
                            .Face = paint,
                            .Larger = layout::LargeGroupButtonRect(side, n)});
        }
    }
}

// "cmdRed": the buttons that choose a paint for coin clicks.
void AddColourButtons(std::vector<Control>& rows) {
    for (std::size_t n = 0; n < layout::Paints.size(); ++n) {
        // The paint is used twice, as the button's face and as the action it chooses. Unlike a
        // group button, the click names no side and paints nothing by itself: it goes to
        // ChooseAction, and the coin clicked afterwards arrives as a CoinClick of its own.
        const Colour paint = layout::Paints[n];
        rows.push_back({.Name = "cmd" + CapitalName(paint),
                        .Is = Kind::ColourButton,
                        .Place = layout::ColourButtonRect(n),
                        .Spoken = spoken::ColourButtonName(paint),
                        .OnClick = Choose(PaintAction(paint)),
                        .Face = paint});
    }
}

// Each weighing's label, and below it the panel that records it: "picResults(0)" for the first.
void AddRecords(std::vector<Control>& rows) {
    // Indexed by the loop below, as are the layout's places and the three captions, so a change to
    // WeighingsPerGame needs an entry in each of them.
    const char* const labels[] = {"lblFirst", "lblSecond", "lblThird"};
    for (int p = 0; p < WeighingsPerGame; ++p) {
        const auto slot = static_cast<std::size_t>(p);
        rows.push_back({.Name = labels[p],
                        .Is = Kind::Label,
                        .Place = layout::WeighingLabels[slot],
                        .Caption = captions::Weighings()[slot]});
        // The panel has no caption of its own, so it speaks the words its label shows. Its name
        // counts from 0: p = 0 gives "picResults(0)" under "lblFirst".
        rows.push_back({.Name = "picResults(" + std::to_string(p) + ")",
                        .Is = Kind::ResultsPanel,
                        .Place = layout::ResultsPanels[slot],
                        .Spoken = captions::Weighings()[slot]});
    }
}

// Left, Off and Right, All Off Scale, the pans, the buttons below the scale and the label above
// the colour buttons.
void AddScaleControls(std::vector<Control>& rows) {
    // The order here is the reading order. The pans set no OnClick, so theirs stays Does::Nothing.
    // Weigh, ResetScale and Guess share the one place LowerButton; the table holds all three and
    // does not say which is showing, so that must be decided where the window is drawn.
    const Control scale[] = {
        {.Name = named::Left,
         .Is = Kind::Button,
         .Place = layout::LeftButton,
         .OnClick = Choose(ClickAction::Left)},
        {.Name = named::Off,
         .Is = Kind::Button,
         .Place = layout::OffButton,
         .OnClick = Choose(ClickAction::Off)},
        {.Name = named::Right,
         .Is = Kind::Button,
         .Place = layout::RightButton,
         .OnClick = Choose(ClickAction::Right)},
        {.Name = "cmdReset",
         .Is = Kind::Button,
         .Place = layout::AllOffButton,
         .Caption = captions::AllOffScale(),
         .OnClick = {.What = Does::AllOffScale}},
        {.Name = named::LeftPan,
         .Is = Kind::Pan,
         .Place = layout::LeftPan,
         .Spoken = spoken::PanName(CoinSide::Left)},
        {.Name = named::RightPan,
         .Is = Kind::Pan,
         .Place = layout::RightPan,
         .Spoken = spoken::PanName(CoinSide::Right)},
        {.Name = named::Weigh,
         .Is = Kind::Button,
         .Place = layout::LowerButton,
         .Caption = captions::WeighCoins(),
         .OnClick = {.What = Does::Weigh}},
        {.Name = named::ResetScale,
         .Is = Kind::Button,
         .Place = layout::LowerButton,
         .Caption = captions::ResetScale(),
         .OnClick = {.What = Does::ResetScale}},
        {.Name = named::Guess,
         .Is = Kind::Button,
         .Place = layout::LowerButton,
         .Caption = captions::Guess(),
         .OnClick = Choose(ClickAction::Guess),
         .Bold = true},
        {.Name = "lblColors",
         .Is = Kind::CentredLabel,
         .Place = layout::ColoursLabel,
         .Caption = captions::ColoursLabel()},
    };
    rows.insert(rows.end(), std::begin(scale), std::end(scale));
}

// The order of these calls is the order MainWindow promises, so a new group of controls belongs
// where it should be read. The captions and spoken names are copied into strings as this runs, so
// a finished table keeps the language it was built in.
std::vector<Control> Rows() {
    std::vector<Control> rows;
    rows.push_back(
        {.Name = named::Directions, .Is = Kind::Label, .Place = layout::Directions, .Bold = true});
    AddCoins(rows);
    AddGroupColourButtons(rows);
    AddScaleControls(rows);
    AddColourButtons(rows);
    AddRecords(rows);
    return rows;
}

}  // namespace

// Rows is handed over as the builder, not run once into a single table, because its words depend
// on the language. Callers get a reference to the table, not a copy.
const std::vector<Control>& MainWindow() {
    return language::BuiltInEachLanguage<Rows>();
}

// A results panel takes focus although its click does nothing, so the keyboard can reach a record.
// Labels and pans are passed over, as is a new Kind until it is added here.
bool TakesFocus(Kind kind) {
    return kind == Kind::Coin || kind == Kind::Button || kind == Kind::ColourButton ||
           kind == Kind::ResultsPanel;
}

// What decides which other fields count: "cmdLeftRed" sends GroupColour with its Side and Paint,
// while a Weigh click still holds the default Paint, Red, which is ignored.
void Send(CoinBoard& board, const Click& click) {
    switch (click.What) {
        case Does::CoinClick:
            board.CoinClick(click.Coin);
            break;
        case Does::ChooseAction:
            board.ChooseAction(click.Action);
            break;
        case Does::GroupColour:
            board.GroupColourClick(click.Side, click.Paint);
            break;
        case Does::AllOffScale:
            board.AllOffScale();
            break;
        case Does::Weigh:
            board.Weigh();
            break;
        case Does::ResetScale:
            board.ResetScale();
            break;
        // Rows that set no OnClick, such as labels, pans and results panels, end here, so a front
        // end may send any row's click without checking it first.
        case Does::Nothing:
            break;
    }
}

}  // namespace quindle::controls
