// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
// The JSON texts the page reads as the game goes: what it draws (the view), the help pages and
// the account of the weighings. Places are in twips; the page converts them to pixels in one
// place. The field names here are the page's and the browser tests' vocabulary.
#include "web/ViewJson.h"

#include <utility>

#include "board/analysis/WeighingAnalysis.h"
#include "board/view/HelpPages.h"
#include "board/view/SpokenWords.h"
#include "web/JsonParts.h"
#include "web/JsonText.h"
#include "web/WebGame.h"

namespace quindle {

namespace {

using json_parts::FillFields;
using json_parts::Texts;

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

// The coins of a set, by number.
void CoinList(JsonText& json, CoinSet coins) {
    json.Array([&] {
        for (CoinIndex i = FirstCoin; i <= LastCoin; ++i) {
            if (Holds(coins, i)) {
                json.Value(i);
            }
        }
    });
}

void Picture(JsonText& json, const analysis::Picture& picture) {
    json.Object([&] {
        json.Field("caption", picture.Caption);
        json.Key("light");
        CoinList(json, picture.Open.Light);
        json.Key("heavy");
        CoinList(json, picture.Open.Heavy);
        json.Key("left");
        CoinList(json, picture.Suggested.Left);
        json.Key("right");
        CoinList(json, picture.Suggested.Right);
    });
}

void Section(JsonText& json, const analysis::Section& section) {
    json.Object([&] {
        json.Key("paragraphs");
        Texts(json, section.Paragraphs);
        if (section.Beside) {
            json.Key("picture");
            Picture(json, *section.Beside);
        }
    });
}

void PictureWords(JsonText& json) {
    namespace words = analysis::picture;
    json.Object([&] {
        json.Field("coin", words::CoinHeader());
        json.Field("light", words::LightHeader());
        json.Field("heavy", words::HeavyHeader());
        json.Field("suggested", words::SuggestedHeader());
        json.Field("yes", words::Yes());
        json.Field("no", words::No());
        json.Field("onLeft", words::OnLeft());
        json.Field("onRight", words::OnRight());
    });
}

}  // namespace

// What the page draws, in twips, with each coin's side and level for screen readers.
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

std::string HelpPagesJson() {
    JsonText json;
    json.Object([&] {
        json.Key("whatIs");
        Texts(json, texts::WhatIsLines());
        json.Key("how");
        Texts(json, texts::HowLines());
    });
    return json.Text();
}

std::string WeighingsJson(bool hintAsked) {
    JsonText json;
    json.Object([&] {
        json.Key("words");
        PictureWords(json);
        json.Key("sections");
        json.Array([&] {
            for (const analysis::Section& section :
                 analysis::WhatTheWeighingsShow(Board(), hintAsked)) {
                Section(json, section);
            }
        });
    });
    return json.Text();
}

}  // namespace quindle
