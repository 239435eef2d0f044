/*
 * Works out season numbers, phases and countdowns by arithmetic on the time since a first start,
 * so no season is ever recorded. The world saves that start alone, set by the first call of
 * seasonClockOf, and clocks of different lengths all count from it.
 */
#include "Server/Features/SeasonClock.h"

#include <algorithm>
#include <utility>

#include "Server/Feature.h"
#include "Server/World.h"

namespace server {

// The floor of one keeps cycle() above zero, which seasonAt and intoSeason divide by.
SeasonClock::SeasonClock(Options::SeasonLengths lengths, Time firstStart)
    : m_signUp(std::max<Time>(1, lengths.signUp)),
      m_war(std::max<Time>(1, lengths.war)),
      m_between(std::max<Time>(1, lengths.between)),
      m_firstStart(firstStart) {}

int64_t SeasonClock::seasonAt(Time now) const {
    // With phases of 10, 20 and 5 from 100, moment 134 is in season 1 and 135 opens season 2.
    return now < m_firstStart ? 0 : (now - m_firstStart) / cycle() + 1;
}

// Callers rule out moments before the first start, whose negative remainder would pass for
// sign-up.
Time SeasonClock::intoSeason(Time now) const {
    return (now - m_firstStart) % cycle();
}

SeasonPhase SeasonClock::phaseAt(Time now) const {
    if (now < m_firstStart) return SeasonPhase::Between;
    const Time into = intoSeason(now);
    if (into < m_signUp) return SeasonPhase::SignUp;
    return into < m_signUp + m_war ? SeasonPhase::War : SeasonPhase::Between;
}

Time SeasonClock::secondsLeft(Time now) const {
    if (now < m_firstStart) return m_firstStart - now;
    const Time into = intoSeason(now);
    if (into < m_signUp) return m_signUp - into;
    if (into < m_signUp + m_war) return m_signUp + m_war - into;
    return cycle() - into;
}

Time SeasonClock::warStartOf(int64_t season) const {
    return m_firstStart + std::max<int64_t>(season - 1, 0) * cycle() + m_signUp;
}

Time SeasonClock::warEndOf(int64_t season) const {
    return warStartOf(season) + m_war;
}

Time SeasonClock::untilWarChanges(Time now) const {
    if (phaseAt(now) == SeasonPhase::War) return warEndOf(seasonAt(now)) - now;
    // After a war the next season's counts: in that example, moment 132 gives season 2, whose war
    // starts at 145, so 13.
    const int64_t next = phaseAt(now) == SeasonPhase::SignUp ? seasonAt(now) : seasonAt(now) + 1;
    return warStartOf(std::max<int64_t>(next, 1)) - now;
}

namespace {

// When this world's guild seasons began: the first moment that it ran.
struct SeasonEpoch {
    Time firstStart = 0;
    SAVED_AS("guild_season_epoch", firstStart)
};

}  // namespace

SeasonClock guildSeasonClock(World& world) {
    return seasonClockOf(world, world.options().guildSeason);
}

SeasonClock seasonClockOf(World& world, Options::SeasonLengths lengths) {
    // Zero means not yet set.
    if (const Time first = std::as_const(world).state<SeasonEpoch>().firstStart; first != 0) return {lengths, first};
    world.state<SeasonEpoch>().firstStart = world.now();
    return {lengths, world.now()};
}

}  // namespace server
