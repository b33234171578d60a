// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#include "board/language/PluralRule.h"

#include <cctype>
#include <optional>

namespace quindle::language {

namespace {

// Reads the rule by C's precedence, from the conditional down to a number, n or a bracket, and
// works out its value for one count as it reads. Every branch is read, so a rule that breaks
// anywhere is refused whole.
class RuleReader {
  public:
    // The rule is viewed, not copied, so its text must outlive the reader. A reader serves one
    // reading: the position and the broken mark are never reset.
    RuleReader(std::string_view rule, unsigned long n) : rule_(rule), n_(n) {}

    // A rule that reads well but has text left over is refused as well, so "n != 1 x" gives no
    // value.
    std::optional<unsigned long> Whole() {
        const auto value = Conditional();
        Blanks();
        if (broken_ || at_ != rule_.size()) {
            return std::nullopt;
        }
        return value;
    }

  private:
    unsigned long Conditional() {
        const unsigned long test = Or();
        if (!Takes("?")) {
            return test;
        }
        const unsigned long yes = Conditional();
        broken_ = broken_ || !Takes(":");
        // Reading a whole conditional here makes chains group to the right. For n = 2, "n==1 ? 0 :
        // n==2 ? 1 : 2" fails the first test, and the rest of the text yields 1.
        const unsigned long no = Conditional();
        return test != 0 ? yes : no;
    }

    unsigned long Or() {
        unsigned long value = And();
        while (Takes("||")) {
            // The right side is read into a variable first. Placed directly after the || below, it
            // would be skipped when the left side is true, and its text would be left unread.
            const unsigned long right = And();
            value = (value != 0 || right != 0) ? 1 : 0;
        }
        return value;
    }

    unsigned long And() {
        unsigned long value = Equality();
        while (Takes("&&")) {
            const unsigned long right = Equality();
            value = (value != 0 && right != 0) ? 1 : 0;
        }
        return value;
    }

    unsigned long Equality() {
        unsigned long value = Relation();
        // The loop groups from the left, and each comparison puts 1 or 0 in place of the value so
        // far.
        while (true) {
            if (Takes("==")) {
                value = value == Relation() ? 1 : 0;
            } else if (Takes("!=")) {
                value = value != Relation() ? 1 : 0;
            } else {
                return value;
            }
        }
    }

    unsigned long Relation() {
        unsigned long value = Sum();
        // Chains work as in C: "3 > 2 > 1" first becomes 1, and 1 > 1 then gives 0.
        while (true) {
            if (Takes("<=")) {
                value = value <= Sum() ? 1 : 0;
            } else if (Takes(">=")) {
                value = value >= Sum() ? 1 : 0;
            } else if (Takes("<")) {
                value = value < Sum() ? 1 : 0;
            } else if (Takes(">")) {
                value = value > Sum() ? 1 : 0;
            } else {
                return value;
            }
        }
    }

    unsigned long Sum() {
        unsigned long value = Product();
        while (true) {
            if (Takes("+")) {
                value += Product();
            } else if (Takes("-")) {
                // The arithmetic is unsigned, so "n - 1" for n = 0 wraps round to the largest
                // value and does not become negative.
                value -= Product();
            } else {
                return value;
            }
        }
    }

    unsigned long Product() {
        unsigned long value = Unary();
        while (true) {
            if (Takes("*")) {
                value *= Unary();
            } else if (Takes("/") || Takes("%")) {
                // Either sign may have been taken, and it is the character just before at_. It has
                // to be looked at before Unary moves on.
                const bool remainder = rule_[at_ - 1] == '%';
                const unsigned long divisor = Unary();
                // Division by zero refuses the rule, even in a branch that would not be chosen.
                // The value becomes 0 so that reading can go on without dividing.
                broken_ = broken_ || divisor == 0;
                value = divisor == 0 ? 0 : remainder ? value % divisor : value / divisor;
            } else {
                return value;
            }
        }
    }

    unsigned long Unary() {
        // The operand is read by Unary again, so signs can be stacked: "!!n" is 0 for n = 0 and 1
        // for any other count.
        if (Takes("!")) {
            return Unary() == 0 ? 1 : 0;
        }
        if (Takes("(")) {
            // A bracket starts again at the lowest precedence, so it may hold a whole conditional.
            const unsigned long value = Conditional();
            broken_ = broken_ || !Takes(")");
            return value;
        }
        if (Takes("n")) {
            return n_;
        }
        return Number();
    }

    unsigned long Number() {
        Blanks();
        // The end is tested before the character is read. Anything that is not a digit here, such
        // as a missing operand, breaks the rule.
        if (at_ >= rule_.size() || std::isdigit(static_cast<unsigned char>(rule_[at_])) == 0) {
            broken_ = true;
            return 0;
        }
        unsigned long value = 0;
        while (at_ < rule_.size() && std::isdigit(static_cast<unsigned char>(rule_[at_])) != 0) {
            // For "12" the value goes from 1 to 1 * 10 + 2. A number too large for the type wraps
            // round and is not refused.
            value = value * 10 + static_cast<unsigned long>(rule_[at_] - '0');
            ++at_;
        }
        return value;
    }

    // Takes the token if it comes next; "<" is not taken from "<=", nor "!" from "!=".
    bool Takes(std::string_view token) {
        Blanks();
        // At the end of the rule substr gives an empty view, so no token matches. at_ never passes
        // the end, which substr would answer with an exception.
        if (rule_.substr(at_, token.size()) != token) {
            return false;
        }
        const std::size_t after = at_ + token.size();
        if (token.size() == 1 && after < rule_.size() &&
            std::string_view("<>!").find(token[0]) != std::string_view::npos &&
            rule_[after] == '=') {
            return false;
        }
        at_ = after;
        return true;
    }

    void Blanks() {
        while (at_ < rule_.size() && std::isspace(static_cast<unsigned char>(rule_[at_])) != 0) {
            ++at_;
        }
    }

    std::string_view rule_;
    unsigned long n_;
    std::size_t at_ = 0;
    // Once set it stays set, so a fault anywhere reaches Whole although the reading goes on.
    bool broken_ = false;
};

}  // namespace

// A rule that is empty or refused gives form 0, the first one. With "n != 1", a count of 1 gives
// form 0 and a count of 5 gives form 1.
int PluralForm(std::string_view rule, unsigned long n) {
    return static_cast<int>(RuleReader(rule, n).Whole().value_or(0));
}

std::string_view PluralRuleIn(std::string_view header) {
    // In "nplurals=2; plural=(n != 1);" the search passes over "nplurals=", where an s stands
    // before the equals sign, and finds the rule itself.
    const std::size_t start = header.find("plural=");
    if (start == std::string_view::npos) {
        return {};
    }
    const std::size_t from = start + std::string_view("plural=").size();
    const std::size_t end = header.find(';', from);
    // Without a closing semicolon the rule runs to the end of the header. The result is a view,
    // valid only as long as the header's text.
    return end == std::string_view::npos ? header.substr(from) : header.substr(from, end - from);
}

}  // namespace quindle::language
