/*
 * Decides whether each way into a game mode is open and words what is missing. A fixed table gives
 * each way its needs, and Missing walks them in order, testing each against the main player's
 * buildings, Keep level or battle power. IsOpen, PassOrRefuse and NeedsToOpen all rest on that
 * first missing need, while WhatOpens goes through the whole list to name every missing building
 * at once. Nothing is cached, so an answer holds only for the moment of the call, and the main
 * player must exist by then.
 */
#include "Model/Gates.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "App/Format.h"
#include "App/TextUtil.h"
#include "Data/Records/Building.h"
#include "Data/StaticDB.h"
#include "Data/StaticDB_ST.h"
#include "Model/Objects/Building.h"
#include "Model/Player.h"
#include "Net/Messages/BuildingBases.h"
#include "UIKit/MsgInfoFrame.h"

namespace {

using Kind = Need::Kind;

constexpr TextId kNoHeroAltar{34219};
constexpr TextId kNoItemHouse{34377};
constexpr TextId kNoJewelHouse{38298};
constexpr TextId kNoGuildHouse{36159};
constexpr TextId kNoGuildHouseForActivities{40090};
constexpr TextId kEditorLocked{34272};
constexpr int kEditorKeepLevel = 6;
constexpr TextId kBoardLocked{40087};
constexpr int kBoardKeepLevel = 7;
constexpr TextId kNeedsBattlePower{34549};
constexpr TextId kNoArena{31391};
constexpr TextId kNoDrillYard{31392};
constexpr TextId kNoSpellWorkshop{40100};
constexpr uint32_t kRunesPower = 10000;

// What a way's line says is missing: a building the Keep allows already, one that waits for a higher Keep, the Keep's
// level, a battle power (with the player's own beside it).
constexpr TextId kOpensWithBuilding{163000};
constexpr TextId kOpensWithBuildingAtKeep{163001};
constexpr TextId kOpensAtKeep{163002};
constexpr TextId kOpensAtPower{163003};
constexpr TextId kNeedsBuildingAt{165200};
constexpr TextId kNeedsPower{168400};
constexpr TextId kNeedsBuilding{168401};
// Two buildings that a way waits on.
constexpr TextId kBuildingAndBuilding{172901};

constexpr Need kHeroAltarNeed{Kind::Building, kHeroAltar, kNoHeroAltar};
constexpr Need kItemHouseNeed{Kind::Building, kItemHouse, kNoItemHouse};
constexpr Need kArenaNeed{Kind::Placed, kArena, kNoArena};

constexpr Need Power(uint32_t power) {
    return {Kind::BattlePower, power, kNeedsBattlePower};
}

// A negative limit is raised to 0 before the cast; otherwise -1 would turn into 4294967295 and
// shut the way for good.
uint32_t SandTablePower() {
    return static_cast<uint32_t>(std::max(StaticDB_ST::Instance()->GetSTPowerLimit(), 0));
}

// The array has room for two needs, and count says how many are real. An unused second entry is
// zero-filled, which reads as a Building need for base id 0, so it must never be tested.
struct Row {
    Way way;
    Need needs[2];
    int count;
};

// The order of needs within a row matters, as the first one missing gives the refusal: ArenaLeague
// speaks of the arena before the battle power. A way with two needs must have 2 as its count, or
// the second is ignored.
constexpr Row kRows[] = {
    {Way::Recruit, {kHeroAltarNeed}, 1},
    {Way::Heroes, {kHeroAltarNeed}, 1},
    {Way::TradingPost, {kItemHouseNeed}, 1},
    {Way::BingoCard, {{Kind::Placed, kItemHouse, kNoItemHouse}}, 1},
    {Way::ActivityRewards, {kItemHouseNeed, {Kind::Building, kJewelHouse, kNoJewelHouse}}, 2},
    {Way::GuildJoin, {{Kind::Building, kGuildHouse, kNoGuildHouse}}, 1},
    {Way::GuildActivities, {{Kind::Building, kGuildHouse, kNoGuildHouseForActivities}}, 1},
    {Way::MonsterAttack, {Power(BATTLE_POWER_OPEN_MONSTER_ATTACK)}, 1},
    {Way::HeroTrial, {Power(BATTLE_POWER_OPEN_HERO_TRIAL)}, 1},
    {Way::TeamDungeon, {Power(BATTLE_POWER_OPEN_TEAM_ATTACK)}, 1},
    {Way::LostRealm, {{Kind::BattlePower, BATTLE_POWER_OPEN_LOST_REALM, kNeedsBattlePower, SandTablePower}}, 1},
    {Way::TeamDefend, {Power(BATTLE_POWER_OPEN_TEAM_DEFEND)}, 1},
    {Way::LayoutEditor, {{Kind::KeepLevel, kEditorKeepLevel, kEditorLocked}}, 1},
    {Way::League, {Power(BATTLE_POWER_OPEN_EXPEDITION)}, 1},
    {Way::BestOfThree, {Power(BATTLE_POWER_OPEN_LOST_BATTLE_FIELD)}, 1},
    {Way::Runes, {Power(kRunesPower)}, 1},
    {Way::Arena, {kArenaNeed}, 1},
    {Way::ArenaLeague, {kArenaNeed, Power(BATTLE_POWER_OPEN_EXPEDITION)}, 2},
    {Way::DrillYard, {{Kind::Placed, kTrainingBase, kNoDrillYard}}, 1},
    {Way::SpellWorkshop, {{Kind::Building, kSpellRoom, kNoSpellWorkshop}}, 1},
    {Way::Gear, {{Kind::Building, kJewelHouse, kNoJewelHouse}}, 1},
    {Way::RuneDraw, {{Kind::Placed, kItemHouse, kNoItemHouse}}, 1},
    {Way::BountyBoard, {{Kind::KeepLevel, kBoardKeepLevel, kBoardLocked}}, 1},
};

// Without a city centre the level counts as 0, so any Keep level need above 0 stays unmet.
int KeepLevel() {
    const Building* keep = GetMainPlayer()->GetCityCenter();
    return keep ? keep->GetLvl() : 0;
}

// Building looks for a level of at least 1, while Placed is content with a count above zero. The
// battle power goes through ValueOf, so that a value read from the tables is respected.
bool Has(const Need& need) {
    const Player& player = *GetMainPlayer();
    switch (need.kind) {
        case Kind::Building: {
            const Building* building = player.GetBuildingByBaseId(static_cast<uint16_t>(need.value));
            return building && building->GetLvl() >= 1;
        }
        case Kind::Placed: return player.GetBuildingNumByID(static_cast<uint16_t>(need.value)) > 0;
        case Kind::KeepLevel: return KeepLevel() >= static_cast<int>(need.value);
        case Kind::BattlePower: return player.GetBattlePower() >= ValueOf(need);
    }
    return false;
}

std::string BuildingName(uint32_t baseId) {
    const T_BuildInfo* info = StaticDB::Instance()->GetBuildInfo(static_cast<uint16_t>(baseId));
    return info ? GetTextInfo(info->NameId) : std::string();
}

}  // namespace

// Where a reader is set, the need's own value is ignored. Code that shows or compares a battle
// power must call this rather than use the field.
uint32_t ValueOf(const Need& need) {
    return need.read ? need.read() : need.value;
}

// The span points into the static table, so it stays valid and owns nothing. A way without a row
// gets an empty span and therefore counts as open.
std::span<const Need> NeedsOf(Way way) {
    for (const Row& row : kRows)
        if (row.way == way) return {row.needs, static_cast<size_t>(row.count)};
    return {};
}

const Need* Missing(Way way) {
    for (const Need& need : NeedsOf(way))
        if (!Has(need)) return &need;
    return nullptr;
}

bool IsOpen(Way way) {
    return Missing(way) == nullptr;
}

// Only the battle power refusal is given a number to fill in, so the two kinds of text need
// separate calls.
bool PassOrRefuse(Way way) {
    const Need* need = Missing(way);
    if (!need) return true;
    if (need->kind == Kind::BattlePower) {
        Toast(need->refusal, Grouped{ValueOf(*need)});
    } else {
        Toast(need->refusal);
    }
    return false;
}

std::string WhatOpens(Way way) {
    // Every building that the way still waits on, so that building one never uncovers another, from the highest Ember
    // Keep level that any of them waits for; without one, the first Keep level or battle power still to reach.
    std::string buildings;
    int keep = 0;
    std::vector<std::string> others;
    for (const Need& need : NeedsOf(way)) {
        if (Has(need)) continue;
        switch (need.kind) {
            case Kind::Building:
            case Kind::Placed: {
                const std::string name = BuildingName(need.value);
                buildings = buildings.empty() ? name : Format(GetTextInfo(kBuildingAndBuilding), buildings, name);
                // The highest limit wins: if two missing buildings wait for Keep levels 4 and 9
                // and the Keep is at 6, the line names both buildings and level 9. At Keep level 9
                // the line names the buildings alone.
                keep = std::max(keep, GetMainPlayer()->GetLimitLvl(static_cast<uint16_t>(need.value)));
                break;
            }
            case Kind::KeepLevel:
                others.push_back(Format(GetTextInfo(kOpensAtKeep), static_cast<int>(need.value)));
                break;
            case Kind::BattlePower:
                others.push_back(Format(GetTextInfo(kOpensAtPower), Grouped{ValueOf(need)},
                                        Grouped{GetMainPlayer()->GetBattlePower()}));
                break;
        }
    }
    std::string line;
    if (!buildings.empty()) {
        line = keep > KeepLevel() ? Format(GetTextInfo(kOpensWithBuildingAtKeep), buildings, keep)
                                  : Format(GetTextInfo(kOpensWithBuilding), buildings);
    }
    // Missing buildings take precedence over the rest. With neither the arena nor the power,
    // ArenaLeague's line names just the arena; the power appears once the arena stands.
    return line.empty() && !others.empty() ? others.front() : line;
}

std::string WhatOpensTheFirst(std::span<const Way> ways) {
    const Way* first = nullptr;
    const Need* nearest = nullptr;
    for (const Way& way : ways) {
        const Need* need = Missing(way);
        // One open way is enough to end the search with an empty text, even if shut ways came
        // before it.
        if (!need) return {};
        // Values are compared only within the same kind, and buildings are never ranked. Powers of
        // 5000 and then 3000 choose the second way; a Keep level followed by a battle power keeps
        // the first. Equal values also keep the earlier way.
        const bool nearer = nearest && need->kind == nearest->kind && need->kind != Kind::Building &&
                            need->kind != Kind::Placed && ValueOf(*need) < ValueOf(*nearest);
        if (!nearest || nearer) {
            first = &way;
            nearest = need;
        }
    }
    return first ? WhatOpens(*first) : std::string();
}

// Names only the first missing need, so a way that lacks two things shows the second after the
// first is met.
std::string NeedsToOpen(Way way) {
    const Need* need = Missing(way);
    if (!need) return {};
    switch (need->kind) {
        case Kind::Building:
        case Kind::Placed: return Format(GetTextInfo(kNeedsBuilding), BuildingName(need->value));
        // The Keep is worded like any other building that must reach a level, with its name taken
        // from the tables.
        case Kind::KeepLevel: return NeedsBuildingAt(kCityCentre, static_cast<int>(need->value));
        case Kind::BattlePower: return Format(GetTextInfo(kNeedsPower), Grouped{ValueOf(*need)});
    }
    return {};
}

std::string NeedsBuildingAt(uint16_t baseId, int level) {
    return Format(GetTextInfo(kNeedsBuildingAt), BuildingName(baseId), level);
}
