// The clock of the guild modes' seasons. Every season runs the same three phases one after another: a time to get
// ready (the sign-up, or a territory war's preparation), the war itself, and a time after it (between seasons, or the
// result). Seasons follow one another from a first moment without a gap, so the phase of any moment follows from the
// clock alone and a server that was down picks the right one up again.
#pragma once

#include <cstdint>

#include "Server/Account.h"
#include "Server/Options.h"

namespace server {

enum class SeasonPhase { SignUp = 0, War = 1, Between = 2 };

class SeasonClock {
public:
    // Lengths below a second count as one; no season starts before `firstStart`.
    SeasonClock(Options::SeasonLengths lengths, Time firstStart);

    // From 1; 0 before the first season.
    int64_t seasonAt(Time now) const;
    SeasonPhase phaseAt(Time now) const;
    // Until the phase of `now` ends; before the first season, until it begins.
    Time secondsLeft(Time now) const;
    // When the war of the season of `now` begins and ends (the first season's before it begins).
    Time warStartOf(int64_t season) const;
    Time warEndOf(int64_t season) const;
    // Until the next war begins, or until the running one ends: what the game counts down.
    Time untilWarChanges(Time now) const;

private:
    Time cycle() const { return m_signUp + m_war + m_between; }
    Time intoSeason(Time now) const;

    Time m_signUp;
    Time m_war;
    Time m_between;
    Time m_firstStart;
};

// The clock of the guild modes in this world, from the server's options; its first season begins when the world was
// first opened.
SeasonClock guildSeasonClock(World& world);
// Another mode's clock with its own lengths, from the same first moment.
SeasonClock seasonClockOf(World& world, Options::SeasonLengths lengths);

}  // namespace server
