// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#include "board/language/PluralRule.h"

#include <limits>
#include <optional>

namespace quindle::language {

namespace {

enum class Token {
    End,
    Wrong,
    Number,
    N,
    Not,
    Question,
    Colon,
    Open,
    Close,
    Or,
    And,
    Equal,
    NotEqual,
    Less,
    Greater,
    LessOrEqual,
    GreaterOrEqual,
    Plus,
    Minus,
    Times,
    Divide,
    Remainder,
};

// How tightly each operator binds, as in C; 0 for what is no operator between two values.
int Level(Token token) {
    switch (token) {
        case Token::Or:
            return 1;
        case Token::And:
            return 2;
        case Token::Equal:
        case Token::NotEqual:
            return 3;
        case Token::Less:
        case Token::Greater:
        case Token::LessOrEqual:
        case Token::GreaterOrEqual:
            return 4;
        case Token::Plus:
        case Token::Minus:
            return 5;
        case Token::Times:
        case Token::Divide:
        case Token::Remainder:
            return 6;
        default:
            return 0;
    }
}

// How deep the reader may call itself: a bracket takes it two calls deeper, a "!", a branch of
// "? :" and each operator that binds tighter than the one before it one call. A damaged catalogue
// of thousands of brackets would otherwise run the stack out, and the page runs in WebAssembly on
// a stack that nothing grows; such a rule is refused as one that does not read. The deepest rule
// of the 4,080 catalogues installed on a Debian desktop takes the reader 17 calls deep; at 200
// calls it takes at most 17 KB of stack built optimised and 61 KB under AddressSanitizer
// (measured), against the module's 5 MB.
constexpr int DeepestNesting = 200;

// Reads the rule as GNU gettext's own parser does, by C's precedence from the conditional down
// to a number, n or a bracket, and works out its value for one count as it reads. Only the
// branches the count takes are worked out, as GNU works them out, so that "n == 0 ? 0 : 10 / n"
// divides by zero for no count; where the count's own path divides by zero, the count has no
// value (GNU's reader stops the program there, with SIGFPE on x86).
class RuleReader {
  public:
    RuleReader(std::string_view rule, std::uint64_t n, bool working)
        : rule_(rule), n_(n), live_(working) {}

    std::optional<std::uint64_t> Whole() {
        Advance();
        const std::uint64_t value = Conditional();
        if (broken_ || next_ != Token::End) {
            return std::nullopt;
        }
        return value;
    }

  private:
    // Counts one level of nesting for as long as it lives.
    class Nested {
      public:
        explicit Nested(RuleReader& reader) : reader_(reader) {
            ++reader_.depth_;
            reader_.broken_ = reader_.broken_ || reader_.depth_ > DeepestNesting;
        }
        ~Nested() { --reader_.depth_; }
        Nested(const Nested&) = delete;
        Nested& operator=(const Nested&) = delete;

      private:
        RuleReader& reader_;
    };

    std::uint64_t Conditional() {
        const Nested nested(*this);
        if (broken_) {
            return 0;
        }
        const std::uint64_t test = Binary(1);
        if (!Takes(Token::Question)) {
            return test;
        }
        const std::uint64_t yes = Branch(test != 0);
        broken_ = broken_ || !Takes(Token::Colon);
        const std::uint64_t no = Branch(test == 0);
        return test != 0 ? yes : no;
    }

    std::uint64_t Branch(bool taken) {
        const bool live = live_;
        live_ = live && taken;
        const std::uint64_t value = Conditional();
        live_ = live;
        return value;
    }

    // The operators from a level up, each level's left to right.
    std::uint64_t Binary(int lowest) {
        const Nested nested(*this);
        std::uint64_t value = broken_ ? 0 : Unary();
        for (int level = Level(next_); level >= lowest && !broken_; level = Level(next_)) {
            const Token op = next_;
            Advance();
            const bool live = live_;
            live_ = live && (op == Token::Or ? value == 0 : op == Token::And ? value != 0 : true);
            const std::uint64_t right = Binary(level + 1);
            live_ = live;
            value = Apply(op, value, right);
        }
        return value;
    }

    std::uint64_t Apply(Token op, std::uint64_t left, std::uint64_t right) {
        if ((op == Token::Divide || op == Token::Remainder) && right == 0) {
            broken_ = broken_ || live_;
            return 0;
        }
        switch (op) {
            case Token::Or:
                return left != 0 || right != 0 ? 1 : 0;
            case Token::And:
                return left != 0 && right != 0 ? 1 : 0;
            case Token::Equal:
                return left == right ? 1 : 0;
            case Token::NotEqual:
                return left != right ? 1 : 0;
            case Token::Less:
                return left < right ? 1 : 0;
            case Token::Greater:
                return left > right ? 1 : 0;
            case Token::LessOrEqual:
                return left <= right ? 1 : 0;
            case Token::GreaterOrEqual:
                return left >= right ? 1 : 0;
            case Token::Plus:
                return left + right;
            case Token::Minus:
                return left - right;
            case Token::Times:
                return left * right;
            case Token::Divide:
                return left / right;
            default:
                return left % right;
        }
    }

    std::uint64_t Unary() {
        if (Takes(Token::Not)) {
            const Nested nested(*this);
            return broken_ ? 0 : Unary() == 0 ? 1 : 0;
        }
        if (Takes(Token::Open)) {
            const std::uint64_t value = Conditional();
            broken_ = broken_ || !Takes(Token::Close);
            return value;
        }
        if (Takes(Token::N)) {
            return n_;
        }
        const std::uint64_t value = number_;
        broken_ = broken_ || !Takes(Token::Number);
        return value;
    }

    bool Takes(Token token) {
        if (next_ != token) {
            return false;
        }
        Advance();
        return true;
    }

    void Advance() { next_ = Scan(); }

    // GNU's lexer: it skips spaces and tabs alone, and a number's digits wrap as its unsigned
    // long does.
    Token Scan() {
        while (at_ < rule_.size() && (rule_[at_] == ' ' || rule_[at_] == '\t')) {
            ++at_;
        }
        if (at_ == rule_.size()) {
            return Token::End;
        }
        const char first = rule_[at_++];
        if (first >= '0' && first <= '9') {
            number_ = static_cast<std::uint64_t>(first - '0');
            while (at_ < rule_.size() && rule_[at_] >= '0' && rule_[at_] <= '9') {
                number_ = number_ * 10 + static_cast<std::uint64_t>(rule_[at_++] - '0');
            }
            return Token::Number;
        }
        switch (first) {
            case 'n':
                return Token::N;
            case '?':
                return Token::Question;
            case ':':
                return Token::Colon;
            case '(':
                return Token::Open;
            case ')':
                return Token::Close;
            case '+':
                return Token::Plus;
            case '-':
                return Token::Minus;
            case '*':
                return Token::Times;
            case '/':
                return Token::Divide;
            case '%':
                return Token::Remainder;
            case '=':
                return Then('=') ? Token::Equal : Token::Wrong;
            case '&':
                return Then('&') ? Token::And : Token::Wrong;
            case '|':
                return Then('|') ? Token::Or : Token::Wrong;
            case '!':
                return Then('=') ? Token::NotEqual : Token::Not;
            case '<':
                return Then('=') ? Token::LessOrEqual : Token::Less;
            case '>':
                return Then('=') ? Token::GreaterOrEqual : Token::Greater;
            default:
                return Token::Wrong;
        }
    }

    bool Then(char second) {
        if (at_ < rule_.size() && rule_[at_] == second) {
            ++at_;
            return true;
        }
        return false;
    }

    std::string_view rule_;
    std::uint64_t n_;
    // Whether the value being read is one the count's path works out.
    bool live_;
    std::size_t at_ = 0;
    Token next_ = Token::End;
    std::uint64_t number_ = 0;
    int depth_ = 0;
    // Once set it stays set, so a fault anywhere reaches Whole although the reading goes on.
    bool broken_ = false;
};

// The number after "nplurals=", as C's strtoul reads it after GNU has skipped any white space:
// nothing unless a digit comes first, and the largest number where it is larger still.
std::optional<std::uint64_t> FormsIn(std::string_view text) {
    std::size_t at = 0;
    while (at < text.size() && std::string_view(" \t\n\v\f\r").find(text[at]) != text.npos) {
        ++at;
    }
    if (at == text.size() || text[at] < '0' || text[at] > '9') {
        return std::nullopt;
    }
    constexpr std::uint64_t Largest = std::numeric_limits<std::uint64_t>::max();
    std::uint64_t forms = 0;
    for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at) {
        const auto digit = static_cast<std::uint64_t>(text[at] - '0');
        forms = forms > (Largest - digit) / 10 ? Largest : forms * 10 + digit;
    }
    return forms;
}

}  // namespace

PluralRule PluralRule::InHeader(std::string_view header) {
    // GNU reads the header as C's string, up to its first \0, and finds each field's first
    // occurrence anywhere in it: "plural=" inside a misspelt "nplural=" counts as the rule.
    header = header.substr(0, header.find('\0'));
    const std::size_t rule = header.find("plural=");
    const std::size_t forms = header.find("nplurals=");
    if (rule == header.npos || forms == header.npos) {
        return {};
    }
    const std::optional<std::uint64_t> count = FormsIn(header.substr(forms + 9));
    // The rule ends where GNU's lexer ends it: at ";", at the end of its line or of the header.
    std::string_view text = header.substr(rule + 7);
    text = text.substr(0, text.find_first_of(";\n"));
    if (!count || !RuleReader(text, 0, false).Whole()) {
        return {};
    }
    return PluralRule(std::string(text), *count);
}

std::uint64_t PluralRule::Form(std::uint64_t n) const {
    // A count whose path divides by zero takes GNU's default form, as a rule that does not read
    // does: where GNU would stop the program, the game goes on.
    const std::uint64_t form = RuleReader(rule_, n, true).Whole().value_or(n != 1 ? 1 : 0);
    return form < forms_ ? form : 0;
}

}  // namespace quindle::language
