// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#include "board/ResultsPanel.h"

#include <algorithm>

#include "board/Layout.h"
#include "board/language/Cells.h"

namespace quindle {

// Collects printed items into lines, each text kept with the column where it starts. PrintLine
// moves column_ along and gathers texts in current_, which joins lines_ only through StartNewLine.
// LineText and Room work from the stored columns afterwards.
void ResultsPanel::ClearPanel() {
    lines_.clear();
    current_.clear();
    column_ = 1;
}

void ResultsPanel::PrintLine(const std::vector<PrintItem>& items) {
    for (const PrintItem& item : items) {
        if (const auto* tab = std::get_if<Tab>(&item)) {
            // At column 8, a Tab to 5 starts a new line, while a Tab to 8 stays on this one.
            if (column_ > tab->Column) {
                StartNewLine();
            }
            column_ = tab->Column;
        } else {
            const auto& text = std::get<std::string>(item);
            current_.push_back({column_, text});
            column_ += language::Cells(text);
        }
    }
    // Every call ends its line, so a call without items prints a blank one.
    StartNewLine();
}

void ResultsPanel::StartNewLine() {
    lines_.push_back(std::move(current_));
    current_.clear();
    column_ = 1;
}

std::string ResultsPanel::LineText(std::size_t line) const {
    std::string text;
    for (const PrintedText& printed : lines_.at(line)) {
        // A text at column 5 after 2 cells gets 5 - 1 - 2 = 2 spaces. A negative pad must be
        // raised to 0 before the cast, which would make it a huge size.
        const int pad = printed.Column - 1 - language::Cells(text);
        text.append(static_cast<std::size_t>(std::max(pad, 0)), ' ');
        text += printed.Text;
    }
    return text;
}

int ResultsPanel::Room(std::size_t line, std::size_t text) const {
    const PrintedLine& printed = lines_.at(line);
    const auto left = [](const PrintedText& at) {
        return (at.Column - 1) * layout::ResultsColumnWidth;
    };
    const int edge = layout::ResultsPanels[0].Width - 2 * layout::ResultsFrameWidth;
    const int end = text + 1 < printed.size() ? left(printed[text + 1]) : edge;
    return end - left(printed.at(text));
}

}  // namespace quindle
