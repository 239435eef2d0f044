// The player's training queues, the running soldier upgrade, and the losses of the current battle.
#pragma once

#include <cstdint>
#include <list>
#include <map>
#include <vector>

// The soldiers of one kind in a barracks' queue.
struct BuildSoldier {
    uint16_t soldierId = 0;
    uint16_t count = 0;
    float secondsLeft = 0;  // for all of them
    int secondsEach = 0;
};

struct T_BattleLostSoldierInfo {
    int soldierId = 0;
    int count = 0;
    int buildingId = 0;
};

struct SoldierState {
    static constexpr int kNone = -1;

    std::map<int, std::list<BuildSoldier>> queues;  // by building id; never empty
    int upgradingId = kNone;
    float upgradeSeconds = 0;
    std::vector<T_BattleLostSoldierInfo> battleLosses;
};
