// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
// Where every control stands and with what words: the layout the page is built from. It never
// changes, so the build writes it once, into the page itself (PrintLayout.cpp): the page has it
// before the module has started. Places are in twips; the page converts them to pixels in one
// place. The field names here are the page's and the browser tests' vocabulary.
#include "web/LayoutJson.h"

#include <array>
#include <utility>

#include "board/BoardHost.h"
#include "board/Layout.h"
#include "board/view/Captions.h"
#include "board/view/ControlNames.h"
#include "board/view/Keys.h"
#include "board/view/Menus.h"
#include "board/view/SpokenWords.h"
#include "web/JsonParts.h"
#include "web/JsonText.h"

namespace quindle {

namespace {

using json_parts::FillFields;
using json_parts::RgbCss;
using json_parts::Texts;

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
        json.Field("showAGoodWeighing", captions::ShowAGoodWeighing);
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

}  // namespace

// Where every control stands, in twips from the client area's top-left corner, and the
// captions of the fixed controls and the menus.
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

}  // namespace quindle
