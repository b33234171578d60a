// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
// The JSON texts the page reads: what it draws (the view), where and with what words (the
// layout), and the help pages. Places are in twips; the page converts them to pixels in one
// place. The field names here are the page's and the browser tests' vocabulary.
#include "ViewJson.h"

#include <array>
#include <utility>

#include "Captions.h"
#include "ControlNames.h"
#include "HelpPages.h"
#include "JsonText.h"
#include "Keys.h"
#include "Layout.h"
#include "MainLayout.h"
#include "Menus.h"
#include "SpokenWords.h"
#include "WebGame.h"
#include "WeighingAnalysis.h"

namespace quindle {

namespace {

// "#RRGGBB", by hand rather than through printf, which would add some 12 KB to the module.
std::string RgbCss(std::uint32_t rgb) {
    std::string css = "#000000";
    const char* const digits = "0123456789ABCDEF";
    for (std::size_t at = css.size() - 1; at > 0; --at, rgb >>= 4) {
        css[at] = digits[rgb & 0xF];
    }
    return css;
}

// An array of texts: lines, captions or names.
template <typename Strings>
void Texts(JsonText& json, const Strings& texts) {
    json.Array([&] {
        for (std::string_view text : texts) {
            json.Value(text);
        }
    });
}

// A CSS colour: the fixed ones by value, the system's button face by its CSS name.
std::string ColourCss(Colour colour) {
    return colour == Colour::ButtonFace ? "ButtonFace" : RgbCss(FixedRgb(colour));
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
        json.Field("description", spoken::PanelDescription(panel));
    });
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
}  // namespace

std::string ViewJson() {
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

namespace {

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
void NamedRect(JsonText& json, const layout::Rect& rect, const std::string& id,
               const std::string& name) {
    json.Object([&] {
        RectFields(json, rect);
        json.Field("id", id);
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
        Texts(json, captions::Weighings);
        json.Field("playAgainTitle", captions::PlayAgainTitle);
        json.Field("yes", captions::Yes);
        json.Field("no", captions::No);
        json.Field("whatIsTitle", captions::WhatIsTitle);
        json.Field("howTitle", captions::HowTitle);
        json.Field("weighingsTitle", captions::WeighingsTitle);
        json.Field("aboutTitle", captions::AboutTitle);
        json.Field("ok", captions::Ok);
        json.Key("aboutLines");
        Texts(json, captions::AboutLines);
    });
}

// Each menu and item by name and caption; a hidden item has no caption, and the function key
// that runs it with Ctrl ("F5"), if any.
void MenuBar(JsonText& json) {
    json.Array([&] {
        for (const menus::Menu& menu : menus::MenuBar()) {
            json.Object([&] {
                json.Field("name", menu.Name);
                json.Field("caption", menu.Caption);
                json.Key("items");
                json.Array([&] {
                    for (const menus::Item& item : menu.Items) {
                        json.Object([&] {
                            json.Field("name", item.Name);
                            json.Field("caption", item.Caption == nullptr ? "" : item.Caption);
                            json.Field("ctrlKey", item.CtrlFunctionKey == 0
                                                      ? std::string()
                                                      : "F" + std::to_string(item.CtrlFunctionKey));
                            json.Field("separatorAbove", item.SeparatorAbove);
                        });
                    }
                });
            });
        }
    });
}

// For each coin, the coin each arrow key moves the focus to (0 where it stops), by the key's
// name in the page's keyboard events.
void Arrows(JsonText& json) {
    json.Array([&] {
        for (CoinIndex i = FirstCoin; i <= LastCoin; ++i) {
            json.Object([&] {
                for (auto [name, arrow] : {std::pair{"ArrowLeft", keys::Arrow::Left},
                                           std::pair{"ArrowRight", keys::Arrow::Right},
                                           std::pair{"ArrowUp", keys::Arrow::Up},
                                           std::pair{"ArrowDown", keys::Arrow::Down}}) {
                    json.Field(name, keys::CoinAfterArrow(i, arrow));
                }
            });
        }
    });
}

void Keys(JsonText& json) {
    json.Object([&] {
        json.Key("arrows");
        Arrows(json);
        json.Key("readingOrder");
        Texts(json, keys::ReadingOrder());
        json.Key("playAgain");
        json.Object([&] {
            json.Field("closed", static_cast<int>(PlayAgainAnswer::Closed));
            json.Field("yes", static_cast<int>(PlayAgainAnswer::Yes));
            json.Field("no", static_cast<int>(PlayAgainAnswer::No));
        });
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
                json.Field("id", names::CoinBox(i));
                json.Field("name", spoken::CoinName(i));
            });
        }
    });
}

// The small colour buttons, a row of four for each side.
// The small colour buttons, as laid out or as drawn larger (rectOf).
template <typename RectOf>
void GroupButtons(JsonText& json, RectOf rectOf) {
    json.Array([&] {
        for (CoinSide side : layout::GroupSides) {
            json.Array([&] {
                for (std::size_t n = 0; n < layout::Paints.size(); ++n) {
                    const Colour paint = layout::Paints[n];
                    NamedRect(json, rectOf(side, n), names::GroupColourButton(side, paint),
                              spoken::GroupColourButtonName(side, paint));
                }
            });
        }
    });
}

void ColourButtons(JsonText& json) {
    json.Array([&] {
        for (std::size_t n = 0; n < layout::Paints.size(); ++n) {
            const Colour paint = layout::Paints[n];
            NamedRect(json, layout::ColourButtonRect(n), names::ColourButton(paint),
                      spoken::ColourButtonName(paint));
        }
    });
}

// A paint's capitalised name is how control names spell it: "Red"; its value is what the page
// passes back to the board for it.
void PaintList(JsonText& json) {
    json.Array([&] {
        for (Colour paint : layout::Paints) {
            json.Object([&] {
                FillFields(json, paint);
                json.Field("capital", CapitalName(paint));
                json.Field("value", static_cast<int>(paint));
            });
        }
    });
}

// What the page passes back to the board for a click action or a side, by the name of the
// control that stands for it: "Left" for cmdLeft.
void EnumValues(JsonText& json) {
    json.Key("actions");
    json.Object([&] {
        for (auto [name, action] :
             {std::pair{"Left", ClickAction::Left}, std::pair{"Right", ClickAction::Right},
              std::pair{"Off", ClickAction::Off}, std::pair{"Red", ClickAction::Red},
              std::pair{"Yellow", ClickAction::Yellow}, std::pair{"Green", ClickAction::Green},
              std::pair{"Blue", ClickAction::Blue}, std::pair{"Guess", ClickAction::Guess}}) {
            json.Field(name, static_cast<int>(action));
        }
    });
    json.Key("sides");
    json.Object([&] {
        for (CoinSide side : {CoinSide::Left, CoinSide::Off, CoinSide::Right}) {
            json.Field(Capitalised(SideName(side)), static_cast<int>(side));
        }
    });
}

// Where every control stands, in twips from the client area's top-left corner, and the
// captions of the fixed controls and the menus.
}  // namespace

std::string LayoutJson() {
    JsonText json;
    json.Object([&] {
        json.Key("client");
        Rect(json, {0, 0, layout::ClientNeedsWidth + layout::UnframedMargin,
                    layout::ClientNeedsHeight + layout::UnframedMargin});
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
              std::pair{"coloursLabel", &layout::ColoursLabel},
              std::pair{"scaleRegion", &layout::ScaleRegion},
              std::pair{"recordsRegion", &layout::RecordsRegion}}) {
            json.Key(name);
            Rect(json, *rect);
        }
        json.Key("groupButtons");
        GroupButtons(json, layout::GroupButtonRect);
        json.Key("largeGroupButtons");
        GroupButtons(json, layout::LargeGroupButtonRect);
        json.Key("colourButtons");
        ColourButtons(json);
        json.Key("weighingLabels");
        Rects(json, layout::WeighingLabels);
        json.Key("resultsPanels");
        json.Array([&] {
            for (int p = 0; p < WeighingsPerGame; ++p) {
                const auto slot = static_cast<std::size_t>(p);
                NamedRect(json, layout::ResultsPanels[slot], names::ResultsPanel(p),
                          captions::Weighings[slot]);
            }
        });
        json.Field("resultsColumn", layout::ResultsColumnWidth);
        json.Field("tiltTickMs", static_cast<int>(TiltTickInterval.count()));
        json.Key("coinNumber");
        json.Object([&] {
            json.Field("css", RgbCss(CoinNumberRgb));
            json.Field("shadow", RgbCss(CoinNumberShadowRgb));
        });
        json.Key("captions");
        Captions(json);
        json.Key("menus");
        MenuBar(json);
        json.Key("keys");
        Keys(json);
        EnumValues(json);
    });
    return json.Text();
}

std::string HelpPagesJson() {
    JsonText json;
    json.Object([&] {
        json.Key("whatIs");
        Texts(json, texts::WhatIsLines);
        json.Key("how");
        Texts(json, texts::HowLines);
    });
    return json.Text();
}

std::string WeighingsJson() {
    JsonText json;
    Texts(json, analysis::WhatTheWeighingsShow(Board().Game()));
    return json.Text();
}

}  // namespace quindle
