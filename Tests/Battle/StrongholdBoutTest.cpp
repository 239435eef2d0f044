// The stronghold bout that the server decides and the game shows: the same heroes and seed give the same strikes,
// life is worn down to 0 and no further, the fallen do not fight, fatigue weakens, and a bout runs out of time.
#include <gtest/gtest.h>

#include <algorithm>

#include "Battle/Bout/StrongholdBout.h"

namespace {

// Hero ids and cells count from 1, whereas strikes and results name a fighter by its index from 0.
bout::Side SideOf(int count, int life, int attack, int defence = 0) {
    bout::Side side;
    for (int i = 0; i < count; ++i)
        side.fighters.push_back({.heroId = i + 1, .cell = i + 1, .maxLife = life, .life = life, .attack = attack,
                                 .defence = defence});
    return side;
}

// Lists of different length are unequal too, so a bout that merely stops earlier does not pass for
// the same.
bool SameStrikes(const bout::Outcome& a, const bout::Outcome& b) {
    return std::ranges::equal(a.strikes, b.strikes, [](const bout::Strike& x, const bout::Strike& y) {
        return x.atMilliseconds == y.atMilliseconds && x.side == y.side && x.from == y.from && x.to == y.to &&
               x.damage == y.damage && x.lifeLeft == y.lifeLeft;
    });
}

TEST(StrongholdBout, TheSameHeroesAndSeedGiveTheSameBoutAndAnotherSeedAnother) {
    const std::array sides{SideOf(5, 900, 120, 10), SideOf(4, 1100, 100, 20)};
    const bout::Outcome first = bout::Decide(sides, 77, 90), again = bout::Decide(sides, 77, 90);
    // Two empty lists would be equal and prove nothing.
    ASSERT_FALSE(first.strikes.empty());
    EXPECT_TRUE(SameStrikes(first, again));
    EXPECT_EQ(first.winner, again.winner);
    EXPECT_EQ(first.lifeLeft, again.lifeLeft);
    EXPECT_FALSE(SameStrikes(first, bout::Decide(sides, 78, 90)));
}

TEST(StrongholdBout, StrikesWearLifeDownToNoneAndTheSideLeftStandingWins) {
    const std::array sides{SideOf(5, 2000, 300), SideOf(2, 500, 50)};
    const bout::Outcome outcome = bout::Decide(sides, 5, 90);
    EXPECT_EQ(outcome.winner, 0);
    EXPECT_EQ(outcome.kills[0], 2);
    EXPECT_EQ(outcome.lifeLeft[1], (std::vector{0, 0}));
    // A second account of everyone's life, kept only from the strikes. It must agree with the
    // bout's own figures after every strike and at the end.
    std::array<std::vector<int>, 2> life{std::vector(5, 2000), std::vector(2, 500)};
    for (const bout::Strike& strike : outcome.strikes) {
        // A strike names the side that deals it, so the one struck stands on the other, 1 - side.
        int& struck = life[1 - strike.side][strike.to];
        ASSERT_GT(struck, 0) << "nobody strikes the fallen";
        ASSERT_GT(life[strike.side][strike.from], 0) << "the fallen do not strike";
        ASSERT_GE(strike.damage, 1);
        struck -= strike.damage;
        ASSERT_EQ(struck, strike.lifeLeft);
        // The damage listed is what was really taken: a fighter with 50 points left can lose 50 at
        // most, however strong the attack.
        ASSERT_GE(struck, 0) << "no strike takes more than is left";
    }
    EXPECT_EQ(life[0], outcome.lifeLeft[0]);
    EXPECT_LE(outcome.endsAtMilliseconds, 90'000);
}

TEST(StrongholdBout, TheFallenStayOutAndASideWithNobodyLosesAtOnce) {
    std::array sides{SideOf(3, 800, 100), SideOf(2, 800, 100)};
    // Only the present life is set to 0 and maxLife stays 800, as for heroes who fell in an
    // earlier bout.
    sides[1].fighters[0].life = 0;
    sides[1].fighters[1].life = 0;
    const bout::Outcome outcome = bout::Decide(sides, 9, 90);
    EXPECT_EQ(outcome.winner, 0);
    EXPECT_TRUE(outcome.strikes.empty());
    EXPECT_EQ(outcome.endsAtMilliseconds, 0);
}

TEST(StrongholdBout, TimeRunsOutWithBothSidesStandingAndFatigueWeakensTheStrikes) {
    // A million points cannot be worn down by attacks of 10 in five seconds, so the clock has to
    // end the bout, at 5 * 1000 milliseconds.
    const std::array tough{SideOf(1, 1'000'000, 10), SideOf(1, 1'000'000, 10)};
    const bout::Outcome timedOut = bout::Decide(tough, 3, 5);
    EXPECT_EQ(timedOut.winner, bout::kNoWinner);
    EXPECT_EQ(timedOut.endsAtMilliseconds, 5'000);

    std::array fresh{SideOf(1, 1'000'000, 1000), SideOf(1, 1'000'000, 1000)};
    std::array tired = fresh;
    // Only side 0 is weakened, and dealt measures what side 1 lost, so the two bouts differ in
    // nothing but the fatigue.
    tired[0].weakenPercent = 50;
    const auto dealt = [](const bout::Outcome& outcome) {
        return 1'000'000 - outcome.lifeLeft[1][0];
    };
    const int freshDamage = dealt(bout::Decide(fresh, 4, 10)), tiredDamage = dealt(bout::Decide(tired, 4, 10));
    // Half the damage is expected, with a margin for chance: if the fresh side deals 20,000, the
    // tired one must deal between 8,000 and 12,000.
    EXPECT_GT(tiredDamage, freshDamage * 4 / 10);
    EXPECT_LT(tiredDamage, freshDamage * 6 / 10);
}

}  // namespace
