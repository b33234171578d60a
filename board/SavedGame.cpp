// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#include "board/SavedGame.h"

#include <array>
#include <charconv>
#include <vector>

namespace quindle::saved {

namespace {

// The words after the version, in order: numbers only, one space apart.
class Words {
  public:
    // Splits at each space without copying: the words are views, so the text must outlive this
    // object. Two spaces in a row give an empty word, which Number refuses.
    explicit Words(std::string_view text) {
        words_.reserve(128);
        while (!text.empty()) {
            const std::size_t space = text.find(' ');
            words_.push_back(text.substr(0, space));
            text = space == std::string_view::npos ? std::string_view() : text.substr(space + 1);
            // A space at the very end would otherwise vanish with the loop; the empty word it adds
            // here makes "1 " two words, so the text is refused.
            if (space != std::string_view::npos && text.empty()) {
                words_.emplace_back();
            }
        }
    }

    bool Finished() const { return next_ == words_.size(); }

    // The next number, if it is one within [low, high]; a bad word spoils every later read.
    std::optional<int> Number(int low, int high) {
        // Running out of words spoils the reader just as a bad word does, so a caller may make all
        // its reads and check once at the end.
        if (spoiled_ || next_ == words_.size()) {
            spoiled_ = true;
            return std::nullopt;
        }
        const std::string_view word = words_[next_++];
        int value = 0;
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
        // from_chars stops quietly at the first character it can't use, so the end must be the
        // word's end: "12x" parses as 12 but is refused. A number too large for int comes back as
        // an error.
        if (word.empty() || error != std::errc() || end != word.data() + word.size() ||
            value < low || value > high) {
            spoiled_ = true;
            return std::nullopt;
        }
        return value;
    }

    // Accepts any number between the two enumerators, so the values between them must all be valid
    // ones. On failure the target keeps what it had, unlike the other two overloads, which
    // overwrite it.
    template <typename Enum>
    bool Read(Enum& into, Enum first, Enum last) {
        const std::optional<int> value = Number(static_cast<int>(first), static_cast<int>(last));
        if (value) {
            into = static_cast<Enum>(*value);
        }
        return value.has_value();
    }

    bool Read(bool& into) {
        const std::optional<int> value = Number(0, 1);
        into = value.value_or(0) == 1;
        return value.has_value();
    }

    // The cast is unchecked, so low and high must fit the target type. A failed read stores 0.
    template <typename Integer>
    bool Read(Integer& into, int low, int high) {
        const std::optional<int> value = Number(low, high);
        into = static_cast<Integer>(value.value_or(0));
        return value.has_value();
    }

    bool Spoiled() const { return spoiled_; }

  private:
    std::vector<std::string_view> words_;
    std::size_t next_ = 0;
    bool spoiled_ = false;
};

// Places are in twips; any the window could hold fits well inside this.
constexpr int MostTwips = 20000;
// Bits 1 to 12 add up to 8190, so a mask with a bit above coin 12 is out of range.
constexpr int EveryCoinBit = AllCoins;

// The space goes before the number, which also parts the first number from the version, as Read
// requires. Eight characters are room enough for -20000, the longest place Read accepts.
void Put(std::string& text, int number) {
    std::array<char, 8> digits{};
    const auto written = std::to_chars(digits.data(), digits.data() + digits.size(), number);
    text += ' ';
    text.append(digits.data(), written.ptr);
}

// The order must match the inner loop over a coin in Write. The results of the reads can be
// ignored because a failure stays recorded in words.
void ReadCoin(Words& words, SavedCoin& coin) {
    words.Read(coin.Side, CoinSide::Off, CoinSide::Right);
    words.Read(coin.Level, 0, PanCapacity);
    words.Read(coin.Fill, Colour::Red, Colour::Blue);
    words.Read(coin.Motion, CoinMotion::None, CoinMotion::Down);
    words.Read(coin.Left, -MostTwips, MostTwips);
    words.Read(coin.Top, -MostTwips, MostTwips);
}

void ReadWeighing(Words& words, RecordedWeighing& weighing) {
    words.Read(weighing.Left, 0, EveryCoinBit);
    words.Read(weighing.Right, 0, EveryCoinBit);
    words.Read(weighing.Result, WeighResult::NotWeighed, WeighResult::Lighter);
}

}  // namespace

// The numbers carry no names, so their order is the format: 15 for the game, 6 for each of 12
// coins and 3 for each of 3 weighings, 96 in all. A change here needs the same change in Read.
std::string Write(const SavedGame& game) {
    std::string text(Version);
    // About four characters a number, so that a save costs one allocation.
    text.reserve(Version.size() + 400);
    for (int number :
         {static_cast<int>(game.OddCoin), static_cast<int>(game.Heavy),
          static_cast<int>(game.LeftPanTop), static_cast<int>(game.Action),
          static_cast<int>(game.Bold), static_cast<int>(game.Result), static_cast<int>(game.Tilt),
          static_cast<int>(game.TargetTop), static_cast<int>(game.Weighings),
          static_cast<int>(game.ListsNow), static_cast<int>(game.TiltRunning),
          static_cast<int>(game.WeighShown), static_cast<int>(game.ResetScaleShown),
          static_cast<int>(game.GuessShown), static_cast<int>(game.Guessed)}) {
        Put(text, number);
    }
    for (CoinIndex i = FirstCoin; i <= LastCoin; ++i) {
        const SavedCoin& coin = game.Coins(i);
        for (int number : {static_cast<int>(coin.Side), static_cast<int>(coin.Level),
                           static_cast<int>(coin.Fill), static_cast<int>(coin.Motion),
                           static_cast<int>(coin.Left), static_cast<int>(coin.Top)}) {
            Put(text, number);
        }
    }
    for (int k = 0; k < WeighingsPerGame; ++k) {
        const RecordedWeighing& weighing = game.Recorded(k);
        Put(text, weighing.Left);
        Put(text, weighing.Right);
        Put(text, static_cast<int>(weighing.Result));
    }
    return text;
}

std::optional<SavedGame> Read(std::string_view text) {
    // The length is tested before the character after the version is looked at, which keeps the
    // index in range. Requiring a space there refuses a longer version that merely begins the same
    // way.
    if (text.substr(0, Version.size()) != Version || text.size() == Version.size() ||
        text[Version.size()] != ' ') {
        return std::nullopt;
    }
    Words words(text.substr(Version.size() + 1));
    SavedGame game;
    words.Read(game.OddCoin, FirstCoin, LastCoin);
    words.Read(game.Heavy);
    words.Read(game.LeftPanTop, -MostTwips, MostTwips);
    words.Read(game.Action, ClickAction::None, ClickAction::Guess);
    words.Read(game.Bold, BoldButton::None, BoldButton::Off);
    words.Read(game.Result, WeighResult::NotWeighed, WeighResult::Lighter);
    words.Read(game.Tilt, TiltDirection::Up, TiltDirection::Down);
    words.Read(game.TargetTop, -MostTwips, MostTwips);
    // The upper bound is included because RecordResult counts up to WeighingsPerGame once the last
    // weighing is recorded.
    words.Read(game.Weighings, 0, WeighingsPerGame);
    words.Read(game.ListsNow);
    words.Read(game.TiltRunning);
    words.Read(game.WeighShown);
    words.Read(game.ResetScaleShown);
    words.Read(game.GuessShown);
    words.Read(game.Guessed, 0, LastCoin);
    for (CoinIndex i = FirstCoin; i <= LastCoin; ++i) {
        ReadCoin(words, game.Coins(i));
    }
    for (int k = 0; k < WeighingsPerGame; ++k) {
        ReadWeighing(words, game.Recorded(k));
    }
    // Both tests are needed: Spoiled catches a bad or absent number, Finished catches extra ones.
    // With 97 good words every read succeeds, yet one is left over and nothing is returned.
    if (words.Spoiled() || !words.Finished()) {
        return std::nullopt;
    }
    return game;
}

}  // namespace quindle::saved
