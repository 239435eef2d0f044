/*
 * Keeps the player's buildings by ID, along with their sign texts and the levels of heroes bound
 * to them. _addBuilding registers a building, shows it if asked and then applies its effect on the
 * storage maximums; _removeBuilding undoes the links before it destroys the object. Sign texts are
 * kept apart from the buildings, so a text and its building may arrive in either order. The
 * counting methods read their limits from the static data for the city center.
 */
#include <algorithm>
#include <ranges>

#include "App/Arithmetic.h"
#include "Battle/SceneBattleInterface.h"
#include "Data/Records/Building.h"
#include "Data/Records/HeroGrowth.h"
#include "Data/StaticDB.h"
#include "Model/Objects/GameObjectManager.h"
#include "Model/PlayerBase.h"
#include "Net/Messages/Building.h"
#include "Scene/Scenes/BaseScene.h"

namespace {

constexpr int kFreeQueues = 2;

// A building that depends on another base counts as that base. If 21 depends on 20, it adds to the
// number of 20 and not to that of 21.
uint16_t CountedAs(const T_BuildInfo& info) {
    return info.DependBaseId != 0 ? info.DependBaseId : info.Id;
}

template <class Matches>
Building* FirstOf(const IPlayer::Buildings& buildings, Matches matches) {
    const auto all = std::views::values(buildings);
    const auto found = std::ranges::find_if(all, matches);
    return found == all.end() ? nullptr : *found;
}

}  // namespace

Building* PlayerBase::GetBuilding(int buildingId) const {
    const auto found = m_buildings.find(buildingId);
    return found == m_buildings.end() ? nullptr : found->second;
}

Building* PlayerBase::FindBuilding(BuildingKind kind) const {
    return FirstOf(m_buildings, [kind](const Building* building) { return building->Is(kind); });
}

Building* PlayerBase::GetBuildingByBaseId(uint16_t baseId) const {
    return FirstOf(m_buildings, [baseId](const Building* building) { return building->GetBaseID() == baseId; });
}

Building* PlayerBase::GetBuildingByBaseIdMaxLvl(uint16_t baseId) const {
    Building* highest = nullptr;
    for (const auto& [id, building] : m_buildings) {
        // The strict comparison keeps the first one met when levels are equal.
        if (building->GetBaseID() == baseId && (!highest || building->GetLvl() > highest->GetLvl())) highest = building;
    }
    return highest;
}

int PlayerBase::GetBuildingNumByIdLvl(uint16_t baseId, uint8_t leastLevel) const {
    return static_cast<int>(std::ranges::count_if(std::views::values(m_buildings), [=](const Building* building) {
        return CountedAs(*building->GetBuildInfo()) == baseId && building->GetLvl() >= leastLevel;
    }));
}

// Gives 0 when the center's record, the level or the entry for this base is absent, so a building
// not listed for a level is not allowed at it.
int PlayerBase::_allowedAtCenterLevel(uint16_t baseId, uint8_t centerLevel) const {
    const T_BuildInfo* center = StaticDB::Instance()->GetLimitBuildInfo();
    const T_BuildLvlInfo* level = center ? StaticDB::Instance()->GetBuildLvlInfo(center->Id, centerLevel) : nullptr;
    return level && level->Number_Of_Buildings.contains(baseId) ? level->Number_Of_Buildings.at(baseId) : 0;
}

// The limit at the center's present level, whereas GetBuildingLimitNumByID gives the one at its
// highest level.
int PlayerBase::GetBuildingMaxNumByID(uint16_t baseId) const {
    const Building* center = GetCityCenter();
    return center ? _allowedAtCenterLevel(baseId, center->GetLvl()) : 0;
}

int PlayerBase::GetBuildingLimitNumByID(uint16_t baseId) const {
    const T_BuildInfo* center = StaticDB::Instance()->GetLimitBuildInfo();
    // LevelCount serves as the top level: with 10 levels, the row for level 10 is read. A player
    // without a city center still gets 0.
    return center && GetCityCenter() ? _allowedAtCenterLevel(baseId, static_cast<uint8_t>(center->LevelCount)) : 0;
}

int PlayerBase::GetConsoritiaBuildingLevel() const {
    const Building* house = FindBuilding(BuildingKind::GuildHouse);
    return house ? house->GetLvl() : 0;
}

int PlayerBase::GetBuildingStorage(int buildingId) const {
    const Building* building = GetBuilding(buildingId);
    // The range check relies on the order of BuildingKind: every kind from MoneyMine to
    // CrystalStorage is taken to hold resources. For hero posts the same stored field is a hero's
    // ID.
    if (!building || building->GetKind() < BuildingKind::MoneyMine ||
        building->GetKind() > BuildingKind::CrystalStorage)
        return 0;
    // With 1000 stored and a scale of 0.5 this gives 500. ResetAll puts the scale back to 1.
    return SaturatingCast<int>(static_cast<float>(building->GetStored()) * m_plunderScale);
}

uint8_t PlayerBase::GetBuildingCreditQueueNum() const {
    // What is left after the free and VIP queues: a maximum of 5 with 1 VIP queue leaves 2.
    return static_cast<uint8_t>(m_buildingQueueMax - kFreeQueues - GetBuildingVipQueueNum());
}

// ---- Signs

const std::string& PlayerBase::GetBuildingText(int buildingId) const {
    // Static, because the method returns a reference that must outlive the call.
    static const std::string kNone;
    const auto found = m_buildingTexts.find(buildingId);
    return found == m_buildingTexts.end() ? kNone : found->second;
}

void PlayerBase::UpdateBuildingText(int buildingId) {
    // If the building is not there yet, the text waits in the map and _addBuilding applies it
    // later.
    if (Building* sign = GetBuilding(buildingId)) BaseScene::UpdateBuildingText(sign, GetBuildingText(buildingId));
}

void PlayerBase::Server_RespBuildingChangeText(const MSG_RESP_BUILDING_SET_STR& msg) {
    // Stored first, since UpdateBuildingText reads the text back from the map.
    SetBuildingText(msg.buildingId, msg.text.str());
    UpdateBuildingText(msg.buildingId);
}

void PlayerBase::Server_RespBuildingText(const MSG_RESP_DECORATIONS& msg) {
    // The battle's list is emptied first, so the signs pushed below replace the earlier ones
    // instead of adding to them.
    SceneBattleInterface::Instance()->ClearBuildingText();
    for (const MSG_DECORATIONS& sign : Received(msg, msg.signs, msg.count)) {
        SetBuildingText(sign.buildingId, sign.text.str());
        UpdateBuildingText(sign.buildingId);
        SceneBattleInterface::Instance()->PushBuildingText(sign);
    }
}

// ---- Adding and removing

void PlayerBase::PickUpGameObject(GameObject* object, bool moving) {
    // Null, or an object that is not a building, leaves nothing picked up.
    m_picked = dynamic_cast<Building*>(object);
    m_wallRowPicked = moving;
}

// Leaving the city for a battle puts down what was picked up: the city is built afresh on the way back, and a
// building still held would come back selected, with its buttons, over a map that no longer shows it held.
void PlayerBase::CheckBuildingInfo() {
    PlayerBase::PickUpGameObject(nullptr, false);
}

// Destroys the objects without touching the scene or the storage maximums; ResetAll zeroes the
// maximums itself. The picked building is one of those destroyed, so its pointer has to go too.
void PlayerBase::_initBuilding() {
    for (const auto& [id, building] : std::exchange(m_buildings, {}))
        GameObjectManager::Instance()->DestoryObject(building);
    m_buildingTexts.clear();
    m_picked = nullptr;
}

bool PlayerBase::_addBuilding(Building* building, bool show) {
    // A duplicate ID is refused before anything is shown or counted, and the building passed in is
    // not destroyed here.
    if (!m_buildings.emplace(building->GetID(), building).second) return false;
    if (BaseScene* scene = show ? GetScene() : nullptr) {
        scene->AddBuilding(building, m_view == PlayerView::Own);
        if (building->HoldsHero()) {
            _showPostedHero(building);
        } else {
            BaseScene::UdataBuildingCapacity(building);
        }
        _reFlashBuildingBindHerosNode(building);
    }
    // Works only after the insertion above, because the building is looked up by its ID.
    ApplyBuildingAttri(building->GetID(), true);
    if (building->IsSign()) UpdateBuildingText(building->GetID());
    return true;
}

// The object is destroyed last: unbinding the hero, clearing the scene and erasing the entry all
// still read from it.
void PlayerBase::_removeBuilding(Building* building) {
    if (building == m_picked) PickUpGameObject(nullptr, false);
    _bindHeroBase(building, nullptr);
    if (BaseScene* scene = GetScene()) scene->RemoveBuilding(building);
    m_buildings.erase(building->GetID());
    GameObjectManager::Instance()->DestoryObject(building);
}

// Adds a storage's capacity to the maximum or takes it away. The amount comes from the present
// level, so a change from 1000 to 1500 needs a removal before the level changes and an addition
// after it.
void PlayerBase::ApplyBuildingAttri(int buildingId, bool add) {
    const Building* building = GetBuilding(buildingId);
    if (!building || !building->GetLvlInfo()) return;
    const int capacity = add ? building->GetCapacity() : -building->GetCapacity();
    if (building->Is(BuildingKind::MoneyStorage)) ModifyMaxMoney(capacity);
    if (building->Is(BuildingKind::CrystalStorage)) ModifyMaxCrystal(capacity);
}

// ---- Heroes bound to towers

const std::vector<BuildingBindHeroExpLevel>* PlayerBase::GetBuildingBindHeroLevelInfo(int buildingId) const {
    // The pointer leads into the map and is good only while the entry stays there; ResetAll clears
    // them all.
    const auto found = m_boundHeroLevels.find(buildingId);
    return found == m_boundHeroLevels.end() ? nullptr : &found->second;
}

std::array<int, 3> PlayerBase::GetBuildingBindHerosValue(const Building* building) const {
    std::array<int, 3> levels{};
    if (const auto* bound = GetBuildingBindHeroLevelInfo(building->GetID())) {
        for (const BuildingBindHeroExpLevel& entry : *bound) {
            // Each kind from 0 to 2 has its own slot. Other kinds are skipped, and a slot without
            // an entry stays 0.
            if (entry.levelInfo && entry.buildingKind < levels.size())
                levels[entry.buildingKind] = entry.levelInfo->Level;
        }
    }
    return levels;
}

void PlayerBase::_reFlashBuildingBindHerosNode(Building* building) {
    if (building->TakesBoundHeroes() && building->node)
        BaseScene::SetAdvancedStatus(building->node, GetBuildingBindHerosValue(building));
}
