// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <variant>
#include <vector>

#include "board/BoardTypes.h"

namespace quindle {

// Moves the print position to column N (1-based); past it already, to column N of the next line.
struct Tab {
    int Column;
};

using PrintItem = std::variant<std::string, Tab>;

// A text printed at a column, in character cells of the panel font's average width: a Chinese or
// Japanese character takes two.
struct PrintedText {
    int Column;
    std::string Text;

    bool operator==(const PrintedText&) const = default;
};

using PrintedLine = std::vector<PrintedText>;

// One of the three panels that record the weighings: a background and the lines printed on it.
class ResultsPanel {
  public:
    void ClearPanel();
    void PrintLine(const std::vector<PrintItem>& items = {});

    Colour Background = Colour::ButtonFace;
    const std::vector<PrintedLine>& Lines() const { return lines_; }

    // A line as plain text, each printed text at its column, padded with spaces, one to a cell.
    std::string LineText(std::size_t line) const;
    // How wide, in twips, a line's text may be drawn: up to the next text on its line, or else to
    // the panel's inner edge.
    int Room(std::size_t line, std::size_t text) const;

    bool operator==(const ResultsPanel&) const = default;

  private:
    void StartNewLine();

    std::vector<PrintedLine> lines_;
    PrintedLine current_;
    int column_ = 1;
};

}  // namespace quindle
