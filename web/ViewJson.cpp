// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
// The JSON texts the page reads as the game goes: what it draws (the view), the help pages and
// the account of the weighings. Places are in twips; the page converts them to pixels in one
// place. The field names here are the page's and the browser tests' vocabulary.
#include "web/ViewJson.h"

#include <array>
#include <utility>

#include "board/analysis/AtAGlance.h"
#include "board/analysis/Marks.h"
#include "board/analysis/WeighingAnalysis.h"
#include "board/analysis/WholePlan.h"
#include "board/view/Captions.h"
#include "board/view/Fitting.h"
#include "board/view/HelpPages.h"
#include "board/view/RecordsWords.h"
#include "board/view/SpokenWords.h"
#include "web/JsonParts.h"
#include "web/JsonText.h"
#include "web/WebGame.h"

namespace quindle {

namespace {

using json_parts::FillFields;
using json_parts::Texts;

// Writes a bare value, so the caller must first write the key it belongs to, as Panel does with
// "background" and Coin with "fill".
void Fill(JsonText& json, Colour colour) {
    json.Object([&] { FillFields(json, colour); });
}

void Button(JsonText& json, const ButtonView& button) {
    json.Object([&] {
        json.Field("caption", button.Caption);
        json.Field("bold", button.Bold);
    });
}

// A panel goes out as an array of lines, each an array of pieces that carry their own column, so
// the page can place a piece without measuring the ones before it.
void Panel(JsonText& json, const ResultsPanel& panel) {
    json.Object([&] {
        json.Key("background");
        Fill(json, panel.Background);
        json.Key("lines");
        json.Array([&] {
            const std::vector<PrintedLine>& lines = panel.Lines();
            for (std::size_t row = 0; row < lines.size(); ++row) {
                // A line with no pieces still writes its empty array, which keeps the later lines
                // at their own row: pieces of 2, 0 and 1 give three arrays, the middle one empty.
                json.Array([&] {
                    for (std::size_t at = 0; at < lines[row].size(); ++at) {
                        json.Object([&] {
                            json.Field("column", lines[row][at].Column);
                            json.Field("text", lines[row][at].Text);
                            // Room is asked by the piece's place in its line, not by its Column,
                            // which is why both loops count instead of walking the pieces.
                            json.Field("room", panel.Room(row, at));
                        });
                    }
                });
            }
        });
        // The pitch depends on how many lines the panel holds, so it is worked out anew with every
        // view.
        json.Field("linePitch", fitting::RecordLinePitch(panel.Lines().size()));
        json.Field("description", spoken::PanelDescription(panel));
    });
}

// Joins two sources: place and fill come from the board's view, side and level from the game
// itself. The coin's number is not written, so only its place in the "coins" array tells the page
// which coin it is.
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

void Picture(JsonText& json, const analysis::Picture& picture) {
    json.Object([&] {
        json.Field("caption", picture.Caption);
        json.Key("headers");
        Texts(json, analysis::Headers(picture));
        json.Key("rows");
        json.Array([&] {
            for (const std::vector<analysis::Cell>& row : analysis::Rows(picture)) {
                json.Array([&] {
                    for (const analysis::Cell& cell : row) {
                        json.Object([&] {
                            // Only the mark's name goes into the cell. How it is drawn stands once
                            // in the "marks" table that WeighingsJson writes ahead of the
                            // pictures.
                            json.Field("mark", analysis::LookOf(cell.Shows).Name);
                            json.Field("spoken", cell.Spoken);
                            json.Field("lettering", cell.Lettering);
                        });
                    }
                });
            }
        });
    });
}

void Section(JsonText& json, const analysis::Section& section) {
    json.Object([&] {
        json.Key("paragraphs");
        Texts(json, section.Paragraphs);
        // A section without a picture has no "picture" key at all, so a reader must test for the
        // key and not for an empty picture.
        if (section.Beside) {
            json.Key("picture");
            Picture(json, *section.Beside);
        }
    });
}

// The enumerator's number is the index, so the names must stay in the order of analysis::Ink:
// number 2 gives "ground". A number of 4 or more is refused by at() instead of being read from
// beyond the array.
const char* InkName(analysis::Ink ink) {
    static constexpr std::array<const char*, 4> names{"none", "text", "ground", "faded"};
    return names.at(static_cast<std::size_t>(ink));
}

// Indexed by number as InkName is: 3 gives "pill", and a sixth figure would need its name added
// here, in the enumeration's order.
const char* FigureName(analysis::Figure figure) {
    static constexpr std::array<const char*, 5> names{"oval", "pointing-up", "pointing-down",
                                                      "pill", "nothing"};
    return names.at(static_cast<std::size_t>(figure));
}

// The board's table of marks, each by its name, for the page to draw them by.
void MarkLooks(JsonText& json) {
    json.Object([&] {
        for (const analysis::MarkLook& look : analysis::MarkLooks) {
            // The name becomes a key of one object, so no two looks may share a name.
            json.Key(look.Name);
            json.Object([&] {
                json.Field("figure", FigureName(look.Drawn));
                json.Field("fill", InkName(look.Fill));
                json.Field("line", InkName(look.Line));
                json.Field("letters", InkName(look.Letters));
                json.Field("dashed", look.Dashed);
                json.Field("struck", look.Struck);
                json.Field("bold", look.Bold);
            });
        }
    });
}

// Follows the order of analysis::PlayersPath, from 0 for "elsewhere" to 2 for "left-here".
const char* PathName(analysis::PlayersPath path) {
    static constexpr std::array<const char*, 3> names{"elsewhere", "followed", "left-here"};
    return names.at(static_cast<std::size_t>(path));
}

// Writes a row and then, by calling itself, the rows under it, so the JSON nests as deep as the
// plan does. A row with nothing below ends the descent and still writes an empty "below" array.
void PlanRow(JsonText& json, const analysis::PlanRow& row) {
    json.Object([&] {
        json.Field("words", row.Words);
        json.Field("path", PathName(row.Path));
        json.Key("below");
        json.Array([&] {
            for (const analysis::PlanRow& below : row.Below) {
                PlanRow(json, below);
            }
        });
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
            // Both ends are included, and the entry at place 0 is FirstCoin, so a coin's place in
            // the array is its index less FirstCoin.
            for (CoinIndex i = FirstCoin; i <= LastCoin; ++i) {
                Coin(json, i);
            }
        });
        json.Field("leftPanTop", view.LeftPanTop);
        json.Field("rightPanTop", view.RightPanTop);
        json.Field("weighShown", view.WeighShown);
        json.Field("resetScaleShown", view.ResetScaleShown);
        json.Field("guessShown", view.GuessShown);
        // The pairs hold pointers, so no button is copied. Each literal decays to a plain
        // character pointer, which gives the three pairs one type, as the braced list requires.
        for (auto [name, button] : {std::pair{"leftButton", &view.LeftButton},
                                    std::pair{"rightButton", &view.RightButton},
                                    std::pair{"offButton", &view.OffButton}}) {
            json.Key(name);
            Button(json, *button);
        }
        json.Field("directions", view.Directions);
        json.Key("panels");
        json.Array([&] {
            // Panels count from 0, and every weighing of the game has its entry, whether or not it
            // has been made.
            for (int p = 0; p < WeighingsPerGame; ++p) {
                Panel(json, view.Results(p));
            }
        });
    });
    return json.Text();
}

namespace {

// One table serves both the window's key and the mark of each game, so the two cannot disagree.
// Its order is the order in which the key is shown.
constexpr std::array<std::pair<GameResult, const char*>, 3> RecordMarks{
    {{GameResult::Proved, "proved"}, {GameResult::Lucky, "lucky"}, {GameResult::Missed, "missed"}}};

// Searches the table from the top. A new GameResult needs a row there, or its games fall through
// to the last return.
const char* MarkOf(GameResult result) {
    for (const auto& [each, mark] : RecordMarks) {
        if (each == result) {
            return mark;
        }
    }
    return "";
}

// The flag chooses only the words, while the figures come from the records passed in, so the
// caller must pair them rightly.
void ModeRecordsJson(JsonText& json, const ModeRecords& mode, bool proof) {
    json.Object([&] {
        json.Field("name", records_words::ModeName(proof));
        json.Key("figures");
        json.Array([&] {
            for (const records_words::Figure& figure : records_words::Figures(mode)) {
                json.Object([&] {
                    json.Field("label", figure.Label);
                    json.Field("value", figure.Value);
                });
            }
        });
        json.Field("caption", records_words::LastGamesCaption(mode, proof));
        json.Key("last");
        json.Array([&] {
            int number = 0;
            for (GameResult result : mode.Last) {
                json.Object([&] {
                    json.Field("mark", MarkOf(result));
                    // Raised before use, so the first game in Last is spoken as number 1 and the
                    // third as 3. It must be raised just once for each game.
                    json.Field("spoken", records_words::SpokenGame(++number, result));
                });
            }
        });
    });
}

}  // namespace

std::string RecordsJson() {
    const Records& records = Board().GameRecords();
    JsonText json;
    json.Object([&] {
        json.Field("title", records_words::Title());
        json.Field("reset", records_words::Reset());
        json.Field("resetTitle", records_words::ResetTitle());
        json.Field("resetQuestion", records_words::ResetQuestion());
        json.Field("resetAnswer", records_words::ResetAnswer());
        json.Field("keepAnswer", records_words::KeepAnswer());
        json.Field("ok", captions::Ok());
        // Here "key" is the field's name: the legend that gives each mark its word.
        json.Key("key");
        json.Array([&] {
            for (const auto& shown : RecordMarks) {
                json.Object([&] {
                    json.Field("mark", shown.second);
                    json.Field("word", records_words::KeyWord(shown.first));
                });
            }
        });
        json.Key("modes");
        json.Array([&] {
            ModeRecordsJson(json, records.Normal, false);
            ModeRecordsJson(json, records.Proof, true);
        });
    });
    return json.Text();
}

namespace {

// Each block of a help page, its lines as printed: the page prints them so where they fit and
// lets each block flow where they do not.
void HelpPage(JsonText& json, const std::vector<std::string>& lines) {
    json.Array([&] {
        for (const texts::HelpBlock& block : texts::BlocksOf(lines)) {
            json.Object([&] {
                json.Field("afterGap", block.AfterGap);
                json.Field("indent", block.Indent);
                json.Field("marker", block.Marker);
                json.Key("lines");
                Texts(json, block.Lines);
            });
        }
    });
}

}  // namespace

std::string HelpPagesJson() {
    JsonText json;
    json.Object([&] {
        json.Key("whatIs");
        HelpPage(json, texts::WhatIsLines());
        json.Key("how");
        HelpPage(json, texts::HowLines());
    });
    return json.Text();
}

std::string WeighingsJson(bool hintAsked) {
    JsonText json;
    json.Object([&] {
        json.Key("marks");
        MarkLooks(json);
        // Kept in a local because it is used twice: the glance is drawn from the very sections
        // written above it, so both show the same account and the same hint.
        const std::vector<analysis::Section> sections =
            analysis::WhatTheWeighingsShow(Board(), hintAsked);
        json.Key("sections");
        json.Array([&] {
            for (const analysis::Section& section : sections) {
                Section(json, section);
            }
        });
        json.Key("glance");
        json.Array([&] {
            for (const analysis::Picture& picture : analysis::AtAGlance(sections)) {
                Picture(json, picture);
            }
        });
    });
    return json.Text();
}

// Heading and rows are both taken from one plan, worked out once from the game as it stands.
std::string WholePlanJson() {
    const analysis::WholePlan plan = analysis::PlanOf(Board().Game());
    JsonText json;
    json.Object([&] {
        json.Field("heading", analysis::PlanHeading(plan));
        // Holds a single row, not an array: the root of the tree, with all other rows nested in
        // its "below".
        json.Key("first");
        PlanRow(json, analysis::PlanRows(plan));
    });
    return json.Text();
}

}  // namespace quindle
