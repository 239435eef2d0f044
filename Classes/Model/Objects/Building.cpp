/*
 * Runs one building on the client: Update first counts its job down, then adds to its stock in
 * fixed steps. Both rest on table rows cached by SetBaseID and SetLvl; the level row is looked up
 * by base id, so the base id must be set first. The sign of the remaining time matters throughout,
 * as a negative one counts up to zero and halts production.
 */
#include "Model/Objects/Building.h"

#include <algorithm>
#include <cmath>

#include "Data/Records/Building.h"
#include "Data/StaticDB.h"
#include "Model/Player.h"
#include "Scene/Scenes/SceneManager.h"
#include "Scene/Scenes/SelfScene.h"
#include "UI/City/BuildUpgradeFrame.h"

namespace {

constexpr float kProductionStepSeconds = 5;
constexpr float kStepsPerHour = 720;
constexpr float kCollectableShare = 0.2f;
constexpr int kPercentThatShows = 20;

}  // namespace

BuildingKind KindOf(const T_BuildInfo* info) {
    // Type 1 with SubType 2 gives 102, the ArrowTower.
    return info ? BuildingKind{info->Type * 100 + info->SubType} : BuildingKind::Unknown;
}

Building* BuildingOf(INode* node) {
    GameObject* object = ObjectOf(node);
    return object && object->GetType() == E_GameObjectType::Building ? static_cast<Building*>(object) : nullptr;
}

void Building::SetBaseID(uint16_t baseId) {
    GameObject::SetBaseID(baseId);
    m_info = StaticDB::Instance()->GetBuildInfo(baseId);
}

void Building::SetLvl(uint8_t level) {
    m_levelInfo = StaticDB::Instance()->GetBuildLvlInfo(GetBaseID(), level);
    m_level = level;
}

BuildingClass Building::GetClass() const {
    return m_info ? BuildingClass{m_info->Type} : BuildingClass::Unknown;
}

bool Building::TakesBoundHeroes() const {
    return Is(BuildingKind::ArrowTower) || Is(BuildingKind::MagicTower) || Is(BuildingKind::CannonTower);
}

void Building::StartJob(int seconds) {
    m_spareTime = static_cast<float>(seconds);
    m_totalTime = seconds;
    m_skipsTick = true;
    // Only this line changes the idle flag, so a job whose time has run out still isn't idle until
    // StartJob(0) is called.
    m_idle = seconds == 0;
}

unsigned Building::GetSpareTotalTime() const {
    // Subtracting as unsigned turns -90 into 90 and can't overflow, even for the lowest int.
    if (m_totalTime < 0) return 0u - static_cast<unsigned>(m_totalTime);
    // An obstacle's time stands in the row of its own level, while other buildings take that of
    // the level they are going to.
    const int level = GetClass() == BuildingClass::Obstacle ? m_level : m_level + 1;
    const T_BuildLvlInfo* target = StaticDB::Instance()->GetBuildLvlInfo(GetBaseID(), static_cast<uint8_t>(level));
    return target ? target->Upgrade_Time : 0;
}

void Building::SetStored(int amount) {
    m_stored = static_cast<float>(amount);
    m_collectable = false;
    m_productionTimer = 0;
}

int Building::GetCapacity() const {
    return m_levelInfo ? m_levelInfo->Resources_Stored : 0;
}

void Building::Update(float dt) {
    countDown(dt);
    produce(dt);
}

void Building::countDown(float dt) {
    // The skip flag is used up only while time remains, and for one tick.
    if (m_spareTime == 0 || std::exchange(m_skipsTick, false)) return;
    // Moves towards zero from either side without passing it: with a dt of 1, -3 becomes -2 and
    // 0.5 becomes 0.
    m_spareTime = std::abs(m_spareTime) <= std::abs(dt) ? 0 : m_spareTime - std::copysign(dt, m_spareTime);
}

void Building::produce(float dt) {
    if (m_spareTime < 0 || !m_levelInfo || m_levelInfo->Resource_Productivity <= 0) return;
    if ((m_productionTimer += dt) < kProductionStepSeconds) return;
    // Keeps the remainder, so 5.3 seconds leave 0.3 for the next step. One call makes at most one
    // step, however long dt is.
    m_productionTimer -= kProductionStepSeconds;

    // At least 1, because percentFull divides by it.
    const auto capacity = static_cast<float>(std::max(1, GetCapacity()));
    const auto percentFull = [&] { return static_cast<int>(m_stored * 100 / capacity); };
    const int percentBefore = percentFull();
    // There are 720 steps of 5 seconds in an hour: a productivity of 1440 adds 2 a step at a
    // multiplier of 1.
    m_stored += m_levelInfo->Resource_Productivity / kStepsPerHour * GetMainPlayer()->GetProductionMultiplier();
    if (m_stored > capacity) {
        m_stored = capacity;
        m_productionTimer = 0;
    }
    // With a capacity of 1000 this is reached at 200. Nothing here clears the flag again;
    // SetStored does.
    if (m_stored >= capacity * kCollectableShare) m_collectable = true;

    if (IsShown(g_pBuildUpgradeFrame)) g_pBuildUpgradeFrame->Reflash(GetID());
    if (Is(BuildingKind::CrystalMine) && std::abs(percentFull() - percentBefore) > kPercentThatShows) {
        SceneManager::GetInstance()->GetSelfScene()->UdataBuildingCapacity(this);
    }
}

void BuildingBindHeroExpLevel::SetExp(uint8_t towerKind, uint8_t quality, uint32_t experience) {
    *this = {experience, StaticDB::Instance()->GetBuildingBindHeroLevelInfo(towerKind, quality, experience), towerKind,
             quality};
}

// Keeps the experience already held, which is read before the whole struct is overwritten.
void BuildingBindHeroExpLevel::SetLevel(uint8_t towerKind, uint8_t quality, uint8_t level) {
    *this = {exp, StaticDB::Instance()->GetBuildingBindHeroLevelInfoByLevel(towerKind, quality, level), towerKind,
             quality};
}
