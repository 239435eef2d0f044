// Battles on small tables of round numbers, to which a test adds the skills that it needs.
#pragma once

#include <gmock/gmock.h>

#include "Support/Battleground.h"

// Soldiers have 1000 HP and strike for 100 every second. A dummy neither moves nor strikes.
enum SoldierId { kSwordsman = 1, kArcher, kFlyer, kDummy, kLooter, kSapper };
// Buildings have 1000 HP and are 4 cells wide; walls and traps have 300 and are 2 wide.
enum BuildingId {
    kHall = 1,
    kHouse,
    kBarracks,
    kTreasury,
    kVault,
    kTower,
    kMortar,
    kSpire,
    kWall,
    kSite,
    kBomb,
    kSnare,
    kTotem,
    kTree
};
// As the soldiers, with 100 HP and 10 attack more for each level. The champion's skill has the mark kOwnSkill.
enum HeroId { kChampion = 100, kStatue };
constexpr int kOwnSkill = 900;
constexpr int kSnareSkill = 901;

class DrillTables {
protected:
    DrillTables();

    // Replaces a table; call it before the table is first used.
    static void Table(const std::string& name, const std::string& rows, const std::string& rootAttributes = "");
    // "Cast_Type=1 BufferType=4,7". Unless given: level 1, its own mark, sure chances and both layers.
    void skill(int id, const std::string& attributes);

private:
    std::string m_skills;
};

class DrillGround : public testing::Test, protected DrillTables, protected Battleground {
protected:
    static ZT_Hero_Data Hero(int heroId, int uniqueId = 1, int talentSkill = 0);
    // A defending hero without a site.
    CBaseSoldier& post(const ZT_Hero_Data& hero, point cell);
    // Kills the unit as a blow would.
    void slay(CBaseObject& unit);
    static int Lost(const CBaseObject& unit) { return unit.GetMaxHP() - unit.GetCurrHP(); }
};

void PrintTo(point cell, std::ostream* out);
