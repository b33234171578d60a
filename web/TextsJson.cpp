// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#include "web/TextsJson.h"

#include <string>
#include <variant>

#include "board/view/Captions.h"
#include "board/view/Controls.h"
#include "board/view/Menus.h"
#include "board/view/PageWords.h"
#include "web/JsonParts.h"

namespace quindle::json_texts {

// Writes one whole object, so the caller must already have written the key it belongs to.
// LayoutJson and TextsJson both call it after the key "captions", so a field added or renamed here
// changes both texts.
void Captions(JsonText& json) {
    json.Object([&] {
        json.Field("playAgainTitle", captions::PlayAgainTitle());
        json.Field("yes", captions::Yes());
        json.Field("no", captions::No());
        json.Field("whatIsTitle", captions::WhatIsTitle());
        json.Field("howTitle", captions::HowTitle());
        json.Field("weighingsTitle", captions::WeighingsTitle());
        json.Field("showAGoodWeighing", captions::ShowAGoodWeighing());
        json.Field("showTheWholePlan", captions::ShowTheWholePlan());
        json.Field("wholePlanTitle", captions::WholePlanTitle());
        json.Field("aboutTitle", captions::AboutTitle());
        json.Field("ok", captions::Ok());
        json.Field("language", captions::Language());
        // Key leaves the writer expecting a value: the array's opening bracket then gets no comma
        // before it, and the next field after the array does.
        json.Key("aboutLines");
        json_parts::Texts(json, captions::AboutLines());
    });
}

// Goes into TextsJson under "page"; unlike the captions and the menus, LayoutJson does not write
// it.
void PageWords(JsonText& json) {
    json.Object([&] {
        json.Field("description", page_words::Description());
        json.Field("close", page_words::Close());
        json.Field("ended", page_words::Ended());
        json.Field("startAgain", page_words::StartAgain());
    });
}

namespace {

// Records leaves the switch by break and shares the last return, so every path returns a name. A
// new window without a case of its own would also be written as "records".
const char* WindowName(menus::Window window) {
    switch (window) {
        case menus::Window::WhatIs:
            return "whatIs";
        case menus::Window::How:
            return "how";
        case menus::Window::About:
            return "about";
        case menus::Window::Weighings:
            return "weighings";
        case menus::Window::Records:
            break;
    }
    return "records";
}

// Anything other than Marks comes out as "proofMode", so a third setting needs a branch of its own
// here.
const char* SettingName(menus::Setting setting) {
    return setting == menus::Setting::Marks ? "marks" : "proofMode";
}

// An item's command as the page carries it out, by its kind: a procedure through the module's
// one export for menu items, which needs only the item's place, the rest by the window or the
// setting named.
void CommandFields(JsonText& json, menus::Procedure) {
    // The parameter is unnamed because its type alone picks this overload; nothing in the output
    // tells one procedure from another.
    json.Field("kind", "procedure");
}

void CommandFields(JsonText& json, menus::Window window) {
    json.Field("kind", "window");
    json.Field("window", WindowName(window));
}

void CommandFields(JsonText& json, menus::Setting setting) {
    json.Field("kind", "setting");
    json.Field("setting", SettingName(setting));
}

void CommandFields(JsonText& json, menus::EndProgram) {
    json.Field("kind", "endProgram");
}

}  // namespace

// Each menu and item by name and caption; a hidden item has no caption, and the function key
// that runs it with Ctrl ("F5"), if any; and what choosing the item does.
void MenuBar(JsonText& json) {
    json.Array([&] {
        // Menus and items are written in the table's order, hidden ones included. A procedure is
        // known by its item's place alone, so skipping an entry here would shift the places of
        // those after it.
        for (const menus::Menu& menu : menus::MenuBar()) {
            json.Object([&] {
                json.Field("name", menu.Name);
                json.Field("caption", menu.Caption);
                json.Key("items");
                json.Array([&] {
                    for (const menus::Item& item : menu.Items) {
                        json.Object([&] {
                            json.Field("name", item.Name);
                            // Field takes the text as a string_view, which must not be built from
                            // a null pointer, so a missing caption is written as "".
                            json.Field("caption", item.Caption == nullptr ? "" : item.Caption);
                            // Zero means no key and gives "", so the field is present for every
                            // item.
                            json.Field("ctrlKey", item.CtrlFunctionKey == 0
                                                      ? std::string()
                                                      : "F" + std::to_string(item.CtrlFunctionKey));
                            json.Field("separatorAbove", item.SeparatorAbove);
                            json.Field("checkable", menus::Checkable(item));
                            json.Field("description",
                                       item.Description == nullptr ? "" : item.Description);
                            json.Key("command");
                            json.Object([&] {
                                // The generic lambda is compiled for each alternative the variant
                                // can hold, and overload resolution picks the matching
                                // CommandFields. These write bare fields, so they rely on the
                                // object opened just above.
                                std::visit([&json](auto does) { CommandFields(json, does); },
                                           item.Does);
                            });
                        });
                    }
                });
            });
        }
    });
}

}  // namespace quindle::json_texts

namespace quindle {

// The controls carry no id here, only caption and name. They come from the same table in the same
// order as LayoutJson's "controls", so an entry's position is what ties the two together.
std::string TextsJson() {
    JsonText json;
    json.Object([&] {
        json.Key("controls");
        json.Array([&] {
            for (const controls::Control& control : controls::MainWindow()) {
                json.Object([&] {
                    json.Field("caption", control.Caption);
                    json.Field("name", control.Spoken);
                });
            }
        });
        json.Key("captions");
        json_texts::Captions(json);
        json.Key("menus");
        json_texts::MenuBar(json);
        json.Key("page");
        json_texts::PageWords(json);
    });
    // Text returns a reference into the local writer; returning by value copies the string out
    // before the writer is destroyed.
    return json.Text();
}

}  // namespace quindle
