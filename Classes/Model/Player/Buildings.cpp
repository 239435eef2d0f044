/*
 * Runs the player's buildings in the home city: it passes orders on, answers whether and at what
 * price a building can grow, and keeps map, tips and reminders in step with the model. Moving and
 * collecting change the local building at once, right beside the request and without waiting for
 * an answer. LoadBuilding puts the entries of m_buildings on the map in batches, and
 * _buildingUpdate advances them and redraws their state. GetPickedBuilding ties the two sides
 * together, since tips, sounds and collecting depend on which building is picked up.
 */
#include "App/AudioManager.h"
#include "App/Settings.h"
#include "App/TimeUtil.h"
#include "Battle/Presentation/ActionPlayer.h"
#include "Battle/Presentation/GameAIManager.h"
#include "Data/Records/Building.h"
#include "Data/StaticDB.h"
#include "Model/LabelManager.h"
#include "Model/Player.h"
#include "Model/Reminder.h"
#include "Net/NetCenter/Building.h"
#include "Net/NetCenter/Task.h"
#include "Scene/Maps/IMap.h"
#include "Scene/Nodes/INode.h"
#include "Scene/Scenes/SelfScene.h"
#include "UI/City/GameFrame.h"
#include "UI/Shop/ShopFrame.h"
#include "UI/Social/ChatFrame.h"
#include "UI/Social/SocialFrame.h"
#include "UIKit/FrameManager.h"

namespace {

constexpr int kMostQueues = 5;
constexpr int kBuildingsLoadedAtOnce = 8;
constexpr int kMoveABuildingTask = 177;
constexpr SoundId kMoneySound = 166;
constexpr SoundId kCrystalSound = 167;
constexpr engine::Color3 kMoneyColor{255, 255, 0};
constexpr engine::Color3 kCrystalColor{0, 255, 255};
constexpr TextId kCrystalMineFull{31652};
constexpr TextId kMoneyMineFull{31653};

}  // namespace

// ---- Orders

void Player::CreateBuilding(uint16_t baseId) {
    // Unlike the orders below, this one makes no request here; the home scene takes over from this
    // point.
    HomeScene()->TestAddBuilding(baseId, 0, -1, -1);
}
void Player::CancleBuilding(int buildingId) {
    RequestCancelBuild(buildingId);
}
void Player::SpeedBuilding(int buildingId) {
    RequestSpeedBuild(buildingId);
}
void Player::ChangeBuilding(int buildingId, uint16_t kind) {
    RequestChangeBuilding(buildingId, kind);
}
void Player::FillStorageCredit(int16_t kind, int amount) {
    RequestFillStorageCredit(kind, amount);
}
void Player::DelBuilding(int buildingId, int useGems) {
    RequestDelBuilding(buildingId, useGems);
}

// ---- Questions

bool Player::CheckUpgradeBuilding(const Building* building) const {
    // The level must lie below LevelCount: of 10 levels, a building at 9 may grow and one at 10
    // may not. Cost and required buildings are not looked at; GetPayInfoBuilding and
    // CheckBuildingDepend answer for those.
    return building && building->IsIdle() && building->GetLvl() < building->GetBuildInfo()->LevelCount;
}

bool Player::CheckChangeBuilding(const Building* building) const {
    return building && building->IsIdle() && building->GetLvlInfo() &&
           !building->GetLvlInfo()->Building_Evolution.empty();
}

// Returns the first condition that is not met, or null when all are. A null level gives null as
// well, so the caller has to tell that case apart itself.
const BuildingDepend* Player::CheckBuildingDepend(const T_BuildLvlInfo* level) const {
    if (!level) return nullptr;
    for (const BuildingDepend& needed : level->Upgrade_Condition) {
        // The best building of the kind decides: if level 3 is needed and the player owns two at
        // levels 1 and 2, the 2 is compared and this condition is returned.
        const Building* best = GetBuildingByBaseIdMaxLvl(static_cast<uint16_t>(needed.BuildId));
        if (!best || best->GetLvl() < needed.Level) return &needed;
    }
    return nullptr;
}

// Tells from which level of the limiting building a kind may be built: if Number_Of_Buildings
// first lists it at level 3, the answer is 3. The first hit wins, so Levels has to run upwards. 0
// means that no level lists the kind.
int Player::GetLimitLvl(uint16_t baseId) const {
    const T_BuildInfo* center = StaticDB::Instance()->GetLimitBuildInfo();
    if (!center) return 0;
    for (const T_BuildLvlInfo& level : center->Levels) {
        if (level.Number_Of_Buildings.contains(baseId)) return level.Lvl;
    }
    return 0;
}

int Player::GetBuildingQueueNum() const {
    return static_cast<int>(
        std::ranges::count_if(m_buildings, [](const auto& entry) { return entry.second->IsWorking(); }));
}

Building* Player::GetMinSpeedBuilding() const {
    Building* soonest = nullptr;
    for (const auto& [id, building] : m_buildings) {
        // Buildings without time left are passed over, or an idle one with 0 would count as the
        // soonest.
        if (building->GetSpareTime() <= 0) continue;
        if (!soonest ||
            (building->GetSpareTime() < soonest->GetSpareTime() && building->GetClass() != BuildingClass::Obstacle))
            soonest = building;
    }
    return soonest;
}

int Player::GetMinSpeedTime() const {
    const Building* soonest = GetMinSpeedBuilding();
    return soonest ? static_cast<int>(soonest->GetSpareTime()) : 0;
}

// At kMostQueues the price is 0 because there is nothing more to add, so a 0 must not be taken for
// a free queue.
int Player::GetAddQueueCredit() const {
    return GetBuildingQueueMax() >= kMostQueues ? 0
                                                : StaticDB::Instance()->GetAddQueueCredit(GetBuildingCreditQueueNum());
}

// Only the first cost that is not zero counts, in the order gold, crystal, point. The balance is
// what would be left after paying, and is negative when the player has too little.
PayInfo Player::GetPayInfoBuilding(uint16_t baseId, uint16_t level) const {
    const T_BuildLvlInfo* info = StaticDB::Instance()->GetBuildLvlInfo(baseId, static_cast<uint8_t>(level));
    PayInfo pay;
    if (!info) return pay;
    if (info->Upgrade_Gold != 0) {
        pay = {E_PayInfoType::Money, info->Upgrade_Gold, GetMoney() - info->Upgrade_Gold};
    } else if (info->Upgrade_Crystal != 0) {
        pay = {E_PayInfoType::Crystal, info->Upgrade_Crystal, GetCrystal() - info->Upgrade_Crystal};
    } else if (info->Upgrade_Point != 0) {
        pay = {E_PayInfoType::Credit, info->Upgrade_Point};
    }
    // With 1000 money and a price of 1500 the balance is -500, so the gems are worked out for the
    // missing 500 alone.
    if (pay.balance < 0) pay.gemsToMakeUp = ProduceExchange(-pay.balance, pay.kind);
    return pay;
}

// ---- Handling on the map

void Player::PickUpGameObject(GameObject* object, bool moving) {
    // The base class goes first, because GetPickedBuilding below has to answer for the new pick
    // and not for the previous one.
    PlayerBase::PickUpGameObject(object, moving);
    if (IsShown(GameFrame::m_pThis)) GameFrame::m_pThis->RefreshTipBtn(true);
    if (const Building* picked = GetPickedBuilding(); picked && picked->GetBuildInfo()->Choose_Sound != 0) {
        AudioManager::Instance()->PlayEffect(picked->GetBuildInfo()->Choose_Sound);
    }
    if (ChatFrame::m_pThis && ChatFrame::m_pThis->IsExpanded()) ChatFrame::m_pThis->DoExpand(false, 0);
    if (IsHalvexVersion() && SocialFrame::m_pThis && SocialFrame::m_pThis->IsExpanded())
        SocialFrame::m_pThis->DoExpand(false);
}

bool Player::GainresBuilding(Building* building, bool tapped) {
    if (SelfScene::IsCoveredByScreen()) return false;
    // Collecting from another building first drops the current pick. This happens even if the
    // checks below then refuse to collect.
    if (building != GetPickedBuilding()) PickUpGameObject(nullptr, false);
    if (!building || !building->IsMine() || !building->GetLvlInfo() || (tapped && !building->IsCollectable()))
        return false;
    const bool money = building->Is(BuildingKind::MoneyMine);
    // No more is gained than the player has room for: with 500 stored, 800 money and a maximum of
    // 1000, the amount is 200. A full store gives 0 or less and ends the call before any request.
    const int amount =
        std::min(building->GetStored(), money ? GetMaxMoney() - GetMoney() : GetMaxCrystal() - GetCrystal());
    if (amount <= 0) return false;

    // The request precedes the node check, so a building that has no node is still collected and
    // reported as a success; it merely skips the display steps.
    RequestGainresBuilding(building->GetID());
    if (!building->node) return true;
    ActionPlayer::GetInstance()->PlayCollectAction(building->node, amount / std::max(1, building->GetCapacity()));
    building->SetStored(0);
    HomeScene()->SetBuildingGainres(building);
    BaseScene::UdataBuildingCapacity(building);
    // The reminder was timed for the moment the mine would be full, which no longer holds. It is
    // found by the same type and id that RestNotifiProduceStore uses.
    WithdrawReminder(E_NotificationType::Production, building->GetID());
    LabelManager::Instance()->FloatGain(building->node, amount, money ? kMoneyColor : kCrystalColor);
    AudioManager::Instance()->PlayEffect(money ? kMoneySound : kCrystalSound);
    return true;
}

void Player::MoveEndGameObject(GameObject* object, uint16_t x, uint16_t y) {
    if (auto* building = dynamic_cast<Building*>(object)) _buildingMoveEnd(building, x, y);
}

void Player::_buildingMoveEnd(Building* building, uint16_t x, uint16_t y) {
    // Putting a building back where it stood is no move: it sends nothing and does not complete
    // the task.
    if (building->GetPosX() == x && building->GetPosY() == y) return;
    building->SetPos(x, y);
    RequestMoveBuild(building->GetID(), x, y);
    GameAIManager::Instance()->buildingMoved(building->GetID());
    RequesCompleteActiveTask(kMoveABuildingTask);
}

void Player::MoveNodeByBuilding(Building* building) {
    INode* node = building ? building->node : nullptr;
    if (!node) return;
    HomeScene()->ShowInTheOpen(node);
    // Any move still going on is ended and its selection cleared before the new one starts. The
    // building is picked up at the end even if CheckBuildMove refuses the move.
    HomeScene()->NodeMoveEnd(false);
    HomeScene()->SetSelectedStatus(nullptr, false);
    if (CheckBuildMove(building)) HomeScene()->MoveNode(node);
    PickUpGameObject(building, false);
}

void Player::ApplyBuildingAttri(int buildingId, bool add) {
    PlayerBase::ApplyBuildingAttri(buildingId, add);
    Building* building = GetBuilding(buildingId);
    if (!building || !building->Is(BuildingKind::HeroHall) || !building->GetLvlInfo()) return;
    // The amount comes from the current level, so a level change has to take the old one off
    // before and add the new one after. With 10 heroes at one level and 15 at the next, that is
    // -10, then +15.
    ModifyMaxHeroNum((add ? 1 : -1) * building->GetLvlInfo()->Hero_Max_Number);
    HomeScene()->UpdateHeroUpgrade(building);
}

void Player::DestroyBuilding(int buildingId) {
    if (Building* building = GetBuilding(buildingId)) _demolish(building);
}

void Player::_demolish(Building* building) {
    // Removal comes first, so that the shop counts without this building.
    _removeBuilding(building);
    ShopFrame::Instance()->RefreshBuildNum(false);
}

// ---- Showing

bool Player::LoadBuilding(int& done) {
    // Each call handles up to 8 buildings and moves the caller's counter on: 20 buildings take
    // three calls, ending at 8, 16 and 20, and the third returns true. The counter is a position
    // in m_buildings, so adding or removing entries between calls could skip or repeat one.
    const int last = std::min(done + kBuildingsLoadedAtOnce, GetBuildingCount());
    for (; done < last; ++done) {
        Building* building = std::next(m_buildings.begin(), done)->second;
        HomeScene()->AddBuilding(building, false);
        if (building->HoldsHero()) _showPostedHero(building);
        BaseScene::UdataBuildingCapacity(building);
        _reFlashBuildingBindHerosNode(building);
        UpdateBuildingInfo(building);
    }
    if (done < GetBuildingCount()) return false;
    UpdateConsortiaBuilding();
    HomeScene()->ShowTheTown();
    return true;
}

void Player::_buildingUpdate(float seconds) {
    for (const auto& [id, building] : m_buildings) {
        // The building advances first, so that the scene calls below show its new state. None of
        // them may erase the entry being visited.
        building->Update(seconds);
        HomeScene()->UpdateBuildingProgress(building);
        HomeScene()->SetBuildingGainres(building);
        HomeScene()->UpdateKeepUpgrade(building);  // it waits on the tutorial too, which tells no building
    }
}

void Player::UpdateBuildingInfo(Building* building) {
    HomeScene()->UpdateBuildingTips(building);
    if (building == GetPickedBuilding()) GameFrame::Instance()->RefreshTipBtn(true);
}

void Player::UpdateBarrackSpace() {
    for (const auto& [id, building] : m_buildings) HomeScene()->UpdateBuildingTips(building);
    HomeScene()->UpdateDefensiveBattleTip();
    HomeScene()->UpdateTeamDungeonTip();
}

void Player::RestNotifiProduceStore(const Building* building) {
    if (!IsHalvexVersion() || !building->IsMine()) return;
    const int perHour = building->GetLvlInfo() ? building->GetLvlInfo()->Resource_Productivity : 0;
    // Free room divided by the hourly yield, in seconds: room for 500 at 1000 per hour gives 500 *
    // 3600 / 1000 = 1800. The product is 64 bits wide, since a room of 1000000 would already
    // overflow an int. Without a yield the result is 0, which also avoids dividing by zero.
    const int64_t untilFull =
        perHour > 0 ? int64_t{building->GetCapacity() - building->GetStored()} * kSecondsPerHour / perHour : 0;
    Remind(E_NotificationType::Production, building->GetID(),
           GetTextInfo(building->Is(BuildingKind::MoneyMine) ? kMoneyMineFull : kCrystalMineFull),
           static_cast<int>(untilFull));
}
