// The one board of the page and what the page may ask of it. Every operation is a plain export,
// so that Asyncify can suspend it while a dialog is open and resume it after; what the page
// draws and where comes through embind.
#include <emscripten.h>
#include <emscripten/bind.h>

#include <array>
#include <utility>

#include "Captions.h"
#include "CoinBoard.h"
#include "HelpPages.h"
#include "Layout.h"
#include "MainLayout.h"
#include "SpokenWords.h"
#include "TimeOfDaySource.h"
#include "WebGame.h"
#include "WebHost.h"

using emscripten::val;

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

namespace {

// A CSS colour: the fixed ones by value, the system's button face by its CSS name.
std::string ColourCss(Colour colour) {
    if (colour == Colour::ButtonFace) {
        return "ButtonFace";
    }
    // By hand rather than through printf, which would add some 12 KB to the module.
    std::string css = "#000000";
    const char* const digits = "0123456789ABCDEF";
    std::uint32_t rgb = FixedRgb(colour);
    for (std::size_t at = css.size() - 1; at > 0; --at, rgb >>= 4) {
        css[at] = digits[rgb & 0xF];
    }
    return css;
}

val Fill(Colour colour) {
    val fill = val::object();
    fill.set("css", ColourCss(colour));
    fill.set("name", std::string(ColourName(colour)));
    return fill;
}

val Button(const ButtonView& button) {
    val shown = val::object();
    shown.set("caption", button.Caption);
    shown.set("bold", button.Bold);
    return shown;
}

val Panel(const ResultsPanel& panel) {
    val lines = val::array();
    for (const PrintedLine& line : panel.Lines()) {
        val texts = val::array();
        for (const PrintedText& printed : line) {
            val text = val::object();
            text.set("column", printed.Column);
            text.set("text", printed.Text);
            texts.call<void>("push", text);
        }
        lines.call<void>("push", texts);
    }
    val shown = val::object();
    shown.set("background", Fill(panel.Background));
    shown.set("lines", lines);
    return shown;
}

// The four paints of the colour buttons, red, yellow, green, blue from the left.
constexpr std::array Paints{Colour::Red, Colour::Yellow, Colour::Green, Colour::Blue};

const char* SideName(CoinSide side) {
    switch (side) {
        case CoinSide::Left:
            return "left";
        case CoinSide::Right:
            return "right";
        case CoinSide::Off:
        case CoinSide::Unset:
            break;
    }
    return "off";
}

// What the page draws, in twips, with each coin's side and level for screen readers.
val View() {
    const BoardView& view = Board().View();
    const GameState& game = Board().Game();
    val coins = val::array();
    for (CoinIndex i = FirstCoin; i <= LastCoin; ++i) {
        val coin = val::object();
        coin.set("left", view.Coin(i).Left);
        coin.set("top", view.Coin(i).Top);
        coin.set("fill", Fill(view.Coin(i).Fill));
        coin.set("side", std::string(SideName(game.Side(i))));
        coin.set("level", game.StackPos(i));
        coin.set("description", spoken::CoinDescription(Board(), i));
        coins.call<void>("push", coin);
    }
    val panels = val::array();
    for (int p = 0; p < WeighingsPerGame; ++p) {
        panels.call<void>("push", Panel(view.Results(p)));
    }
    val shown = val::object();
    shown.set("coins", coins);
    shown.set("leftPanTop", view.LeftPanTop);
    shown.set("rightPanTop", view.RightPanTop);
    shown.set("weighShown", view.WeighShown);
    shown.set("resetScaleShown", view.ResetScaleShown);
    shown.set("guessShown", view.GuessShown);
    shown.set("leftButton", Button(view.LeftButton));
    shown.set("rightButton", Button(view.RightButton));
    shown.set("offButton", Button(view.OffButton));
    shown.set("directions", view.Directions);
    shown.set("panels", panels);
    return shown;
}

val Rect(const layout::Rect& rect) {
    val shown = val::object();
    shown.set("left", rect.Left);
    shown.set("top", rect.Top);
    shown.set("width", rect.Width);
    shown.set("height", rect.Height);
    return shown;
}

template <std::size_t N>
val Rects(const std::array<layout::Rect, N>& rects) {
    val shown = val::array();
    for (const layout::Rect& rect : rects) {
        shown.call<void>("push", Rect(rect));
    }
    return shown;
}

val Captions() {
    val weighings = val::array();
    for (const char* caption : captions::Weighings) {
        weighings.call<void>("push", std::string(caption));
    }
    val shown = val::object();
    shown.set("allOffScale", std::string(captions::AllOffScale));
    shown.set("weighCoins", std::string(captions::WeighCoins));
    shown.set("resetScale", std::string(captions::ResetScale));
    shown.set("guess", std::string(captions::Guess));
    shown.set("coloursLabel", std::string(captions::ColoursLabel));
    shown.set("weighings", weighings);
    shown.set("helpMenu", std::string(captions::HelpMenu));
    shown.set("whatIsItem", std::string(captions::WhatIsItem));
    shown.set("howItem", std::string(captions::HowItem));
    shown.set("aboutItem", std::string(captions::AboutItem));
    shown.set("gameMenu", std::string(captions::GameMenu));
    shown.set("newGameItem", std::string(captions::NewGameItem));
    shown.set("quitItem", std::string(captions::QuitItem));
    return shown;
}

// Where every control stands, in twips from the client area's top-left corner, and the
// captions of the fixed controls and the menus.
val Layout() {
    val coins = val::array();
    for (CoinIndex i = FirstCoin; i <= LastCoin; ++i) {
        val coin = val::object();
        coin.set("box", Rect(layout::CoinBox(i)));
        coin.set("oval", Rect(layout::CoinOval(i)));
        coin.set("number", Rect(layout::CoinNumber(i)));
        coin.set("name", spoken::CoinName(i));
        coins.call<void>("push", coin);
    }
    // Each button also carries its name for screen readers.
    val groups = val::array();
    for (auto [side, left] : {std::pair{CoinSide::Left, layout::LeftGroupLeft},
                              std::pair{CoinSide::Off, layout::OffGroupLeft},
                              std::pair{CoinSide::Right, layout::RightGroupLeft}}) {
        val group = val::array();
        for (std::size_t n = 0; n < Paints.size(); ++n) {
            val button =
                Rect({left + static_cast<int>(n) * layout::GroupButtonStep, layout::GroupButtonTop,
                      layout::GroupButtonWidth, layout::GroupButtonHeight});
            button.set("name", spoken::GroupColourButtonName(side, Paints[n]));
            group.call<void>("push", button);
        }
        groups.call<void>("push", group);
    }
    val colours = val::array();
    for (std::size_t n = 0; n < Paints.size(); ++n) {
        val button = Rect({layout::ColourButtonLefts[n], layout::ColourButtonTop,
                           layout::ColourButtonWidth, layout::ColourButtonHeight});
        button.set("name", spoken::ColourButtonName(Paints[n]));
        colours.call<void>("push", button);
    }
    // A paint's capitalised name is how control names and the board's enum spell it: "Red".
    val paints = val::array();
    for (Colour paint : Paints) {
        val shown = Fill(paint);
        shown.set("capital", CapitalName(paint));
        paints.call<void>("push", shown);
    }
    val shown = val::object();
    shown.set("client", Rect({0, 0, layout::ClientNeedsWidth, layout::ClientNeedsHeight}));
    shown.set("paints", paints);
    shown.set("coins", coins);
    shown.set("leftPan", Rect(layout::LeftPan));
    shown.set("rightPan", Rect(layout::RightPan));
    shown.set("directions", Rect(layout::Directions));
    shown.set("groupButtons", groups);
    shown.set("leftButton", Rect(layout::LeftButton));
    shown.set("offButton", Rect(layout::OffButton));
    shown.set("rightButton", Rect(layout::RightButton));
    shown.set("allOffButton", Rect(layout::AllOffButton));
    shown.set("lowerButton", Rect(layout::LowerButton));
    shown.set("coloursLabel", Rect(layout::ColoursLabel));
    shown.set("colourButtons", colours);
    shown.set("weighingLabels", Rects(layout::WeighingLabels));
    shown.set("resultsPanels", Rects(layout::ResultsPanels));
    shown.set("resultsColumn", layout::ResultsColumnWidth);
    shown.set("tiltTickMs", static_cast<int>(TiltTickInterval.count()));
    shown.set("captions", Captions());
    return shown;
}

template <std::size_t N>
val Lines(const std::array<std::string_view, N>& lines) {
    val shown = val::array();
    for (std::string_view line : lines) {
        shown.call<void>("push", std::string(line));
    }
    return shown;
}

val HelpPages() {
    val pages = val::object();
    pages.set("whatIs", Lines(texts::WhatIsLines));
    pages.set("how", Lines(texts::HowLines));
    return pages;
}

}  // namespace

}  // namespace quindle

using namespace quindle;

// The events the page forwards, one export each. Enum arguments arrive as the values of the
// enums bound below.
extern "C" {
EMSCRIPTEN_KEEPALIVE void quindle_new_game() {
    Board().NewGame();
}
EMSCRIPTEN_KEEPALIVE void quindle_coin_click(int coin) {
    if (coin >= FirstCoin && coin <= LastCoin) {
        Board().CoinClick(static_cast<CoinIndex>(coin));
    }
}
EMSCRIPTEN_KEEPALIVE void quindle_choose_action(int action) {
    if (action >= static_cast<int>(ClickAction::Left) &&
        action <= static_cast<int>(ClickAction::Guess)) {
        Board().ChooseAction(static_cast<ClickAction>(action));
    }
}
EMSCRIPTEN_KEEPALIVE void quindle_group_colour(int side, int colour) {
    if (side >= static_cast<int>(CoinSide::Off) && side <= static_cast<int>(CoinSide::Right) &&
        colour >= static_cast<int>(Colour::Red) && colour <= static_cast<int>(Colour::Blue)) {
        Board().GroupColourClick(static_cast<CoinSide>(side), static_cast<Colour>(colour));
    }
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
    emscripten::function("view", &View);
    emscripten::function("layout", &Layout);
    emscripten::function("helpPages", &HelpPages);
}
