// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#include "tests/gettext/RandomRules.h"

#include <array>
#include <string_view>

namespace quindle::testing {

namespace {

class RuleWriter {
  public:
    explicit RuleWriter(std::mt19937_64& random) : random_(random) {}

    std::string Expression(int depth) {
        if (depth == 0 || Chance(30)) {
            return Leaf();
        }
        switch (Below(6)) {
            case 0:
                return Expression(depth - 1) + Blank() + "?" + Blank() + Expression(depth - 1) +
                       Blank() + ":" + Blank() + Expression(depth - 1);
            case 1:
                return "(" + Blank() + Expression(depth - 1) + Blank() + ")";
            case 2:
                return "!" + Blank() + Leaf();
            case 3:
                // The divisor is always a value no count makes zero.
                return Expression(depth - 1) + Blank() + (Chance(50) ? "/" : "%") + Blank() +
                       Divisor();
            default:
                return Expression(depth - 1) + Blank() + Operator() + Blank() +
                       Expression(depth - 1);
        }
    }

    std::string Blank() {
        constexpr std::array<std::string_view, 5> blanks{"", "", " ", "  ", "\t"};
        return std::string(blanks[Below(blanks.size())]);
    }

    bool Chance(int percent) { return Below(100) < static_cast<std::size_t>(percent); }

    std::size_t Below(std::size_t bound) {
        return std::uniform_int_distribution<std::size_t>(0, bound - 1)(random_);
    }

  private:
    std::string Leaf() {
        if (Chance(55)) {
            return "n";
        }
        if (Chance(5)) {
            // Past the largest unsigned long: both readers wrap the digits.
            return Chance(50) ? "18446744073709551615" : "36893488147419103235";
        }
        constexpr std::array<std::string_view, 6> large{"10", "11", "20", "100", "1000", "1000000"};
        return Chance(75) ? std::to_string(Below(8)) : std::string(large[Below(large.size())]);
    }

    std::string Divisor() {
        switch (Below(3)) {
            case 0:
                return std::to_string(1 + Below(30));
            case 1:
                return "(n % " + std::to_string(1 + Below(12)) + " + 1)";
            default:
                return "(n + 1)";
        }
    }

    std::string Operator() {
        constexpr std::array<std::string_view, 13> operators{
            "||", "&&", "==", "!=", "<", ">", "<=", ">=", "+", "-", "*", "==", "!="};
        return std::string(operators[Below(operators.size())]);
    }

    std::mt19937_64& random_;
};

// Now and then a rule is damaged as a careless hand would damage it: a stray character or cut
// short. Brackets added leave it unbalanced, so a divisor is never changed to a zero.
std::string Damaged(RuleWriter& writer, std::string rule) {
    constexpr std::string_view strays = "=&|#x()N;'";
    const std::size_t at = writer.Below(rule.size() + 1);
    if (writer.Chance(50)) {
        rule.insert(at, 1, strays[writer.Below(strays.size())]);
    } else {
        rule.resize(at);
    }
    return rule;
}

std::string Rule(RuleWriter& writer) {
    // Nested past any reader's stack: GNU's parser gives up on it and takes its default, and so
    // must the board, though the rule inside is another.
    if (writer.Chance(1)) {
        return std::string(20'000, '(') + "n > 1" + std::string(20'000, ')');
    }
    std::string rule = writer.Expression(1 + static_cast<int>(writer.Below(5)));
    return writer.Chance(10) ? Damaged(writer, rule) : rule;
}

std::string Forms(RuleWriter& writer) {
    if (writer.Chance(3)) {
        constexpr std::array<std::string_view, 5> odd{"nplurals=0; ", "nplural=2; ", "",
                                                      "nplurals= 3; ", "nplurals=x; "};
        return std::string(odd[writer.Below(odd.size())]);
    }
    return "nplurals=" + std::to_string(1 + writer.Below(6)) + ";" + writer.Blank();
}

}  // namespace

RandomHeader MakeRandomHeader(std::mt19937_64& random) {
    RuleWriter writer(random);
    std::string text;
    if (writer.Chance(50)) {
        text += "Project-Id-Version: quindle\nContent-Type: text/plain; charset=UTF-8\n";
    }
    text += "Plural-Forms: " + Forms(writer) + "plural=" + Rule(writer);
    constexpr std::array<std::string_view, 6> ends{";\n", "\n", "", ";\r\n", "\r\n", " ;\n"};
    text += ends[writer.Below(ends.size())];
    if (writer.Chance(50)) {
        text += "X-Generator: Poedit 3.4\n";
    }
    return {text, 1 + static_cast<int>(writer.Below(6))};
}

}  // namespace quindle::testing
