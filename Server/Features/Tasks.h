// The deeds that achievements and main tasks count, for the features where they happen. The rules of the goals
// themselves are in Tasks.cpp.
#pragma once

#include <cstdint>

#include "Server/Account.h"

namespace server {

// As "Achievement.xml" numbers its kinds and "MainTask.xml" its "Feat".
enum class Feat {
    Keep = 1,
    Treasury = 2,
    Vault = 3,
    Barracks = 4,
    Wall = 5,
    ObstaclesCleared = 6,
    DungeonStars = 7,
    RaidsWon = 8,
    GoldLooted = 9,
    CrystalLooted = 10,
    SoldiersTrained = 11,
    HeroesRecruited = 12,
    ArenaWins = 13,
    BattlePower = 14,
    MinesCollected = 15,
    DungeonsWon = 16,
    SpellsPrepared = 17,
};

// Adds to what the player has done of a counted deed. The goals that count it are told after the request.
void countDeed(Account& account, Feat feat, int64_t amount = 1);
// What the player has done of it so far.
int64_t deedsDone(const Account& account, Feat feat);

}  // namespace server
