// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
// Where every control stands and with what words: the layout the page is built from. It never
// changes, so the build writes it once, into the page itself (PrintLayout.cpp): the page has it
// before the module has started. Places are in twips; the page converts them to pixels in one
// place. The field names here are the page's and the browser tests' vocabulary.
#include "web/LayoutJson.h"

#include <string>
#include <utility>

#include "board/BoardHost.h"
#include "board/Layout.h"
#include "board/view/CoinNumbers.h"
#include "board/view/Controls.h"
#include "board/view/Fitting.h"
#include "board/view/Keys.h"
#include "board/view/Themes.h"
#include "web/JsonParts.h"
#include "web/JsonText.h"
#include "web/TextsJson.h"

namespace quindle {

namespace {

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

const char* KindName(controls::Kind kind) {
    switch (kind) {
        case controls::Kind::Label:
            return "label";
        case controls::Kind::CentredLabel:
            return "centredLabel";
        case controls::Kind::Coin:
            return "coin";
        case controls::Kind::Pan:
            return "pan";
        case controls::Kind::Button:
            return "button";
        case controls::Kind::ColourButton:
            return "colourButton";
        case controls::Kind::ResultsPanel:
            break;
    }
    return "resultsPanel";
}

// A coin's oval, number and the places of its paint's marks, within its box.
void CoinParts(JsonText& json, CoinIndex coin) {
    json.Field("coin", coin);
    json.Key("oval");
    Rect(json, layout::CoinOval(coin));
    json.Key("number");
    Rect(json, layout::CoinNumber(coin));
    json.Key("marks");
    json.Array([&] {
        for (const layout::Rect& mark : layout::CoinMarks(coin)) {
            Rect(json, mark);
        }
    });
}

// A colour button's paint and where its mark stands within it, at each of its sizes.
void ColourButtonParts(JsonText& json, const controls::Control& control) {
    json.Field("face", json_parts::ColourCss(control.Face));
    json.Field("paint", ColourName(control.Face));
    json.Key("mark");
    Rect(json, layout::MarkWithin(control.Place));
    if (control.Larger) {
        json.Key("largerMark");
        Rect(json, layout::MarkWithin(*control.Larger));
    }
}

// Each paint's mark by the paint's name: its outline as a CSS polygon, in percentages of the
// square it fills, and its ink.
void MarksOfPaints(JsonText& json) {
    json.Object([&] {
        for (const PaintMark& mark : PaintMarks) {
            json.Key(ColourName(mark.Of));
            json.Object([&] {
                std::string outline = "polygon(";
                for (const MarkPoint& point : mark.Shape) {
                    outline += std::to_string(point.X) + "% " + std::to_string(point.Y) + "%, ";
                }
                outline.replace(outline.size() - 2, 2, ")");
                json.Field("outline", outline);
                json.Field("ink", RgbCss(mark.InkRgb));
            });
        }
    });
}

// A control of the main window, one row of the board's table. A control that clicks passes
// its number in the table back to the board (quindle_click).
void Control(JsonText& json, const controls::Control& control) {
    json.Object([&] {
        RectFields(json, control.Place);
        json.Field("id", control.Name);
        json.Field("kind", KindName(control.Is));
        json.Field("caption", control.Caption);
        json.Field("captionRoom", fitting::CaptionRoom(control.Is, control.Place));
        json.Field("name", control.Spoken);
        json.Field("bold", control.Bold);
        json.Field("clicks", control.OnClick.What != controls::Click::Does::Nothing);
        if (control.Is == controls::Kind::Coin) {
            CoinParts(json, control.OnClick.Coin);
        }
        if (control.Is == controls::Kind::ColourButton) {
            ColourButtonParts(json, control);
        }
        if (control.Larger) {
            json.Key("larger");
            Rect(json, *control.Larger);
        }
    });
}

// Each paint's etched number, by the paint's name as the view names a coin's fill.
void CoinNumberInks(JsonText& json) {
    json.Object([&] {
        for (const EtchedNumber& number : CoinNumbers) {
            json.Key(ColourName(number.Paint));
            json.Object([&] {
                json.Field("ink", RgbCss(number.Ink));
                json.Field("shadow", RgbCss(number.Shadow));
            });
        }
    });
}

// The colours of each look, by its name; the page's style takes the one the system asks for.
void ThemeColourSets(JsonText& json) {
    json.Object([&] {
        for (const ThemeColours& theme : Themes) {
            json.Key(theme.Name);
            json.Object([&] {
                json.Field("face", RgbCss(theme.Face));
                json.Field("ink", RgbCss(theme.Ink));
                json.Field("edge", RgbCss(theme.Edge));
                json.Field("focus", RgbCss(theme.Focus));
            });
        }
    });
}

}  // namespace

// Where every control stands, in twips from the client area's top-left corner, what it shows
// and says, and the dialogs' captions and the menus.
std::string LayoutJson() {
    JsonText json;
    json.Object([&] {
        json.Key("client");
        Rect(json, {0, 0, layout::ClientNeedsWidth + layout::UnframedMargin,
                    layout::ClientNeedsHeight + layout::UnframedMargin});
        json.Key("controls");
        json.Array([&] {
            for (const controls::Control& control : controls::MainWindow()) {
                Control(json, control);
            }
        });
        for (auto [name, rect] : {std::pair{"scaleRegion", &layout::ScaleRegion},
                                  std::pair{"recordsRegion", &layout::RecordsRegion}}) {
            json.Key(name);
            Rect(json, *rect);
        }
        json.Field("resultsColumn", layout::ResultsColumnWidth);
        json.Field("narrowestShare", static_cast<float>(fitting::NarrowestShare));
        json.Field("tiltTickMs", static_cast<int>(TiltTickInterval.count()));
        json.Key("coinNumbers");
        CoinNumberInks(json);
        json.Key("themes");
        ThemeColourSets(json);
        json.Key("paintMarks");
        MarksOfPaints(json);
        json.Key("captions");
        json_texts::Captions(json);
        json.Key("menus");
        json_texts::MenuBar(json);
        json.Key("keys");
        Keys(json);
    });
    return json.Text();
}

}  // namespace quindle
