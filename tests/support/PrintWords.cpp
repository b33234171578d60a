// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
// Prints, as JSON, what the game shows and says in the language the environment asks for, after
// the controls named on the command line have been clicked in a game just dealt: each control's
// name, description and Alt letter, the menus, the windows' captions, what a record says of each
// outcome, each guess's verdict, and the account and plan of What The Weighings Show. The tours
// and the AT-SPI check find the game's controls and words by it, so that only the board's own
// tests know its English.
//     quindle_print_words CATALOGUES [CONTROL...]
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <string_view>

#include "board/CoinBoard.h"
#include "board/analysis/Marks.h"
#include "board/analysis/WeighingAnalysis.h"
#include "board/analysis/WholePlan.h"
#include "board/language/Translated.h"
#include "board/view/Captions.h"
#include "board/view/Controls.h"
#include "board/view/Menus.h"
#include "board/view/RecordsWords.h"
#include "board/view/SpokenWords.h"
#include "tests/support/DealSource.h"
#include "tests/support/FakeHost.h"
#include "web/JsonText.h"

namespace quindle {

namespace {

using testing::DealSource;
using testing::FakeHost;

// The first catalogue of the languages wanted that reads as one, as the window chooses it; its
// name, or "" for English.
std::string SpeakWanted(const std::string& catalogues) {
    const auto variable = [](const char* name) {
        const char* value = std::getenv(name);
        return std::string(value == nullptr ? "" : value);
    };
    for (const std::string& name : language::LanguagesWanted(
             variable("LANGUAGE"), variable("LC_ALL"), variable("LC_MESSAGES"), variable("LANG"))) {
        std::ifstream file(catalogues + "/" + name + "/LC_MESSAGES/quindle.mo", std::ios::binary);
        if (file && language::Speak({std::istreambuf_iterator<char>(file), {}})) {
            return name;
        }
    }
    return "";
}

// A caption as a screen reader names its control, without the mark of its letter.
std::string Unmarked(std::string_view caption) {
    std::string name;
    for (std::size_t i = 0; i < caption.size(); ++i) {
        // "&&" is a "&" shown; a lone "&" marks the letter after it.
        if (caption[i] == '&') {
            ++i;
        }
        if (i < caption.size()) {
            name += caption[i];
        }
    }
    return name;
}

// The letter "&" marks, which Alt presses; "" for none.
std::string Letter(std::string_view caption) {
    const auto mark = caption.find('&');
    return mark == std::string_view::npos || mark + 1 == caption.size()
               ? ""
               : std::string(caption.substr(mark + 1, 1));
}

void Caption(JsonText& json, std::string_view key, std::string_view caption) {
    json.Key(key);
    json.Object([&] {
        json.Field("name", Unmarked(caption));
        json.Field("key", Letter(caption));
    });
}

// Left, Off and Right, and the directions, show what the view writes on them.
std::string Shown(const CoinBoard& board, const controls::Control& control) {
    const BoardView& view = board.View();
    const std::string_view name = control.Name;
    if (name == controls::named::Left) {
        return view.LeftButton.Caption;
    }
    if (name == controls::named::Off) {
        return view.OffButton.Caption;
    }
    if (name == controls::named::Right) {
        return view.RightButton.Caption;
    }
    if (name == controls::named::Directions) {
        return view.Directions;
    }
    return control.Caption;
}

// Each control by its object name, as a screen reader hears it.
void Controls(JsonText& json, const CoinBoard& board) {
    json.Object([&] {
        int panel = 0;
        for (const controls::Control& control : controls::MainWindow()) {
            const std::string shown = Shown(board, control);
            json.Key(control.Name);
            json.Object([&] {
                json.Field("name", control.Spoken.empty() ? Unmarked(shown) : control.Spoken);
                json.Field("key", Letter(shown));
                if (control.Is == controls::Kind::Coin) {
                    json.Field("description", spoken::CoinDescription(board, control.OnClick.Coin));
                } else if (control.Is == controls::Kind::ResultsPanel) {
                    json.Field("description",
                               spoken::PanelDescription(board.View().Results(panel++)));
                }
            });
        }
    });
}

void Menus(JsonText& json) {
    json.Object([&] {
        for (const menus::Menu& menu : menus::MenuBar()) {
            json.Key(menu.Name);
            json.Object([&] {
                json.Field("key", Letter(menu.Caption));
                json.Key("items");
                json.Object([&] {
                    for (const menus::Item& item : menu.Items) {
                        json.Key(item.Name);
                        json.Object([&] {
                            json.Field("key", item.Caption == nullptr ? "" : Letter(item.Caption));
                            json.Field("ctrlKey", item.CtrlFunctionKey == 0
                                                      ? std::string()
                                                      : "F" + std::to_string(item.CtrlFunctionKey));
                        });
                    }
                });
            });
        }
    });
}

// The windows' titles and the buttons of What The Weighings Show.
void Captions(JsonText& json) {
    json.Object([&] {
        Caption(json, "whatIsTitle", captions::WhatIsTitle());
        Caption(json, "howTitle", captions::HowTitle());
        Caption(json, "aboutTitle", captions::AboutTitle());
        Caption(json, "weighingsTitle", captions::WeighingsTitle());
        Caption(json, "showAGoodWeighing", captions::ShowAGoodWeighing());
        Caption(json, "showTheWholePlan", captions::ShowTheWholePlan());
        Caption(json, "wholePlanTitle", captions::WholePlanTitle());
        Caption(json, "playAgainTitle", captions::PlayAgainTitle());
        Caption(json, "recordsTitle", records_words::Title());
    });
}

// A board started up as the window starts it, with that odd coin.
struct Started {
    Started(CoinIndex odd, bool heavy) : deal(odd, heavy) { board.NewGame(); }
    // Ticks the tilt to its end, as the window's timer does.
    void Settle() {
        while (host.TimerOn) {
            board.TiltStep();
        }
    }
    FakeHost host;
    DealSource deal;
    CoinBoard board{host, deal};
};

// The last line of the first record, for a deal that tips the first weighing that way.
std::string Outcome(CoinIndex odd, bool heavy) {
    Started game(odd, heavy);
    game.board.StandardFirstWeighing();
    game.board.Weigh();
    game.Settle();
    const std::string record = spoken::PanelDescription(game.board.View().Results(0));
    return record.substr(record.rfind('\n') + 1);
}

// The title of the message a guess of coin guessed shows, three weighings into a game whose odd
// coin is odd.
std::string Verdict(CoinIndex guessed, CoinIndex odd) {
    Started game(odd, true);
    for (int weighing = 0; weighing < WeighingsPerGame; ++weighing) {
        game.board.StandardFirstWeighing();
        game.board.Weigh();
        game.Settle();
        game.board.ResetScale();
    }
    game.board.CoinClick(guessed);
    return game.host.Messages.empty() ? "" : game.host.Messages.back().Title;
}

void Verdicts(JsonText& json) {
    json.Object([&] {
        for (CoinIndex coin = FirstCoin; coin <= LastCoin; ++coin) {
            json.Key("picCoin(" + std::to_string(coin) + ")");
            json.Object([&] {
                json.Field("found", Verdict(coin, coin));
                json.Field("missed", Verdict(coin, coin % LastCoin + 1));
            });
        }
    });
}

void Picture(JsonText& json, const analysis::Picture& picture) {
    json.Object([&] {
        json.Field("name", picture.Caption);
        json.Key("headers");
        json.Array([&] {
            for (const std::string& header : analysis::Headers(picture)) {
                json.Value(header);
            }
        });
        json.Key("rows");
        json.Array([&] {
            for (const std::vector<analysis::Cell>& row : analysis::Rows(picture)) {
                json.Array([&] {
                    for (const analysis::Cell& cell : row) {
                        json.Value(cell.Spoken);
                    }
                });
            }
        });
    });
}

// What The Weighings Show opened now: its text, a line at a time, and the pictures beside it.
void Weighings(JsonText& json, const CoinBoard& board) {
    const std::vector<analysis::Section> sections = analysis::WhatTheWeighingsShow(board);
    json.Object([&] {
        json.Key("lines");
        json.Array([&] {
            for (const std::string& line : analysis::Lines(sections)) {
                json.Value(line);
            }
        });
        json.Key("pictures");
        json.Array([&] {
            for (const analysis::Section& section : sections) {
                if (section.Beside) {
                    Picture(json, *section.Beside);
                }
            }
        });
    });
}

// Each row of the plan, each above the rows below it, as a tree is read from the top.
void PlanRows(JsonText& json, const analysis::PlanRow& row) {
    json.Object([&] {
        json.Field("name", row.Words);
        json.Field("opens", !row.Below.empty());
    });
    for (const analysis::PlanRow& below : row.Below) {
        PlanRows(json, below);
    }
}

void Plan(JsonText& json, const CoinBoard& board) {
    const analysis::WholePlan plan = analysis::PlanOf(board.Game());
    json.Object([&] {
        json.Field("name", analysis::PlanHeading(plan));
        json.Key("rows");
        json.Array([&] { PlanRows(json, analysis::PlanRows(plan)); });
    });
}

// Clicks the control of that object name as a front end does; false if there is none.
bool Click(Started& game, std::string_view name) {
    for (const controls::Control& control : controls::MainWindow()) {
        if (control.Name == name) {
            controls::Send(game.board, control.OnClick);
            game.Settle();
            return true;
        }
    }
    return false;
}

std::string Printed(const std::string& language, const CoinBoard& board) {
    JsonText json;
    json.Object([&] {
        json.Field("language", language);
        json.Key("controls");
        Controls(json, board);
        json.Key("menus");
        Menus(json);
        json.Key("captions");
        Captions(json);
        json.Key("outcomes");
        json.Object([&] {
            json.Field("leftHeavier", Outcome(1, true));
            json.Field("rightHeavier", Outcome(1, false));
            json.Field("balance", Outcome(LastCoin, true));
        });
        json.Key("verdicts");
        Verdicts(json);
        json.Key("weighings");
        Weighings(json, board);
        json.Key("plan");
        Plan(json, board);
    });
    return json.Text();
}

}  // namespace

}  // namespace quindle

int main(int argc, char** argv) {
    using namespace quindle;
    if (argc < 2) {
        std::cerr << "usage: quindle_print_words CATALOGUES [CONTROL...]\n";
        return 2;
    }
    const std::string language = SpeakWanted(argv[1]);
    // The tours ask only after clicks that weigh nothing, whose words are the same for every
    // deal.
    Started game(1, true);
    for (int i = 2; i < argc; ++i) {
        if (!Click(game, argv[i])) {
            std::cerr << "quindle_print_words: no control is named " << argv[i] << "\n";
            return 2;
        }
    }
    return std::puts(Printed(language, game.board).c_str()) < 0 ? 1 : 0;
}
