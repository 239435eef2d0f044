// The campaign: what holds each dungeon, which of them the player may attack, the stars won there, the attempts that
// refill with time, and sweeps of the dungeons already taken with three stars.
#pragma once

#include <span>
#include <vector>

#include "Net/Messages/Dungeon.h"
#include "Server/Account.h"

namespace server {

// A soldier garrison of a dungeon, housed in one of its buildings.
struct DungeonSoldiers {
    int buildingId = 0;
    int soldierId = 0;
    int count = 0;
    int level = 1;
};

// A hero that defends a dungeon from a hero site.
struct DungeonHero {
    int heroId = 0;  // fits a byte, unique within the dungeon
    int baseId = 0;
    int level = 1;
    int skillLevel = 1;
    int siteBuildingId = 0;
};

// A dungeon as the battle's answers send it: buildings, then soldiers, heroes and the heroes' strength in towers.
struct DungeonLayout {
    int dungeonId = 0;
    std::vector<EctypeBuilding> buildings;
    std::vector<DungeonSoldiers> soldiers;
    std::vector<DungeonHero> heroes;
    std::vector<EctypeBuildingPlus> towerHeroes;
};

// Null for a dungeon that the tables do not hold.
const DungeonLayout* dungeonLayout(World& world, int dungeonId);

using DungeonRefusal = MSG_RESP_ECTYPEINFO::Refusal;

// Whether the player may start a battle in the dungeon now.
DungeonRefusal mayAttackDungeon(Account& account, int dungeonId);

// What a finished battle brought. Heroes' experience is their new total.
struct DungeonOutcome {
    int money = 0;
    int crystal = 0;
    int honor = 0;
    int heroClips = 0;
    int experience = 0;  // what each hero that fought gained
    struct HeroExperience {
        int heroId = 0;
        int exp = 0;
    };
    std::vector<HeroExperience> heroes;
};

// Records a battle that has ended with `stars` (0 a defeat): it takes an attempt, keeps the best stars (which may open
// the next dungeons), and on a victory pays the dungeon's rewards and gives experience to the heroes that fought. The
// client hears of the stars, attempts and balances.
DungeonOutcome finishDungeonBattle(Account& account, int dungeonId, int stars, std::span<const int> heroIds);

// The stars won in all dungeons together.
int dungeonStarTotal(const Account& account);
// The best stars won in one dungeon; 0 before its first victory.
int dungeonStars(const Account& account, int dungeonId);

}  // namespace server
