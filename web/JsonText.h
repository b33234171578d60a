// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

namespace quindle {

// A JSON text written field by field. What the page draws crosses into JavaScript as one such
// text, which JSON.parse reads at once; a JavaScript object built a property at a time would
// cost several calls across the language boundary for every property.
class JsonText {
  public:
    template <typename Fill>
    void Object(Fill fill) {
        Open('{');
        fill();
        Close('}');
    }

    template <typename Fill>
    void Array(Fill fill) {
        Open('[');
        fill();
        Close(']');
    }

    void Key(std::string_view name);
    void Value(int number);
    // A place in twips, written out in full: the page reads back the very number the board
    // holds.
    void Value(float twips);
    void Value(bool truth);
    void Value(std::string_view text);
    // Without it a string literal would be written as true.
    void Value(const char* text) { Value(std::string_view(text)); }

    // A key and its value; one overload for each kind of value keeps the module small.
    void Field(std::string_view name, int number);
    void Field(std::string_view name, float twips);
    void Field(std::string_view name, bool truth);
    void Field(std::string_view name, std::string_view text);
    void Field(std::string_view name, const char* text) { Field(name, std::string_view(text)); }

    const std::string& Text() const { return text_; }

  private:
    void Open(char bracket);
    void Close(char bracket);
    void Separate();
    void Quote(std::string_view text);

    std::string text_;
    bool afterValue_ = false;
};

}  // namespace quindle
