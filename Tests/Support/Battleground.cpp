#include "Support/Battleground.h"

#include <bit>
#include <stdexcept>

#include "Data/StaticDB.h"
#include "Engine/FileUtils.h"
#include "Net/Messages/Dungeon.h"
#include "Support/Paths.h"

namespace {

constexpr int kWallWidth = 2;

// FNV-1a, a whole value at a time.
class Hash {
public:
    explicit Hash(uint64_t start) : m_value(start ^ 0xCBF29CE484222325) {}

    void add(auto... values) { (mix(static_cast<double>(values)), ...); }
    uint64_t value() const { return m_value; }

private:
    void mix(double value) { m_value = std::rotl((m_value ^ std::bit_cast<uint64_t>(value)) * 0x100000001B3, 23); }

    uint64_t m_value;
};

void addUnit(Hash& hash, const CBaseObject& unit) {
    const T_ObjectSpellInfo& spell = unit.spell;
    hash.add(unit.GetPrimaryID(), unit.getPosition().x, unit.getPosition().y, unit.facing, unit.IsMoving(),
             unit.GetCurrHP(), unit.GetMaxHP(), unit.GetCurrMp(), unit.GetAttack(), unit.lastAttack,
             unit.target ? unit.target->GetPrimaryID() : 0);
    hash.add(spell.status, spell.moveSpeedFactor, spell.damageTakenFactor, spell.rageGainFactor,
             spell.attackIntervalFactor, spell.attackFactor, spell.healingFactor, spell.lifeSteal, spell.reflect,
             spell.singleReflect, spell.damageCap, spell.revivesOnce, spell.damageImproveValue);
    for (const int16_t bonus : spell.ratingBonus) hash.add(bonus);
}

}  // namespace

void LoadShippedTables() {
    engine::FileUtils::instance().setResourceRoot(ResourcesDir().string());
    engine::FileUtils::instance().setWritablePath(ScratchDir().string());
    StaticDB& db = *StaticDB::Instance();
    db.Init();
    int step = 0;
    for (int call = 0; !db.InitData(step); ++call)
        if (call > 2 * db.GetTableCount()) throw std::runtime_error("a table does not load");
}

Battleground::Battleground(uint32_t seed, bool reporting) {
    BattleHost::Replace(this);
    const CBaseAreaInfo area(64, 32, kGridSize, kGridSize, 3400, 2550);
    battle.InitRegionInfo(0);
    battle.GetRegion().SetAreaInfo(&area);
    frontEnd.SetBattleMode({.seed = seed, .reportMode = reporting});
}

Battleground::~Battleground() {
    battle.EndBattle();
    BattleHost::Replace(nullptr);
}

CBaseBuilding& Battleground::build(int baseId, point cell, int level, int stored) {
    const EctypeBuilding record{stored,
                                ++m_lastBuildingId,
                                static_cast<uint16_t>(cell.x),
                                static_cast<uint16_t>(cell.y),
                                static_cast<uint8_t>(level - 1),
                                static_cast<uint8_t>(baseId)};
    return *battle.PushDungeonBuilding(record, nullptr);
}

void Battleground::wallIn(int baseId, point first, point last, int level) {
    for (int y = first.y; y <= last.y; y += kWallWidth)
        for (int x = first.x; x <= last.x; x += kWallWidth)
            if (x == first.x || x == last.x || y == first.y || y == last.y) build(baseId, {x, y}, level);
}

void Battleground::start(E_Game_State mode) {
    state = mode;
    frontEnd.Start(mode);
}

CBaseSoldier& Battleground::drop(int soldierId, point cell, int level) {
    return *frontEnd.DropSoldier(static_cast<uint16_t>(soldierId), static_cast<uint8_t>(level), centreOf(cell),
                                 nullptr);
}

CBaseSoldier& Battleground::drop(const ZT_Hero_Data& hero, point cell) {
    return *frontEnd.DropHero(hero, centreOf(cell), nullptr);
}

void Battleground::run(int steps) {
    while (steps-- > 0) battle.Run();
}

int Battleground::runUntil(const std::function<bool()>& done, int limit) {
    for (int steps = 0; steps <= limit; ++steps, battle.Run())
        if (done()) return steps;
    return -1;
}

uint64_t Battleground::fingerprint(uint64_t previous) const {
    Hash hash(previous);
    const Region& region = battle.GetRegion();
    for (const CBaseObject* unit : region.GetBuildingList()) addUnit(hash, *unit);
    for (const CBaseObject* unit : region.GetSoldiersList()) addUnit(hash, *unit);
    for (const CBaseObject* unit : region.GetHeroList()) addUnit(hash, *unit);
    return hash.value();
}

void Battleground::note(std::string what, std::initializer_list<int> values) {
    for (const int value : values) what += ' ' + std::to_string(value);
    told.push_back(std::move(what));
}
