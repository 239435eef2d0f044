/*
 * Plays a whole bout in one call, without waiting on real time, and returns the strikes as a list.
 * Decide sets up a working copy of each hero's life, then steps a clock tick by tick; heroes whose
 * time has come strike the foe picked by TargetOf. Dice supplies the delays and the swing, all in
 * integer arithmetic. Every draw shifts those after it, so adding, dropping or reordering one
 * changes the bout for the same seed.
 */
#include "Battle/Bout/StrongholdBout.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace bout {

namespace {

constexpr int kGrid = 3;
// Below excludes its bound: the first strike falls from 300 to 999, the pace from 900 to 1299 and
// the swing from 90 to 110.
constexpr int kFirstStrikeFrom = 300, kFirstStrikeSpread = 700;  // milliseconds
constexpr int kPaceFrom = 900, kPaceSpread = 400;
constexpr int kSwingFrom = 90, kSwingSpread = 21;  // percent of the attack
constexpr int kPercent = 100;
constexpr int kLeastWeakened = 10;  // a side keeps at least this share of its strikes

// Points into the sides given to Decide, so it must not outlive that call.
struct Unit {
    const Fighter* fighter = nullptr;
    int life = 0;
    int nextStrike = 0;
};

// Cells outside 1 to 9 are clamped first. Cell 7 is row 2, column 0; cell 5 is row 1, column 1.
int RowOf(int cell) {
    return (std::clamp(cell, 1, kGrid * kGrid) - 1) / kGrid;
}

int ColumnOf(int cell) {
    return (std::clamp(cell, 1, kGrid * kGrid) - 1) % kGrid;
}

// The foe in the striker's row or the nearest one, the front column first, then the lower cell.
int TargetOf(const Unit& striker, const std::vector<Unit>& foes) {
    int best = -1, bestKey = std::numeric_limits<int>::max();
    for (size_t i = 0; i < foes.size(); ++i) {
        if (foes[i].life <= 0) continue;
        const int cell = foes[i].fighter->cell;
        // Packs row distance, column and cell into one number in that order of weight. For a
        // striker in cell 4, a foe in cell 5 scores (0 * 3 + 1) * 9 + 5 = 14 and one in cell 1
        // scores (1 * 3 + 0) * 9 + 1 = 28, so cell 5 is struck.
        const int key = (std::abs(RowOf(cell) - RowOf(striker.fighter->cell)) * kGrid + ColumnOf(cell)) * kGrid * kGrid +
                        cell;
        if (key < bestKey) bestKey = key, best = static_cast<int>(i);
    }
    return best;
}

bool AnyStanding(const std::vector<Unit>& units) {
    return std::ranges::any_of(units, [](const Unit& unit) { return unit.life > 0; });
}

}  // namespace

// The state must never be 0, or every later number would be 0 too; the constructor replaces a zero
// seed, and these steps never turn another value into 0.
int Dice::Below(int below) {
    // xorshift32
    m_state ^= m_state << 13;
    m_state ^= m_state >> 17;
    m_state ^= m_state << 5;
    // The state has already advanced, so a call with 1 or less still uses up a draw.
    return below <= 1 ? 0 : static_cast<int>(m_state % static_cast<uint32_t>(below));
}

Outcome Decide(const std::array<Side, 2>& sides, uint32_t seed, int seconds) {
    Dice dice(seed);
    std::array<std::vector<Unit>, 2> units;
    for (size_t side = 0; side < 2; ++side) {
        const auto& fighters = sides[side].fighters;
        const size_t count = std::min<size_t>(fighters.size(), kHeroesPerSide);
        // Fallen heroes are entered too and take their draw, which keeps the indexes in each
        // Strike equal to those in the caller's fighters.
        for (size_t i = 0; i < count; ++i)
            units[side].push_back({.fighter = &fighters[i],
                                   .life = std::min(fighters[i].life, fighters[i].maxLife),
                                   .nextStrike = kFirstStrikeFrom + dice.Below(kFirstStrikeSpread)});
    }
    Outcome outcome;
    const int end = std::max(0, seconds) * 1000;
    int now = 0;
    // A strike due exactly at the end still lands. When time runs out `now` stands one tick past
    // the end, hence the min below.
    for (; now <= end; now += kTickMilliseconds) {
        if (!AnyStanding(units[0]) || !AnyStanding(units[1])) break;
        // Side 0 strikes first within a tick, then side 1, each in the order of its fighters; a hero felled earlier in
        // the tick does not strike.
        for (size_t side = 0; side < 2; ++side) {
            auto& foes = units[1 - side];
            // A boost of 20 and a weakening of 150 would give -30, which is raised to 10.
            const int share =
                std::max(kLeastWeakened, kPercent + sides[side].boostPercent - sides[side].weakenPercent);
            for (size_t i = 0; i < units[side].size(); ++i) {
                Unit& striker = units[side][i];
                // A strike drawn for 512 lands on the tick at 600, and the next delay counts from
                // 600, not from 512.
                if (striker.life <= 0 || striker.nextStrike > now) continue;
                striker.nextStrike = now + kPaceFrom + dice.Below(kPaceSpread);
                const int target = TargetOf(striker, foes);
                // No foe is standing, so the rest of this side has no target either.
                if (target < 0) break;
                Unit& struck = foes[static_cast<size_t>(target)];
                // Each division truncates in turn: attack 200, swing 95 and share 120 give 190,
                // then 228; a defence of 50 takes off 25, leaving 203. The product is 64-bit so
                // that large attacks don't overflow.
                const int64_t swing = static_cast<int64_t>(std::max(0, striker.fighter->attack)) *
                                      (kSwingFrom + dice.Below(kSwingSpread)) / kPercent * share / kPercent;
                // Every strike takes at least 1 and at most the life left. TargetOf returns only
                // standing foes, so the upper bound is never below the lower.
                const int damage = static_cast<int>(
                    std::clamp<int64_t>(swing - std::max(0, struck.fighter->defence) / 2, 1, struck.life));
                struck.life -= damage;
                if (struck.life <= 0) ++outcome.kills[side];
                outcome.strikes.push_back({.atMilliseconds = now,
                                           .side = static_cast<uint8_t>(side),
                                           .from = static_cast<uint8_t>(i),
                                           .to = static_cast<uint8_t>(target),
                                           .damage = damage,
                                           .lifeLeft = struck.life});
            }
        }
    }
    outcome.endsAtMilliseconds = std::min(now, end);
    const bool first = AnyStanding(units[0]), second = AnyStanding(units[1]);
    // With both sides standing, or neither as when both teams are empty, the winner stays
    // kNoWinner.
    if (first != second) outcome.winner = first ? 0 : 1;
    for (size_t side = 0; side < 2; ++side)
        for (const Unit& unit : units[side]) outcome.lifeLeft[side].push_back(std::max(0, unit.life));
    return outcome;
}

}  // namespace bout
