// What the player brings into a battle, and what a battle leaves behind for the screens.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct T_BuffInfo;

// A soldier kind ready to be laid.
struct T_BattleSoldierInfo {
    int kind = 0;
    int level = 0;
    int count = 0;

    void SetSoldierNum(int number) { count = number; }
};

// A bought guild buff that the battle may use.
struct BattleBuff {
    int id = 0;
    const T_BuffInfo* info = nullptr;
};

// An attack on the city while the player was away.
struct BattleNotice {
    std::string attackerName;
    int battlePower = 0;
    int secondsAgo = 0;
};

// Destruction percent and stars of a battle's result byte.
struct WinFlag {
    int percent = 0;
    int stars = 0;
};
