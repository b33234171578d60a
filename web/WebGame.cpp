// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
// The one board of the page and what the page may ask of it. Every operation is a plain export,
// so that Asyncify can suspend it while a dialog is open and resume it after; what the page
// draws and where comes through embind, as JSON texts.
#include <emscripten.h>
#include <emscripten/bind.h>

#include <array>
#include <utility>

#include "Captions.h"
#include "CoinBoard.h"
#include "HelpPages.h"
#include "JsonText.h"
#include "Layout.h"
#include "MainLayout.h"
#include "SpokenWords.h"
#include "TimeOfDaySource.h"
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

void FillFields(JsonText& json, Colour colour) {
    json.Field("css", ColourCss(colour));
    json.Field("name", ColourName(colour));
}

void Fill(JsonText& json, Colour colour) {
    json.Object([&] { FillFields(json, colour); });
}

void Button(JsonText& json, const ButtonView& button) {
    json.Object([&] {
        json.Field("caption", button.Caption);
        json.Field("bold", button.Bold);
    });
}

void Panel(JsonText& json, const ResultsPanel& panel) {
    json.Object([&] {
        json.Key("background");
        Fill(json, panel.Background);
        json.Key("lines");
        json.Array([&] {
            const std::vector<PrintedLine>& lines = panel.Lines();
            for (std::size_t row = 0; row < lines.size(); ++row) {
                json.Array([&] {
                    for (std::size_t at = 0; at < lines[row].size(); ++at) {
                        json.Object([&] {
                            json.Field("column", lines[row][at].Column);
                            json.Field("text", lines[row][at].Text);
                            json.Field("room", panel.Room(row, at));
                        });
                    }
                });
            }
        });
    });
}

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

void Coin(JsonText& json, CoinIndex i) {
    const CoinView& coin = Board().View().Coin(i);
    json.Object([&] {
        json.Field("left", coin.Left);
        json.Field("top", coin.Top);
        json.Key("fill");
        Fill(json, coin.Fill);
        json.Field("side", SideName(Board().Game().Side(i)));
        json.Field("level", Board().Game().StackPos(i));
        json.Field("description", spoken::CoinDescription(Board(), i));
    });
}

// What the page draws, in twips, with each coin's side and level for screen readers.
std::string View() {
    const BoardView& view = Board().View();
    JsonText json;
    json.Object([&] {
        json.Key("coins");
        json.Array([&] {
            for (CoinIndex i = FirstCoin; i <= LastCoin; ++i) {
                Coin(json, i);
            }
        });
        json.Field("leftPanTop", view.LeftPanTop);
        json.Field("rightPanTop", view.RightPanTop);
        json.Field("weighShown", view.WeighShown);
        json.Field("resetScaleShown", view.ResetScaleShown);
        json.Field("guessShown", view.GuessShown);
        for (auto [name, button] : {std::pair{"leftButton", &view.LeftButton},
                                    std::pair{"rightButton", &view.RightButton},
                                    std::pair{"offButton", &view.OffButton}}) {
            json.Key(name);
            Button(json, *button);
        }
        json.Field("directions", view.Directions);
        json.Key("panels");
        json.Array([&] {
            for (int p = 0; p < WeighingsPerGame; ++p) {
                Panel(json, view.Results(p));
            }
        });
    });
    return json.Text();
}

void RectFields(JsonText& json, const layout::Rect& rect) {
    json.Field("left", rect.Left);
    json.Field("top", rect.Top);
    json.Field("width", rect.Width);
    json.Field("height", rect.Height);
}

void Rect(JsonText& json, const layout::Rect& rect) {
    json.Object([&] { RectFields(json, rect); });
}

// A button's place and its name for screen readers.
void NamedRect(JsonText& json, const layout::Rect& rect, const std::string& name) {
    json.Object([&] {
        RectFields(json, rect);
        json.Field("name", name);
    });
}

template <std::size_t N>
void Rects(JsonText& json, const std::array<layout::Rect, N>& rects) {
    json.Array([&] {
        for (const layout::Rect& rect : rects) {
            Rect(json, rect);
        }
    });
}

void Captions(JsonText& json) {
    json.Object([&] {
        json.Field("allOffScale", captions::AllOffScale);
        json.Field("weighCoins", captions::WeighCoins);
        json.Field("resetScale", captions::ResetScale);
        json.Field("guess", captions::Guess);
        json.Field("coloursLabel", captions::ColoursLabel);
        json.Key("weighings");
        json.Array([&] {
            for (const char* caption : captions::Weighings) {
                json.Value(caption);
            }
        });
        json.Field("helpMenu", captions::HelpMenu);
        json.Field("whatIsItem", captions::WhatIsItem);
        json.Field("howItem", captions::HowItem);
        json.Field("aboutItem", captions::AboutItem);
        json.Field("gameMenu", captions::GameMenu);
        json.Field("newGameItem", captions::NewGameItem);
        json.Field("quitItem", captions::QuitItem);
    });
}

void Coins(JsonText& json) {
    json.Array([&] {
        for (CoinIndex i = FirstCoin; i <= LastCoin; ++i) {
            json.Object([&] {
                json.Key("box");
                Rect(json, layout::CoinBox(i));
                json.Key("oval");
                Rect(json, layout::CoinOval(i));
                json.Key("number");
                Rect(json, layout::CoinNumber(i));
                json.Field("name", spoken::CoinName(i));
            });
        }
    });
}

// The small colour buttons, a row of four for each side.
void GroupButtons(JsonText& json) {
    json.Array([&] {
        for (const auto& group : {std::pair{CoinSide::Left, layout::LeftGroupLeft},
                                  std::pair{CoinSide::Off, layout::OffGroupLeft},
                                  std::pair{CoinSide::Right, layout::RightGroupLeft}}) {
            json.Array([&] {
                for (std::size_t n = 0; n < layout::Paints.size(); ++n) {
                    NamedRect(json, layout::GroupButtonRect(group.second, n),
                              spoken::GroupColourButtonName(group.first, layout::Paints[n]));
                }
            });
        }
    });
}

void ColourButtons(JsonText& json) {
    json.Array([&] {
        for (std::size_t n = 0; n < layout::Paints.size(); ++n) {
            NamedRect(json, layout::ColourButtonRect(n),
                      spoken::ColourButtonName(layout::Paints[n]));
        }
    });
}

// A paint's capitalised name is how control names and the board's enum spell it: "Red".
void PaintList(JsonText& json) {
    json.Array([&] {
        for (Colour paint : layout::Paints) {
            json.Object([&] {
                FillFields(json, paint);
                json.Field("capital", CapitalName(paint));
            });
        }
    });
}

// Where every control stands, in twips from the client area's top-left corner, and the
// captions of the fixed controls and the menus.
std::string Layout() {
    JsonText json;
    json.Object([&] {
        json.Key("client");
        Rect(json, {0, 0, layout::ClientNeedsWidth, layout::ClientNeedsHeight});
        json.Key("paints");
        PaintList(json);
        json.Key("coins");
        Coins(json);
        for (auto [name, rect] :
             {std::pair{"leftPan", &layout::LeftPan}, std::pair{"rightPan", &layout::RightPan},
              std::pair{"directions", &layout::Directions},
              std::pair{"leftButton", &layout::LeftButton},
              std::pair{"offButton", &layout::OffButton},
              std::pair{"rightButton", &layout::RightButton},
              std::pair{"allOffButton", &layout::AllOffButton},
              std::pair{"lowerButton", &layout::LowerButton},
              std::pair{"coloursLabel", &layout::ColoursLabel}}) {
            json.Key(name);
            Rect(json, *rect);
        }
        json.Key("groupButtons");
        GroupButtons(json);
        json.Key("colourButtons");
        ColourButtons(json);
        json.Key("weighingLabels");
        Rects(json, layout::WeighingLabels);
        json.Key("resultsPanels");
        Rects(json, layout::ResultsPanels);
        json.Field("resultsColumn", layout::ResultsColumnWidth);
        json.Field("tiltTickMs", static_cast<int>(TiltTickInterval.count()));
        json.Key("captions");
        Captions(json);
    });
    return json.Text();
}

template <std::size_t N>
void Lines(JsonText& json, const std::array<std::string_view, N>& lines) {
    json.Array([&] {
        for (std::string_view line : lines) {
            json.Value(line);
        }
    });
}

std::string HelpPages() {
    JsonText json;
    json.Object([&] {
        json.Key("whatIs");
        Lines(json, texts::WhatIsLines);
        json.Key("how");
        Lines(json, texts::HowLines);
    });
    return json.Text();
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
