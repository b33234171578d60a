// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#include "board/view/RecordsWords.h"

#include "board/NumberText.h"
#include "board/TextFill.h"
#include "board/language/Translated.h"

namespace quindle::records_words {

const char* Title() {
    // TRANSLATORS: the title of the Records window, which counts the games played, the coins
    // found with proof and by luck, and the coins missed.
    return Translated("Records");
}

const char* ModeName(bool proof) {
    if (proof) {
        // TRANSLATORS: the heading of the Records window's column for the games of Proof Mode,
        // where the scale keeps the odd coin hidden as long as it can.
        return Translated("Proof Mode");
    }
    // TRANSLATORS: the heading of the Records window's column for the games played as the game
    // always is, beside the one for Proof Mode.
    return Translated("Normal");
}

std::array<Figure, FigureCount> Figures(const ModeRecords& mode) {
    // TRANSLATORS: a row of the Records window: how many games of the mode ended with a guess.
    return {Figure{Translated("Games played"), PlainForm(mode.Played())},
            // TRANSLATORS: a row of the Records window: how many guesses found the odd coin.
            Figure{Translated("Coins found"), PlainForm(mode.Found())},
            // TRANSLATORS: a row of the Records window: coins found where the weighings had
            // already proved which coin it was.
            Figure{Translated("Found with proof"), PlainForm(mode.Proved)},
            // TRANSLATORS: a row of the Records window: coins found where another coin was still
            // possible.
            Figure{Translated("Found by luck"), PlainForm(mode.Lucky)},
            // TRANSLATORS: a row of the Records window: the coins found with proof one game after
            // another, up to the last game; a lucky find or a miss ends the run.
            Figure{Translated("Proofs in a row now"), PlainForm(mode.Run)},
            // TRANSLATORS: a row of the Records window: the most coins ever found with proof one
            // game after another.
            Figure{Translated("Most proofs in a row"), PlainForm(mode.LongestRun)}};
}

namespace {

std::string LastGames(const ModeRecords& mode) {
    if (mode.Last.empty()) {
        // TRANSLATORS: in the Records window, where a mode's last games are drawn, before any
        // game of that mode has been played; after "Normal: " or "Proof Mode: ".
        return Translated("no game yet");
    }
    const auto count = static_cast<unsigned long>(mode.Last.size());
    // TRANSLATORS: in the Records window, above the marks of a mode's last games, oldest first,
    // after "Normal: " or "Proof Mode: "; {count} is how many are drawn ("12"), at most 20,
    // which picks the plural.
    return Fill(TranslatedCount("the last game", "the last {count} games", count),
                {{"count", PlainForm(static_cast<int>(count))}});
}

}  // namespace

std::string LastGamesCaption(const ModeRecords& mode, bool proof) {
    // TRANSLATORS: the caption above a mode's picture in the Records window: {mode} is "Normal"
    // or "Proof Mode", {games} "the last 12 games" or "no game yet".
    return Fill(Translated("{mode}: {games}"),
                {{"mode", ModeName(proof)}, {"games", LastGames(mode)}});
}

const char* KeyWord(GameResult result) {
    switch (result) {
        case GameResult::Proved:
            // TRANSLATORS: in the key of the Records window's picture of the last games, beside
            // the mark of a coin found with proof. One short word.
            return TranslatedIn("records key", "proved");
        case GameResult::Lucky:
            // TRANSLATORS: in the key of the Records window's picture of the last games, beside
            // the mark of a coin found by luck. One short word.
            return TranslatedIn("records key", "lucky");
        case GameResult::Missed:
            break;
    }
    // TRANSLATORS: in the key of the Records window's picture of the last games, beside the
    // mark of a game whose guess missed the odd coin. One short word.
    return TranslatedIn("records key", "missed");
}

namespace {

const char* SpokenSentence(GameResult result) {
    switch (result) {
        case GameResult::Proved:
            // TRANSLATORS: what a screen reader says of one game in the Records window's picture
            // of the last games; {number} counts them from 1, the oldest ("3").
            return Translated("Game {number}: the coin found with proof");
        case GameResult::Lucky:
            // TRANSLATORS: as "Game {number}: the coin found with proof", for a coin found while
            // another was still possible.
            return Translated("Game {number}: the coin found by luck");
        case GameResult::Missed:
            break;
    }
    // TRANSLATORS: as "Game {number}: the coin found with proof", for a guess that missed the
    // odd coin.
    return Translated("Game {number}: the coin missed");
}

}  // namespace

std::string SpokenGame(int number, GameResult result) {
    return Fill(SpokenSentence(result), {{"number", PlainForm(number)}});
}

const char* Reset() {
    // TRANSLATORS: the Records window's button that forgets every record, after asking; "&"
    // marks its letter, unique in the window.
    return Translated("&Reset");
}

const char* ResetTitle() {
    // TRANSLATORS: the title of the question the Records window's Reset button asks.
    return Translated("Reset Records");
}

const char* ResetQuestion() {
    // TRANSLATORS: the question the Records window's Reset button asks before it forgets.
    return Translated("Forget every record of both modes? This cannot be undone.");
}

const char* ResetAnswer() {
    // TRANSLATORS: the answer to "Forget every record of both modes?" that forgets them.
    return TranslatedIn("reset records", "Forget");
}

const char* KeepAnswer() {
    // TRANSLATORS: the answer to "Forget every record of both modes?" that keeps them.
    return TranslatedIn("reset records", "Keep");
}

}  // namespace quindle::records_words
