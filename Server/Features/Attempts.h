// The attempts of a mode that come back one at a time on a clock until the day's number is full again, as the
// arena, the campaign's dungeons, the monster sieges and the hero trials count them. Each mode keeps the count and the
// clock in its own saved state; an `Attempts` works on them there for as long as it lives.
#pragma once

#include <optional>

#include "Server/Account.h"

namespace server {

class Attempts {
public:
    // `left` is none until first counted, and the pool starts full; `nextAt` is none while it is full.
    Attempts(std::optional<int>& left, std::optional<Time>& nextAt, int cap, Time period);

    int left() const { return *m_left; }
    // One fewer; the clock starts when the pool was full.
    void take(Time now);
    // Whether catchUp(now) has anything to do: it may be asked of the saved clock without taking the state to change.
    static bool due(const std::optional<Time>& nextAt, Time now) { return nextAt && *nextAt <= now; }
    // Brings back each attempt whose time has come; true when one came back.
    bool catchUp(Time now);
    // Full again, and the clock stops.
    void fill();
    // Until the next attempt comes back; 0 while the pool is full.
    Time secondsToNext(Time now) const;

private:
    std::optional<int>& m_left;
    std::optional<Time>& m_nextAt;
    int m_cap;
    Time m_period;
};

}  // namespace server
