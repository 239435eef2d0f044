// The levels of a family of kinds, soldiers or spells, of which one at a time can be upgraded.
#pragma once

#include <map>
#include <optional>

#include "Server/Account.h"

namespace server {

struct Research {
    static constexpr int kIdle = -1;

    int levelOf(int kind) const;
    bool isRunning() const { return upgrading != kIdle; }
    bool isDue(Time now) const { return isRunning() && doneAt <= now; }
    int secondsLeft(Time now) const { return isRunning() ? static_cast<int>(doneAt - now) : 0; }
    void start(int kind, Time end);
    // Answers the kind that has risen.
    int finish();

    std::map<int, int> levels;  // of those above level 1
    int upgrading = kIdle;
    Time doneAt = 0;
    SAVED_FIELDS(levels, upgrading, doneAt)
};

}  // namespace server
