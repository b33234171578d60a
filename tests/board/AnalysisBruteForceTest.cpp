// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
// The analysis against a brute force that knows nothing of kinds of coins: every one of the 24
// hypotheses (a coin, light or heavy) tried against every weighing, and every weighing the game
// accepts tried for the best, ranked as the game asks: first whether every outcome keeps the coin
// surely findable with the weighings left; then in how many hypotheses the best weighings after
// it, and the guess after them, find the coin; then by the most possibilities an outcome can
// leave.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <map>
#include <random>
#include <vector>

#include "board/analysis/Marks.h"
#include "board/analysis/WeighingAnalysis.h"
#include "tests/support/BoardFixture.h"
#include "tests/support/ClassicStrategy.h"

namespace quindle::testing {
namespace {

// Bit 2(i - 1) is coin i light, the bit above it coin i heavy.
using Hypotheses = std::uint32_t;

constexpr Hypotheses Every = (1U << 2 * CoinCount) - 1;

constexpr Hypotheses Hypothesis(CoinIndex coin, bool heavy) {
    return 1U << (2 * (coin - 1) + (heavy ? 1 : 0));
}

WeighResult OutcomeUnder(CoinIndex coin, bool heavy, CoinSet left, CoinSet right) {
    const int leftWeight = Holds(left, coin) ? (heavy ? 1 : -1) : 0;
    const int rightWeight = Holds(right, coin) ? (heavy ? 1 : -1) : 0;
    return leftWeight > rightWeight   ? WeighResult::Heavier
           : leftWeight < rightWeight ? WeighResult::Lighter
                                      : WeighResult::Balance;
}

// The hypotheses under which these pans come out so.
Hypotheses Showing(CoinSet left, CoinSet right, WeighResult result) {
    Hypotheses showing = 0;
    for (CoinIndex coin = FirstCoin; coin <= LastCoin; ++coin) {
        for (bool heavy : {false, true}) {
            if (OutcomeUnder(coin, heavy, left, right) == result) {
                showing |= Hypothesis(coin, heavy);
            }
        }
    }
    return showing;
}

// Both bits of a coin fold onto its light bit.
int CoinsOpen(Hypotheses open) {
    return std::popcount((open | open >> 1) & 0x555555U);
}

CoinSet CoinsOf(Hypotheses open) {
    CoinSet coins = 0;
    for (CoinIndex coin = FirstCoin; coin <= LastCoin; ++coin) {
        if ((open & (Hypothesis(coin, false) | Hypothesis(coin, true))) != 0) {
            coins |= CoinBit(coin);
        }
    }
    return coins;
}

// What each outcome of a weighing leaves open: the left pan down, the right pan down, a balance.
using Shows = std::array<Hypotheses, 3>;

// Every weighing the game accepts: each coin left, right or off, the same number on each pan,
// one to five. A weighing and its mirror image tell the same, so only the one with the lowest
// coin on the scale on the left is kept.
const std::vector<Shows>& EveryAcceptedWeighing() {
    static const std::vector<Shows> all = [] {
        std::vector<Shows> made;
        int placings = 1;
        for (int n = 0; n < CoinCount; ++n) {
            placings *= 3;
        }
        for (int placing = 0; placing < placings; ++placing) {
            CoinSet left = 0;
            CoinSet right = 0;
            for (int rest = placing, coin = FirstCoin; coin <= LastCoin; rest /= 3, ++coin) {
                left |= rest % 3 == 1 ? CoinBit(static_cast<CoinIndex>(coin)) : 0;
                right |= rest % 3 == 2 ? CoinBit(static_cast<CoinIndex>(coin)) : 0;
            }
            const int n = CountOf(left);
            const CoinSet scale = left | right;
            const bool mirrored = (right & scale & -scale) != 0;
            if (n >= 1 && n <= 5 && CountOf(right) == n && !mirrored) {
                made.push_back({Showing(left, right, WeighResult::Heavier),
                                Showing(left, right, WeighResult::Lighter),
                                Showing(left, right, WeighResult::Balance)});
            }
        }
        return made;
    }();
    return all;
}

int WorstOf(Hypotheses open, const Shows& shows) {
    return std::max({std::popcount(open & shows[0]), std::popcount(open & shows[1]),
                     std::popcount(open & shows[2])});
}

// Whether some weighings, each chosen from what the ones before showed, always end with one coin
// open. One weighing can tell at most three coins apart, which spares trying every weighing on
// a hopeless case.
bool Findable(Hypotheses open, int weighings) {
    static std::map<std::pair<Hypotheses, int>, bool> known;
    const int coins = CoinsOpen(open);
    if (coins <= 1) {
        return true;
    }
    if (weighings == 0 || (weighings == 1 && coins > 3)) {
        return false;
    }
    const auto [at, added] = known.try_emplace({open, weighings}, false);
    if (added) {
        // With one weighing left after this one, an outcome that leaves four coins is hopeless.
        const int most = weighings == 2 ? 3 : CoinCount;
        for (const Shows& shows : EveryAcceptedWeighing()) {
            if (CoinsOpen(open & shows[0]) <= most && CoinsOpen(open & shows[1]) <= most &&
                CoinsOpen(open & shows[2]) <= most && Findable(open & shows[0], weighings - 1) &&
                Findable(open & shows[1], weighings - 1) &&
                Findable(open & shows[2], weighings - 1)) {
                at->second = true;
                break;
            }
        }
    }
    return at->second;
}

Shows ShowsOf(CoinSet left, CoinSet right) {
    return {Showing(left, right, WeighResult::Heavier), Showing(left, right, WeighResult::Lighter),
            Showing(left, right, WeighResult::Balance)};
}

bool Sure(Hypotheses open, const Shows& shows, int weighings) {
    return Findable(open & shows[0], weighings - 1) && Findable(open & shows[1], weighings - 1) &&
           Findable(open & shows[2], weighings - 1);
}

// A guess finds both possibilities of a coin that may be either weight, else one.
int GuessFinds(Hypotheses open) {
    return (open & open >> 1 & 0x555555U) != 0 ? 2 : (open != 0 ? 1 : 0);
}

// No plan of this many weighings finds more possibilities than there are, nor more than its
// outcomes have ends: one each, and two for the end where the scale balanced every time, the only
// one that can leave a coin of either weight, where such a coin is open.
int MostEver(Hypotheses open, int weighings) {
    int ends = 1;
    for (int n = 0; n < weighings; ++n) {
        ends *= 3;
    }
    return std::min(std::popcount(open), GuessFinds(open) == 2 ? ends + 1 : ends);
}

// In how many possibilities the best weighings, each chosen from what the ones before showed,
// and the guess after them find the coin. A weighing whose outcomes could not find more than
// the best so far, even at most, is passed over unweighed.
int MostFound(Hypotheses open, int weighings) {
    if (CoinsOpen(open) <= 1) {
        return std::popcount(open);
    }
    if (weighings == 0) {
        return GuessFinds(open);
    }
    static std::map<std::pair<Hypotheses, int>, int> known;
    const auto [at, added] = known.try_emplace({open, weighings}, 0);
    if (added) {
        const int ceiling = MostEver(open, weighings);
        int best = 0;
        for (const Shows& shows : EveryAcceptedWeighing()) {
            if (best == ceiling) {
                break;
            }
            int most = 0;
            for (Hypotheses shown : shows) {
                most += MostEver(open & shown, weighings - 1);
            }
            if (most > best) {
                best = std::max(best, MostFound(open & shows[0], weighings - 1) +
                                          MostFound(open & shows[1], weighings - 1) +
                                          MostFound(open & shows[2], weighings - 1));
            }
        }
        at->second = best;
    }
    return at->second;
}

int FoundBy(Hypotheses open, const Shows& shows, int weighings) {
    return MostFound(open & shows[0], weighings - 1) + MostFound(open & shows[1], weighings - 1) +
           MostFound(open & shows[2], weighings - 1);
}

// Whether a weighing's outcomes could find this many, even at most: a cheap test that spares
// most weighings the search.
bool CanFind(Hypotheses open, const Shows& shows, int weighings, int found) {
    return MostEver(open & shows[0], weighings - 1) + MostEver(open & shows[1], weighings - 1) +
               MostEver(open & shows[2], weighings - 1) >=
           found;
}

// The best rank at a point. Where some weighing is sure, the weighings are tried from the fewest
// possibilities at worst up, so that only a few need the search for a sure plan; where none is,
// the fewest at worst of those that find the coin most often.
Rank BestRank(Hypotheses open, int weighings) {
    static std::map<std::pair<Hypotheses, int>, Rank> known;
    const auto [at, added] = known.try_emplace({open, weighings}, Rank{});
    if (!added) {
        return at->second;
    }
    if (!Findable(open, weighings)) {
        const int found = MostFound(open, weighings);
        int fewest = 2 * CoinCount;
        for (const Shows& shows : EveryAcceptedWeighing()) {
            const int worst = WorstOf(open, shows);
            if (worst < fewest && CanFind(open, shows, weighings, found) &&
                FoundBy(open, shows, weighings) == found) {
                fewest = worst;
            }
        }
        at->second = {false, found, fewest};
        return at->second;
    }
    std::array<std::vector<const Shows*>, 2 * CoinCount + 1> byWorst;
    for (const Shows& shows : EveryAcceptedWeighing()) {
        byWorst.at(static_cast<std::size_t>(WorstOf(open, shows))).push_back(&shows);
    }
    for (std::size_t worst = 0; worst < byWorst.size(); ++worst) {
        for (const Shows* shows : byWorst[worst]) {
            if (Sure(open, *shows, weighings)) {
                at->second = {true, std::popcount(open), static_cast<int>(worst)};
                return at->second;
            }
        }
    }
    return at->second;
}

Hypotheses HypothesesOf(const Possibilities& open) {
    Hypotheses hypotheses = 0;
    for (CoinIndex coin = FirstCoin; coin <= LastCoin; ++coin) {
        hypotheses |= Holds(open.Light, coin) ? Hypothesis(coin, false) : 0;
        hypotheses |= Holds(open.Heavy, coin) ? Hypothesis(coin, true) : 0;
    }
    return hypotheses;
}

bool IsAccepted(const RecordedWeighing& weighing) {
    const int n = CountOf(weighing.Left);
    return n >= 1 && n <= 5 && CountOf(weighing.Right) == n &&
           (weighing.Left & weighing.Right) == 0;
}

// Each row of a picture marks what the hypotheses leave of its coin: genuine where none is left,
// the odd coin where no other coin is, and each weight open or ruled out.
void ExpectMarksAgree(const analysis::Picture& picture, Hypotheses open) {
    const std::vector<std::vector<analysis::Cell>> rows = analysis::Rows(picture);
    ASSERT_EQ(rows.size(), static_cast<std::size_t>(CoinCount));
    for (CoinIndex coin = FirstCoin; coin <= LastCoin; ++coin) {
        const std::vector<analysis::Cell>& row = rows.at(static_cast<std::size_t>(coin - 1));
        const bool light = (open & Hypothesis(coin, false)) != 0;
        const bool heavy = (open & Hypothesis(coin, true)) != 0;
        const analysis::Mark coinMark = !light && !heavy       ? analysis::Mark::GenuineCoin
                                        : CoinsOpen(open) == 1 ? analysis::Mark::OddCoin
                                                               : analysis::Mark::Coin;
        EXPECT_EQ(row.at(0).Shows, coinMark) << "coin " << int{coin};
        EXPECT_EQ(row.at(1).Shows,
                  light ? analysis::Mark::MayBeLight : analysis::Mark::LightRuledOut)
            << "coin " << int{coin};
        EXPECT_EQ(row.at(2).Shows,
                  heavy ? analysis::Mark::MayBeHeavy : analysis::Mark::HeavyRuledOut)
            << "coin " << int{coin};
    }
}

// Checks every report of an analysis against the brute force, and, once the game has ended,
// that the plan's weighings are accepted, come out as the deal makes them, and leave only the
// odd coin open.
void ExpectAgrees(const GameState& game) {
    const analysis::GameAnalysis shown = analysis::Analyse({game});
    const std::vector<analysis::Section> sections = analysis::AnalysisSections(shown);
    ASSERT_EQ(shown.Weighings.size(), static_cast<std::size_t>(game.Weighings));
    Hypotheses open = Every;
    for (int k = 0; k < game.Weighings; ++k) {
        SCOPED_TRACE(::testing::Message() << "weighing " << k);
        const int weighings = WeighingsPerGame - k;
        const RecordedWeighing& weighing = game.Recorded(k);
        const analysis::WeighingReport& report = shown.Weighings[static_cast<std::size_t>(k)];
        const Shows shows = ShowsOf(weighing.Left, weighing.Right);
        EXPECT_EQ(report.Made, (Rank{Sure(open, shows, weighings), FoundBy(open, shows, weighings),
                                     WorstOf(open, shows)}));
        EXPECT_EQ(report.Best.Of, BestRank(open, weighings));
        const Pans best = report.Best.Weighing;
        EXPECT_TRUE(IsAccepted({best.Left, best.Right}));
        const Shows bestShows = ShowsOf(best.Left, best.Right);
        EXPECT_EQ(report.Best.Of,
                  (Rank{Sure(open, bestShows, weighings), FoundBy(open, bestShows, weighings),
                        WorstOf(open, bestShows)}));
        EXPECT_EQ(report.BestOutcomes, (analysis::Split{std::popcount(open & bestShows[0]),
                                                        std::popcount(open & bestShows[1]),
                                                        std::popcount(open & bestShows[2])}));
        EXPECT_EQ(report.FindableBefore, Findable(open, weighings));
        open &= Showing(weighing.Left, weighing.Right, weighing.Result);
        EXPECT_EQ(HypothesesOf(report.After), open);
        const std::optional<analysis::Picture>& picture =
            sections.at(static_cast<std::size_t>(k) + 1).Beside;
        ASSERT_TRUE(picture.has_value());
        EXPECT_EQ(HypothesesOf(picture->Open), open) << "the picture beside it";
        ExpectMarksAgree(*picture, open);
        EXPECT_EQ(report.Findable, Findable(open, weighings - 1));
    }
    if (game.Guessed == 0) {
        return;
    }
    ASSERT_LE(shown.Plan.size(), static_cast<std::size_t>(WeighingsPerGame));
    Hypotheses planned = Every;
    for (const RecordedWeighing& weighing : shown.Plan) {
        EXPECT_TRUE(IsAccepted(weighing));
        EXPECT_EQ(weighing.Result,
                  OutcomeUnder(shown.OddCoin, shown.OddCoinHeavy, weighing.Left, weighing.Right));
        planned &= Showing(weighing.Left, weighing.Right, weighing.Result);
    }
    EXPECT_EQ(CoinsOf(planned), CoinBit(shown.OddCoin));
}

class AnalysisBruteForceTest : public BoardFixture {
  protected:
    void Weigh(const std::vector<CoinIndex>& left, const std::vector<CoinIndex>& right) {
        board.AllOffScale();
        board.ChooseAction(ClickAction::Left);
        for (CoinIndex i : left) {
            board.CoinClick(i);
        }
        board.ChooseAction(ClickAction::Right);
        for (CoinIndex i : right) {
            board.CoinClick(i);
        }
        board.Weigh();
        RunTilt();
    }
};

TEST_F(AnalysisBruteForceTest, AgreesOnEveryDealPlayedTheClassicWay) {
    for (CoinIndex odd = FirstCoin; odd <= LastCoin; ++odd) {
        for (bool heavy : {false, true}) {
            SCOPED_TRACE(::testing::Message() << "coin " << odd << (heavy ? " heavy" : " light"));
            Deal(odd, heavy);
            const CoinIndex answer = PlayClassicStrategy([&](Coins left, Coins right) {
                Weigh(left, right);
                switch (game().Recorded(game().Weighings - 1).Result) {
                    case WeighResult::Heavier:
                        return Reading::LeftHeavy;
                    case WeighResult::Lighter:
                        return Reading::RightHeavy;
                    default:
                        return Reading::Balance;
                }
            });
            board.CoinClick(answer);
            ExpectAgrees(game());
        }
    }
}

TEST_F(AnalysisBruteForceTest, AgreesOnRandomGames) {
    std::mt19937 random(20261213);
    std::vector<CoinIndex> coins{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    for (int played = 0; played < 2000; ++played) {
        Deal(static_cast<CoinIndex>(random() % CoinCount + 1), random() % 2 == 0);
        for (int k = 0; k < WeighingsPerGame; ++k) {
            std::shuffle(coins.begin(), coins.end(), random);
            const auto n = static_cast<std::ptrdiff_t>(random() % 5 + 1);
            Weigh({coins.begin(), coins.begin() + n}, {coins.begin() + n, coins.begin() + 2 * n});
        }
        ASSERT_EQ(game().Weighings, WeighingsPerGame);
        board.CoinClick(static_cast<CoinIndex>(random() % CoinCount + 1));
        ExpectAgrees(game());
        if (HasFailure()) {
            FAIL() << "in random game " << played;
        }
    }
}

// One plan: two deals that have shown the same so far get the same next weighing.
TEST(AnalysisPlan, EachWeighingDependsOnlyOnWhatTheOnesBeforeShowed) {
    std::map<std::vector<WeighResult>, RecordedWeighing> next;
    for (CoinIndex odd = FirstCoin; odd <= LastCoin; ++odd) {
        for (bool heavy : {false, true}) {
            GameState game;
            for (CoinIndex i = FirstCoin; i <= LastCoin; ++i) {
                game.Weight(i) = i == odd ? (heavy ? HeavyWeight : LightWeight) : GenuineWeight;
            }
            game.Guessed = 1;
            const std::vector<RecordedWeighing> plan = analysis::Analyse({game}).Plan;
            EXPECT_EQ(plan.size(), 3U);
            std::vector<WeighResult> shown;
            for (RecordedWeighing pans : plan) {
                const WeighResult result = pans.Result;
                pans.Result = WeighResult::NotWeighed;
                const auto [at, added] = next.try_emplace(shown, pans);
                EXPECT_EQ(at->second, pans) << "coin " << odd << ", weighing " << shown.size();
                shown.push_back(result);
            }
        }
    }
}

}  // namespace
}  // namespace quindle::testing
