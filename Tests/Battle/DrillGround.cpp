/*
 * Writes a small set of game tables into a scratch folder and loads them, so that battle tests run
 * on known round numbers. Row helpers join default attributes with a unit's own, and the
 * constructor writes the tables before StaticDB reads them. Further helpers add skills, describe
 * heroes, and place or remove units in a running battle.
 */
#include "DrillGround.h"

#include <sstream>

#include "App/Format.h"
#include "Data/StaticDB.h"
#include "Engine/FileUtils.h"
#include "Support/Paths.h"

namespace {

// Later words hold over earlier ones of the same name.
std::string Element(const std::string& words, const std::string& children = "") {
    // One value is kept per name, so "Range=2 Range=8" gives Range='8'; the row helpers rely on
    // this to override their defaults. Values cannot contain spaces, because words are split at
    // them.
    std::map<std::string, std::string> attributes;
    std::istringstream stream(words);
    for (std::string word; stream >> word;)
        attributes[word.substr(0, word.find('='))] = word.substr(word.find('=') + 1);
    std::string element = "<Row";
    for (const auto& [name, value] : attributes) element += ' ' + name + "='" + value + "'";
    return element + '>' + children + "</Row>";
}

// The caller's words follow the defaults and so replace them. Attack is a separate parameter
// because it belongs to the nested level row, which these words do not reach.
std::string SoldierRow(int id, const std::string& own, int attack = 100) {
    return Element(Format("Id=%d Range=2 Attack_Speed=1000 Attack_Target=1 Move_Type=1 Move_Speed=150 ", id) + own,
                   Element(Format("Lvl=1 HP=1000 Attack=%d", attack)));
}

// The words in `kind` can override the outer row and those in `level` the nested one: a wall's
// Defense_Hp=300 replaces the 1000.
std::string BuildingRow(int id, const std::string& kind, const std::string& level = "") {
    return Element(Format("Id=%d Lattice1=4 Lattice2=1 ", id) + kind,
                   Element("Lvl=1 Defense_Hp=1000 Hp_Amplification=50 " + level));
}

std::string Buildings() {
    const std::string gun = "Defense_Attack=100 Defense_Attack_Speed=1000 Defense_Range=10 Attack_Target=3 War_Type=1 ";
    const std::string trap = "Defense_Hp=300 Defense_Range=3 Defense_Range2=2 Attack_Target=1 ";
    return BuildingRow(kHall, "SubType=1") + BuildingRow(kHouse, "SubType=9") +
           BuildingRow(kBarracks, "SubType=3", "Defense_Range=10") + BuildingRow(kTreasury, "SubType=6") +
           BuildingRow(kVault, "SubType=7") + BuildingRow(kTower, "Type=1 SubType=2", gun) +
           BuildingRow(kMortar, "Type=1 SubType=5",
                       gun + "Defense_Attack_Speed=9000 Defense_Range2=4 AOE_Type=2 AOE_Range=2 AOE_Number=8") +
           BuildingRow(kSpire, "Type=1 SubType=3", gun + "AOE_Type=1 AOE_Number=2") +
           BuildingRow(kWall, "Type=1 SubType=4 Lattice1=2 Lattice2=0", "Defense_Hp=300") +
           BuildingRow(kSite, "SubType=10 Lattice1=2 Lattice2=2", "Defense_Range=10 HeroAddin=20") +
           BuildingRow(kBomb, "Type=4 SubType=1 Lattice1=2", trap + "Attack_Percent=25 AOE_Number=5") +
           BuildingRow(kSnare, "Type=4 SubType=2 Lattice1=2", trap + Format("SkillID=%d", kSnareSkill)) +
           BuildingRow(kTotem, "Type=4 SubType=6 Lattice1=2", trap + "Defense_Attack_Speed=2000") +
           BuildingRow(kTree, "Type=3 SubType=1");
}

// Lists all 64 pairs of attack and defence type. Only attack 3 against defence 5 differs from 1,
// so a test can tell that the ratio is looked up, while other damage stays unscaled.
std::string Ratios() {
    std::string rows;
    for (int blow = 0; blow < 8; ++blow) {
        std::string armours;
        for (int armour = 0; armour < 8; ++armour)
            armours += Element(Format("DefenseType=%d Ratio=%s", armour, blow == 3 && armour == 5 ? "1.2" : "1"));
        rows += Element(Format("AttackType=%d", blow), armours);
    }
    return rows;
}

// Must write below the same folder that the DrillTables constructor sets as the resource root.
void Package(const std::string& name, const std::string& bytes) {
    WriteFile(ScratchDir() / "resources" / name, bytes);
}

}  // namespace

// Both roots are set first, so that lookups go to the scratch folder, and Init comes last because
// it needs the tables on disk.
DrillTables::DrillTables() {
    engine::FileUtils::instance().setResourceRoot((ScratchDir() / "resources").string());
    engine::FileUtils::instance().setWritablePath((ScratchDir() / "saved").string());
    // The language list names 2 as its default, and the file of that entry is the empty text table
    // written next.
    Package("font/lang.xml", R"(<L default="2"><l Id="2" file="en.xml"/></L>)");
    Package("en.xml", "<T/>");
    Table("AttackRatio.xml", Ratios());
    Table("Building.xml", Buildings());
    // The swordsman is the plain default row, and the others change only what sets them apart; the
    // dummy has no speed, range or attack.
    Table("Soldier.xml", SoldierRow(kSwordsman, "") + SoldierRow(kArcher, "Range=8 Attack_Target=3") +
                             SoldierRow(kFlyer, "Move_Type=2") + SoldierRow(kDummy, "Move_Speed=0 Range=0", 0) +
                             SoldierRow(kLooter, "Range_Target=3 Attack_Favorite=3") +
                             SoldierRow(kSapper, "Range_Target=5 Attack_Favorite=5"));
    const std::string hero =
        "HP=1000 HP_Grow=100 Attack=100 Attack_Grow=10 Range=2 Attack_Speed=1000 Attack_Target=3 Move_Type=1 "
        "Move_Speed=150 ";
    // Both heroes share the base words. For the statue the later zeros win, so "Attack=100 ...
    // Attack=0" ends as 0.
    Table("Hero.xml", Element(hero + Format("Id=%d Skill1=%d", kChampion, kOwnSkill)) +
                          Element(hero + Format("Id=%d Quality=1 Attack=0 Attack_Target=0 Range=0", kStatue)));
    // These tables get a root without rows, so the files exist but hold no entries.
    for (const char* empty : {"Skill.xml", "HeroLevels.xml", "HeroSkillLevels.xml", "Talent.xml", "Rank.xml"})
        Table(empty, "");
    StaticDB::Instance()->Init();
}

// Replaces the whole file. The root's attributes are inserted as given, so unlike the words passed
// to Element they need their own quotes.
void DrillTables::Table(const std::string& name, const std::string& rows, const std::string& rootAttributes) {
    Package("zt_data/" + name, "<Root " + rootAttributes + ">" + rows + "</Root>");
}

// Adds a skill to those collected so far and rewrites the table with all of them. It only writes
// the file and does not call Init again.
void DrillTables::skill(int id, const std::string& attributes) {
    m_skills += Element(Format("Id=%d Mark=%d Lvl=1 Chance=100 MagicChance=100 Attack_Target=3 ", id, id) + attributes);
    Table("Skill.xml", m_skills);
}

// The ids are narrowed to 16 bits, so values above 65535 would wrap round. Level and skill level
// are 1, matching the first level of the tables here.
ZT_Hero_Data DrillGround::Hero(int heroId, int uniqueId, int talentSkill) {
    return {.staticId = static_cast<uint16_t>(heroId),
            .talentSkillId = static_cast<uint16_t>(talentSkill),
            .uniqueId = static_cast<uint16_t>(uniqueId),
            .level = 1,
            .skillLevel = 1};
}

// Adds the hero without a scene node, then puts it at the centre of the cell. The returned pointer
// is dereferenced unchecked, so the battle must accept the hero.
CBaseSoldier& DrillGround::post(const ZT_Hero_Data& hero, point cell) {
    CBaseSoldier& unit = *battle.PushDefenderHero(hero, nullptr);
    unit.setPosition(centreOf(cell).x, centreOf(cell).y);
    return unit;
}

// Health is set to zero first, so the later steps see a dead unit. The unit is still passed on
// after deleteINode, so that call must leave the object itself alive.
void DrillGround::slay(CBaseObject& unit) {
    unit.SetCurrHP(0);
    battle.GetPolicy().deleteINode(unit);
    battle.FightLossTotal(unit);
}

// GoogleTest picks this function up by its name and signature, so a failed comparison shows a cell
// as "(3, 4)" instead of raw bytes.
void PrintTo(point cell, std::ostream* out) {
    *out << '(' << cell.x << ", " << cell.y << ')';
}
