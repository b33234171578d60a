// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#include "board/WeighingSearch.h"

#include <algorithm>

#include "board/CoinBoard.h"

namespace quindle {

namespace {

// Finds good weighings by counting coins of each kind on the pans instead of trying every set of
// coins, because coins of one kind are interchangeable. KindsOf reduces a position to four counts,
// ForEachWeighing goes through the pans these allow, and Outcomes gives the counts each result
// would leave. Findable calls itself on those outcomes and keeps its answers in known_.
// BestWeighing ranks the weighings, and ChooseCoins turns the chosen counts back into actual
// coins.
CoinKinds KindsOf(const Possibilities& now) {
    return {CountOf(now.Light & now.Heavy), CountOf(now.Light & ~now.Heavy),
            CountOf(now.Heavy & ~now.Light), CountOf(now.Genuine())};
}

CoinKinds Minus(const CoinKinds& a, const CoinKinds& b) {
    return {a.Unknown - b.Unknown, a.Light - b.Light, a.Heavy - b.Heavy, a.Genuine - b.Genuine};
}

// An unknown coin counts twice, as it may be light or heavy: 12 unknown coins make 24
// possibilities.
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
        // From 12 unknown coins, four against four leave 4 light, 4 heavy and 4 genuine when a pan
        // goes down. No coin stays unknown, since the tilt tells which way each candidate would be
        // odd.
        CoinKinds after{0, lightPan.Unknown + lightPan.Light, heavyPan.Unknown + heavyPan.Heavy, 0};
        after.Genuine = CoinCount - CoinsIn(after);
        return after;
    };
    CoinKinds balance = Minus(Minus(now, left), right);
    // Minus leaves only the coins off the scale, but those weighed are now genuine too, so the
    // count is made again from the candidates: four against four from 12 unknown leave 4 unknown
    // and 8 genuine.
    balance.Genuine = CoinCount - CoinsIn(balance);
    return {down(left, right), down(right, left), balance};
}

int Worst(const std::array<CoinKinds, 3>& outcomes) {
    return std::max(
        {PossibilitiesIn(outcomes[0]), PossibilitiesIn(outcomes[1]), PossibilitiesIn(outcomes[2])});
}

// Every way of taking n coins from those available, by kind. Visit returns true to stop.
template <typename Visit>
bool ForEachPan(const CoinKinds& available, int n, Visit visit) {
    for (int u = 0; u <= std::min(n, available.Unknown); ++u) {
        for (int l = 0; l <= std::min(n - u, available.Light); ++l) {
            for (int h = 0; h <= std::min(n - u - l, available.Heavy); ++h) {
                // The other three kinds fix how many genuine coins fill the pan. At the start
                // there are none, so a pan of four passes only with u at 4.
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
    for (int n = 1; n <= PanCapacity; ++n) {
        if (!CoinBoard::AcceptsWeighing(n, n)) {
            continue;
        }
        const bool stopped = ForEachPan(now, n, [&](const CoinKinds& left) {
            // The right pan draws on what the left has not taken, so no coin is counted on both.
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
    // Taken coins leave the caller's set, so a later call cannot put the same coin on the other
    // pan.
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
    // The left pan takes its coins first, and the right gets the lowest that remain of each kind.
    const CoinSet leftCoins = take(left);
    return {leftCoins, take(right)};
}

}  // namespace

// Weighings includes the one being judged, so what it leaves must be findable with one fewer. Once
// Sure is false, Findable is no longer asked, but Worst still covers all three outcomes.
Rank WeighingSearch::Judge(const Possibilities& now, CoinSet left, CoinSet right, int weighings) {
    Rank rank{true, 0};
    for (WeighResult result : {WeighResult::Heavier, WeighResult::Lighter, WeighResult::Balance}) {
        const Possibilities after = After(now, left, right, result);
        rank.Worst = std::max(rank.Worst, after.Count());
        rank.Sure = rank.Sure && Findable(KindsOf(after), weighings - 1);
    }
    return rank;
}

Ranked WeighingSearch::BestWeighing(const Possibilities& now, int weighings) {
    const CoinKinds kinds = KindsOf(now);
    std::optional<Ranked> best;
    ForEachWeighing(kinds, [&](const CoinKinds& left, const CoinKinds& right) {
        const auto outcomes = Outcomes(kinds, left, right);
        const Rank rank{
            std::all_of(outcomes.begin(), outcomes.end(),
                        [&](const CoinKinds& after) { return Findable(after, weighings - 1); }),
            Worst(outcomes)};
        if (!best || Better(rank, best->Of)) {
            best = Ranked{ChooseCoins(now, left, right), rank};
        }
        // Never stopping lets every accepted weighing be compared.
        return false;
    });
    // This needs at least one weighing to have been visited, as best is empty until then.
    return *best;
}

bool WeighingSearch::AlwaysFindable(const Possibilities& now, int weighings) {
    return Findable(KindsOf(now), weighings);
}

bool WeighingSearch::Findable(const CoinKinds& now, int weighings) {
    // One candidate is enough even if it may still be light or heavy, because only the coin has to
    // be found. Zero candidates mean an outcome that cannot happen, which must not count against a
    // weighing.
    if (CoinsIn(now) <= 1) {
        return true;
    }
    if (weighings == 0) {
        return false;
    }
    // An entry is 0 while not worked out, 1 for no and 2 for yes. Genuine is not part of the index
    // because the other three counts settle it. Deeper calls use fewer weighings, so they never
    // write this entry.
    std::uint8_t& known = known_.at(static_cast<std::size_t>(now.Unknown))
                              .at(static_cast<std::size_t>(now.Light))
                              .at(static_cast<std::size_t>(now.Heavy))
                              .at(static_cast<std::size_t>(weighings));
    if (known == 0) {
        bool found = false;
        ForEachWeighing(now, [&](const CoinKinds& left, const CoinKinds& right) {
            const auto outcomes = Outcomes(now, left, right);
            // With three coins that may be light and one weighing left, one against one leaves a
            // single candidate in each outcome, so all three pass at once.
            found = std::all_of(outcomes.begin(), outcomes.end(), [&](const CoinKinds& after) {
                return Findable(after, weighings - 1);
            });
            // One weighing that works is enough, so the search stops there.
            return found;
        });
        known = found ? 2 : 1;
    }
    return known == 2;
}

std::optional<Pans> WeighingSearch::PlanWeighing(const Possibilities& now, int weighings) {
    // Possibilities are counted here, not coins: a lone coin that may be light or heavy counts 2
    // and still gets a plan.
    if (now.Count() <= 1 || weighings == 0) {
        return std::nullopt;
    }
    const Ranked best = BestWeighing(now, weighings);
    // A best weighing that cannot promise the coin is withheld, so a caller gets either a sure
    // plan or nothing.
    return best.Of.Sure ? std::optional<Pans>(best.Weighing) : std::nullopt;
}

}  // namespace quindle
