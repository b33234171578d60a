// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#include "board/RecordsText.h"

#include <algorithm>
#include <array>

#include "board/TextWords.h"

namespace quindle::records {

namespace {

// Turns the records into a line of words and back. Write and Read go through the modes in the same
// order, Normal then Proof, and WriteMode and ReadMode through the same five counts, so a change
// to one order needs the same change in its partner. Reading shares one Words cursor, which moves
// on a word at a time, and Agrees then checks the numbers against each other before a mode is
// accepted. This table gives the letters for both directions.
constexpr std::array<std::pair<GameResult, char>, 3> Letters{
    {{GameResult::Proved, 'p'}, {GameResult::Lucky, 'l'}, {GameResult::Missed, 'm'}}};

// The search result is used without a check, so each GameResult must have its entry in Letters.
char LetterOf(GameResult result) {
    return std::find_if(Letters.begin(), Letters.end(),
                        [result](const auto& letter) { return letter.first == result; })
        ->second;
}

std::optional<GameResult> ResultOf(char letter) {
    const auto* const found =
        std::find_if(Letters.begin(), Letters.end(),
                     [letter](const auto& each) { return each.second == letter; });
    return found == Letters.end() ? std::nullopt : std::optional<GameResult>(found->first);
}

void WriteMode(std::string& text, const ModeRecords& mode) {
    for (int count : {mode.Proved, mode.Lucky, mode.Missed, mode.Run, mode.LongestRun}) {
        text += ' ' + std::to_string(count);
    }
    text += ' ';
    // The dash keeps the word from being empty. LastGames refuses an empty word, so records
    // without games could not be read back without it.
    if (mode.Last.empty()) {
        text += '-';
    }
    for (GameResult result : mode.Last) {
        text += LetterOf(result);
    }
}

std::optional<std::vector<GameResult>> LastGames(std::optional<std::string_view> word) {
    if (!word || word->empty() || word->size() > static_cast<std::size_t>(LastShown)) {
        return std::nullopt;
    }
    std::vector<GameResult> last;
    if (*word == "-") {
        return last;
    }
    for (char letter : *word) {
        const std::optional<GameResult> result = ResultOf(letter);
        if (!result) {
            return std::nullopt;
        }
        last.push_back(*result);
    }
    return last;
}

// The run ends the last games; the last games are the newest of the counts', as many as there
// were, up to LastShown.
bool Agrees(const ModeRecords& mode) {
    // For last games "plpp", shown is 4 and trailing is 2, as the search from the newest end stops
    // at the lucky find.
    const auto shown = static_cast<int>(mode.Last.size());
    const auto trailing = static_cast<int>(
        std::find_if(mode.Last.rbegin(), mode.Last.rend(),
                     [](GameResult result) { return result != GameResult::Proved; }) -
        mode.Last.rbegin());
    const auto counted = [&mode](GameResult result) {
        return static_cast<int>(std::count(mode.Last.begin(), mode.Last.end(), result));
    };
    // When a game that was not proved is among those shown, it fixes where the run began, so Run
    // must equal trailing. When all shown are proved, the run may reach back further: 20 shown and
    // a run of 25 agree. With fewer than LastShown games, the bounds through LongestRun and Proved
    // still hold Run to the number shown.
    return mode.Played() <= MostGames && mode.Run <= mode.LongestRun &&
           mode.LongestRun <= mode.Proved && shown == std::min(mode.Played(), LastShown) &&
           counted(GameResult::Proved) <= mode.Proved && counted(GameResult::Lucky) <= mode.Lucky &&
           counted(GameResult::Missed) <= mode.Missed &&
           (trailing < shown ? mode.Run == trailing : mode.Run >= trailing);
}

std::optional<ModeRecords> ReadMode(Words& words) {
    ModeRecords mode;
    for (int* count : {&mode.Proved, &mode.Lucky, &mode.Missed, &mode.Run, &mode.LongestRun}) {
        // Each count is capped by itself before Agrees adds them: three at MostGames make
        // 299999997, which still fits an int.
        const std::optional<int> value = NumberIn(words.Next(), 0, MostGames);
        if (!value) {
            return std::nullopt;
        }
        *count = *value;
    }
    std::optional<std::vector<GameResult>> last = LastGames(words.Next());
    if (!last) {
        return std::nullopt;
    }
    mode.Last = std::move(*last);
    return Agrees(mode) ? std::optional<ModeRecords>(std::move(mode)) : std::nullopt;
}

}  // namespace

std::string Write(const Records& records) {
    std::string text(Version);
    WriteMode(text, records.Normal);
    WriteMode(text, records.Proof);
    return text;
}

std::optional<Records> Read(std::string_view text) {
    Words words(text);
    if (words.Next() != Version) {
        return std::nullopt;
    }
    Records records;
    for (ModeRecords* mode : {&records.Normal, &records.Proof}) {
        std::optional<ModeRecords> read = ReadMode(words);
        if (!read) {
            return std::nullopt;
        }
        *mode = std::move(*read);
    }
    // Words left after the second mode mean that the text has more than Write puts there, so it is
    // refused whole.
    if (!words.Finished()) {
        return std::nullopt;
    }
    return records;
}

}  // namespace quindle::records
