// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#include "web/JsonText.h"

#include <cmath>

namespace quindle {

void JsonText::Separate() {
    if (afterValue_) {
        text_ += ',';
    }
    afterValue_ = false;
}

void JsonText::Open(char bracket) {
    Separate();
    text_ += bracket;
}

void JsonText::Close(char bracket) {
    text_ += bracket;
    afterValue_ = true;
}

void JsonText::Key(std::string_view name) {
    Separate();
    Quote(name);
    text_ += ':';
}

void JsonText::Value(int number) {
    Separate();
    text_ += std::to_string(number);
    afterValue_ = true;
}

// A float's binary fraction ends within 24 bits, and for a place in twips every step below is
// exact in a double, so the decimal digits end too and are the float's own value.
void JsonText::Value(float twips) {
    Separate();
    double value = twips;
    if (value < 0) {
        text_ += '-';
        value = -value;
    }
    const double whole = std::floor(value);
    text_ += std::to_string(static_cast<long long>(whole));
    double fraction = value - whole;
    if (fraction > 0) {
        text_ += '.';
    }
    while (fraction > 0) {
        fraction *= 10;
        const double digit = std::floor(fraction);
        text_ += static_cast<char>('0' + static_cast<int>(digit));
        fraction -= digit;
    }
    afterValue_ = true;
}

void JsonText::Value(bool truth) {
    Separate();
    text_ += truth ? "true" : "false";
    afterValue_ = true;
}

void JsonText::Value(std::string_view text) {
    Separate();
    Quote(text);
    afterValue_ = true;
}

void JsonText::Field(std::string_view name, int number) {
    Key(name);
    Value(number);
}

void JsonText::Field(std::string_view name, float twips) {
    Key(name);
    Value(twips);
}

void JsonText::Field(std::string_view name, bool truth) {
    Key(name);
    Value(truth);
}

void JsonText::Field(std::string_view name, std::string_view text) {
    Key(name);
    Value(text);
}

// Quotes, backslashes and control characters are escaped; everything else, UTF-8 included,
// stands as it is.
void JsonText::Quote(std::string_view text) {
    const char* const digits = "0123456789abcdef";
    text_ += '"';
    for (char c : text) {
        const auto code = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            text_ += '\\';
            text_ += c;
        } else if (code < 0x20) {
            text_ += "\\u00";
            text_ += digits[code >> 4];
            text_ += digits[code & 0xF];
        } else {
            text_ += c;
        }
    }
    text_ += '"';
}

}  // namespace quindle
