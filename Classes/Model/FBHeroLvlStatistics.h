// Reports once a day, for analytics, how many heroes the player has in each of the high level bands.
#pragma once

#include <map>

class FBHeroLvlStatistics {
public:
    // Counts the heroes, at most once until Reset, and not on the day of the previous login.
    void Collect();
    // Posts the lowest band that is left.
    void Update();
    void Reset() { *this = {}; }

private:
    bool m_collected = false;
    std::map<int, int> m_heroesByBand;
};
