// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#include "board/analysis/WeighingSearch.h"

#include <algorithm>

#include "board/CoinBoard.h"

namespace quindle {

namespace {

// Ranks weighings by working on how many coins of each kind go on each pan, and names actual coins
// only when a better choice is found. BestWeighing runs through the accepted weighings, works out
// the three outcomes of each and asks Findable whether the coin can still be found afterwards.
// Findable recurses through the same enumeration with one weighing fewer and stores its answers in
// known_. Those answers depend only on the counts and the weighings left, so they stay valid for
// the life of the search object.
CoinKinds KindsOf(const Possibilities& now) {
    return {CountOf(now.Light & now.Heavy), CountOf(now.Light & ~now.Heavy),
            CountOf(now.Heavy & ~now.Light), CountOf(now.Genuine())};
}

// Nothing stops a count from going negative, so b must be drawn from a, as the pans here are.
CoinKinds Minus(const CoinKinds& a, const CoinKinds& b) {
    return {a.Unknown - b.Unknown, a.Light - b.Light, a.Heavy - b.Heavy, a.Genuine - b.Genuine};
}

// A coin that may be light or heavy stands for two possibilities: 12 unknown coins give 24, while
// 4 light and 4 heavy give 8.
int PossibilitiesIn(const CoinKinds& kinds) {
    return 2 * kinds.Unknown + kinds.Light + kinds.Heavy;
}

int CoinsIn(const CoinKinds& kinds) {
    return kinds.Unknown + kinds.Light + kinds.Heavy;
}

// What each outcome leaves: the left pan down, the right pan down, a balance. A pan that goes
// down keeps its coins that may be heavy, now heavy only; the other pan's that may be light.
std::array<CoinKinds, 3> Outcomes(const CoinKinds& now, const CoinKinds& left,
                                  const CoinKinds& right) {
    const auto down = [](const CoinKinds& heavyPan, const CoinKinds& lightPan) {
        // The coins left off the scale become genuine, since the odd coin must be on a pan that
        // moved. From 12 unknown coins, 4 against 4 leaves 4 light and 4 heavy whichever pan goes
        // down, so 8 possibilities.
        CoinKinds after{0, lightPan.Unknown + lightPan.Light, heavyPan.Unknown + heavyPan.Heavy, 0};
        after.Genuine = CoinCount - CoinsIn(after);
        return after;
    };
    CoinKinds balance = Minus(Minus(now, left), right);
    // Minus also took away the genuine coins on the pans, and the balance has cleared the other
    // weighed coins, so the count is made afresh from the coins still in question.
    balance.Genuine = CoinCount - CoinsIn(balance);
    return {down(left, right), down(right, left), balance};
}

int Worst(const std::array<CoinKinds, 3>& outcomes) {
    return std::max(
        {PossibilitiesIn(outcomes[0]), PossibilitiesIn(outcomes[1]), PossibilitiesIn(outcomes[2])});
}

// No plan finds the coin in more possibilities than there are, nor in more than its weighings'
// outcomes have ends: one each, and two for the end where the scale balanced every time, which
// alone can leave a coin of either weight.
int MostEverFound(const CoinKinds& now, int weighings) {
    int ends = 1;
    for (int n = 0; n < weighings; ++n) {
        ends *= 3;
    }
    return std::min(PossibilitiesIn(now), now.Unknown > 0 ? ends + 1 : ends);
}

// Every way of taking n coins from those available, by kind. Visit returns true to stop.
template <typename Visit>
bool ForEachPan(const CoinKinds& available, int n, Visit visit) {
    for (int u = 0; u <= std::min(n, available.Unknown); ++u) {
        for (int l = 0; l <= std::min(n - u, available.Light); ++l) {
            for (int h = 0; h <= std::min(n - u - l, available.Heavy); ++h) {
                // Genuine coins fill the places the other three kinds leave. The combination is
                // skipped if there are too few of them.
                const int g = n - u - l - h;
                if (g <= available.Genuine && visit(CoinKinds{u, l, h, g})) {
                    return true;
                }
            }
        }
    }
    return false;
}

// Every weighing the game accepts, as kinds on each pan. Visit returns true to stop.
template <typename Visit>
void ForEachWeighing(const CoinKinds& now, Visit visit) {
    // Smaller pans come first. BestWeighing relies on this to settle ties in favour of fewer coins
    // on the scale.
    for (int n = 1; n <= PanCapacity; ++n) {
        if (!CoinBoard::AcceptsWeighing(n, n)) {
            continue;
        }
        const bool stopped = ForEachPan(now, n, [&](const CoinKinds& left) {
            // The right pan draws on what the left pan has left over, so no coin is counted on
            // both.
            return ForEachPan(Minus(now, left), n,
                              [&](const CoinKinds& right) { return visit(left, right); });
        });
        if (stopped) {
            return;
        }
    }
}

// The lowest-numbered coins of a kind: count of them taken from those not yet taken.
CoinSet TakeLowest(CoinSet& from, int count) {
    CoinSet taken = 0;
    for (CoinIndex i = FirstCoin; i <= LastCoin && count > 0; ++i) {
        if (Holds(from, i)) {
            taken |= CoinBit(i);
            --count;
        }
    }
    // The caller's set shrinks too, so a second call for the same kind gives different coins.
    from = static_cast<CoinSet>(from & ~taken);
    return taken;
}

Pans ChooseCoins(const Possibilities& now, const CoinKinds& left, const CoinKinds& right) {
    std::array<CoinSet, 4> byKind{static_cast<CoinSet>(now.Light & now.Heavy),
                                  static_cast<CoinSet>(now.Light & ~now.Heavy),
                                  static_cast<CoinSet>(now.Heavy & ~now.Light), now.Genuine()};
    const auto take = [&](const CoinKinds& pan) {
        return static_cast<CoinSet>(
            TakeLowest(byKind[0], pan.Unknown) | TakeLowest(byKind[1], pan.Light) |
            TakeLowest(byKind[2], pan.Heavy) | TakeLowest(byKind[3], pan.Genuine));
    };
    // The left pan has to be filled in a statement of its own: both calls draw from byKind, and
    // the right pan gets the next lowest numbers.
    const CoinSet leftCoins = take(left);
    return {leftCoins, take(right)};
}

}  // namespace

Rank WeighingSearch::Judge(const Possibilities& now, CoinSet left, CoinSet right, int weighings) {
    std::array<CoinKinds, 3> outcomes{};
    for (std::size_t n = 0; n < outcomes.size(); ++n) {
        outcomes.at(n) = KindsOf(After(now, left, right, EveryResult.at(n)));
    }
    return RankOf(KindsOf(now), outcomes, weighings);
}

Ranked WeighingSearch::BestWeighing(const Possibilities& now, int weighings) {
    const CoinKinds kinds = KindsOf(now);
    std::optional<Ranked> best;
    ForEachWeighing(kinds, [&](const CoinKinds& left, const CoinKinds& right) {
        const Rank rank = RankOf(kinds, Outcomes(kinds, left, right), weighings);
        if (!best || Better(rank, best->Of)) {
            best = Ranked{ChooseCoins(now, left, right), rank};
        }
        return false;
    });
    return *best;
}

// A sure weighing finds the coin whatever it shows, so only an unsure one is searched further.
Rank WeighingSearch::RankOf(const CoinKinds& now, const std::array<CoinKinds, 3>& outcomes,
                            int weighings) {
    Rank rank{std::all_of(outcomes.begin(), outcomes.end(),
                          [&](const CoinKinds& after) { return Findable(after, weighings - 1); }),
              PossibilitiesIn(now), Worst(outcomes)};
    if (!rank.Sure) {
        rank.Found = 0;
        for (const CoinKinds& after : outcomes) {
            rank.Found += Found(after, weighings - 1);
        }
    }
    return rank;
}

bool WeighingSearch::AlwaysFindable(const Possibilities& now, int weighings) {
    return Findable(KindsOf(now), weighings);
}

bool WeighingSearch::Findable(const CoinKinds& now, int weighings) {
    // The test counts coins, not possibilities, so one coin of unknown weight is already found. No
    // coins at all means an outcome that cannot happen, which must not spoil a plan.
    if (CoinsIn(now) <= 1) {
        return true;
    }
    if (weighings == 0) {
        return false;
    }
    // Genuine is not part of the key because it is whatever the other three leave of CoinCount.
    // The reference stays good during the recursion: the table never moves, and deeper calls use a
    // lower weighings index.
    std::uint8_t& known = known_.at(static_cast<std::size_t>(now.Unknown))
                              .at(static_cast<std::size_t>(now.Light))
                              .at(static_cast<std::size_t>(now.Heavy))
                              .at(static_cast<std::size_t>(weighings));
    if (known == 0) {
        bool found = false;
        ForEachWeighing(now, [&](const CoinKinds& left, const CoinKinds& right) {
            const auto outcomes = Outcomes(now, left, right);
            // A weighing works only if all three outcomes can be finished. Returning found stops
            // the enumeration at the first one that does.
            found = std::all_of(outcomes.begin(), outcomes.end(), [&](const CoinKinds& after) {
                return Findable(after, weighings - 1);
            });
            return found;
        });
        known = found ? 2 : 1;
    }
    return known == 2;
}

// Once the weighings are spent the best guess is a coin that may be either weight, which is
// right in both its possibilities, or any other still possible.
int WeighingSearch::Found(const CoinKinds& now, int weighings) {
    if (Findable(now, weighings)) {
        return PossibilitiesIn(now);
    }
    if (weighings == 0) {
        return now.Unknown > 0 ? 2 : 1;
    }
    std::uint8_t& found = found_.at(static_cast<std::size_t>(now.Unknown))
                              .at(static_cast<std::size_t>(now.Light))
                              .at(static_cast<std::size_t>(now.Heavy))
                              .at(static_cast<std::size_t>(weighings));
    if (found == 0) {
        const int ceiling = MostEverFound(now, weighings);
        int most = 0;
        ForEachWeighing(now, [&](const CoinKinds& left, const CoinKinds& right) {
            int sum = 0;
            for (const CoinKinds& after : Outcomes(now, left, right)) {
                sum += Found(after, weighings - 1);
            }
            most = std::max(most, sum);
            return most == ceiling;
        });
        found = static_cast<std::uint8_t>(most + 1);
    }
    return found - 1;
}

std::optional<Pans> WeighingSearch::PlanWeighing(const Possibilities& now, int weighings) {
    // Possibilities are counted here, not coins as in Findable, so a single coin that may still be
    // light or heavy gets a further weighing to settle its weight.
    if (now.Count() <= 1 || weighings == 0) {
        return std::nullopt;
    }
    const Ranked best = BestWeighing(now, weighings);
    return best.Of.Sure ? std::optional<Pans>(best.Weighing) : std::nullopt;
}

}  // namespace quindle
