/*
 * Follows the player's soldiers from the training queue into their barracks, through upgrades and
 * out again by dismissal, donation or battle. Orders go to the server, and its answers change
 * three linked records: the queue of each barracks, the housed count of each kind, and the figures
 * that stroll on the map. The per-frame update only runs clocks down; a soldier finishes or a
 * level rises when the server says so. Capacity is measured in space, of which each kind takes its
 * own amount, not in heads. A barracks has a queue only while something is in it.
 */
#include "Model/Player/Soldiers.h"

#include <algorithm>
#include <ranges>

#include "App/AudioManager.h"
#include "App/GameLogic.h"
#include "App/Globals.h"
#include "App/Random.h"
#include "Battle/Presentation/ActionPlayer.h"
#include "Data/Lookup.h"
#include "Data/Records/Building.h"
#include "Data/Records/Soldier.h"
#include "Data/StaticDB.h"
#include "Guide/StepManager.h"
#include "Model/Objects/GameObjectManager.h"
#include "Model/Player.h"
#include "Model/Reminder.h"
#include "Net/Messages/Soldier.h"
#include "Net/Messages/Task.h"
#include "Net/NetCenter/Soldier.h"
#include "Scene/Maps/IMap.h"
#include "Scene/Nodes/INode.h"
#include "Scene/Nodes/NodeManager.h"
#include "Scene/Scenes/SelfScene.h"
#include "UI/City/BarracksFrame.h"
#include "UI/City/BuildUpgradeFrame.h"
#include "UI/City/TrainingFrame.h"
#include "UIKit/MsgInfoFrame.h"

namespace {

constexpr TextId kTrainingDoneReminder{31647};
constexpr TextId kUpgradeDoneReminder{31650};
constexpr TextId kSoldierDismissed{34626};

// Figures of soldiers take node ids above this base: soldier 7 is drawn with node 5007.
constexpr int kSoldierNodeBase = 5000;
constexpr int kFacings = 8;
constexpr int kIdleStatus = 0;
constexpr int kWorkingStatus = 1;

const T_SoldierInfo* SoldierInfo(int soldierId) {
    return StaticDB::Instance()->GetSoldierInfo(static_cast<uint16_t>(soldierId));
}

// An unknown soldier takes 0 space, so callers that must refuse it test SoldierInfo themselves.
int SpaceOf(int soldierId) {
    const T_SoldierInfo* info = SoldierInfo(soldierId);
    return info ? info->Space : 0;
}

// Expects the full space needed, newcomers included; an exact fit passes. A missing barracks or
// level record counts as no room.
bool HasRoom(const Building* barracks, int64_t space) {
    return barracks && barracks->GetLvlInfo() && barracks->GetLvlInfo()->Soldiers_Total_Number >= space;
}

void PlayBirthSound(int soldierId) {
    const T_SoldierInfo* info = SoldierInfo(soldierId);
    if (info && info->Birth_Sound > 0) AudioManager::Instance()->PlayEffect(info->Birth_Sound);
}

void ShowStatus(Building* barracks, int status) {
    if (barracks && barracks->node) barracks->node->Play(status);
}

void ShowSpaceTip(Building* barracks) {
    if (barracks) HomeScene()->UpdateBarrackSpace(barracks);
}

void ShowHousingChange(Building* barracks) {
    if (barracks && IsShown(g_pBuildUpgradeFrame)) g_pBuildUpgradeFrame->Reflash(barracks->GetID());
    ShowSpaceTip(barracks);
}

}  // namespace

// ---- Orders

void Player::CreatSoldier(int buildingId, int soldierId, bool useGems, uint8_t count) {
    RequestCreateSoldier(buildingId, soldierId, useGems, count);
}

void Player::CancelSoldier(int buildingId, int soldierId) {
    RequestCancelSoldier(buildingId, soldierId);
}

// Hurrying finishes the whole queue, so the order goes out only if everything in it fits beside
// the soldiers already housed.
void Player::SpeedSoldier(int buildingId) {
    if (CheckSpeedSoldier(buildingId)) RequestSpeedSoldier(buildingId);
}

void Player::UpgradeSoldier(int soldierId) {
    RequestUpgradeSoldier(soldierId);
}

void Player::SpeedUpgradeSoldier() {
    RequestSpeedUpgradeSoldier();
}

// ---- Room

const SoldierDepend* Player::CheckSoldierDepend(const T_SoldierInfo* info) const {
    // Null is returned both here and when all needs are met, so a caller has to rule out a missing
    // record itself.
    if (!info) return nullptr;
    // Finds the first requirement not met. A soldier without a recorded level fails whatever level
    // is asked.
    const auto unmet = std::ranges::find_if(info->NeedLvl, [this](const SoldierDepend& need) {
        const auto level = m_soldierLevels.find(need.SoldierId);
        return level == m_soldierLevels.end() || level->second < need.Level;
    });
    // Points into the record's own list, so the result is valid only as long as that record.
    return unmet == info->NeedLvl.end() ? nullptr : &*unmet;
}

// Space taken by finished soldiers: 20 of a kind that needs 5 each give 100. A barracks without a
// garrison gives 0.
int64_t Player::GetHousedSoldierSpace(int buildingId) const {
    int64_t space = 0;
    if (const auto* kinds = GetCompleteSoldier(buildingId)) {
        for (const auto& [soldierId, housed] : *kinds) space += int64_t{housed.count} * SpaceOf(soldierId);
    }
    return space;
}

// Adds up the space that the queued soldiers will need, not their number.
int64_t Player::_getSoldierNum(int buildingId) const {
    int64_t space = 0;
    if (const auto* queue = GetBuildSoldierList(buildingId)) {
        for (const BuildSoldier& entry : *queue) space += entry.count * SpaceOf(entry.soldierId);
    }
    return space;
}

// Asks whether one more soldier of this kind fits beside those housed; the queue is left out. The
// update uses it to decide whether training can go on.
bool Player::CheckSoldierSpace(int buildingId, int soldierId) const {
    return SoldierInfo(soldierId) &&
           HasRoom(GetBuilding(buildingId), GetHousedSoldierSpace(buildingId) + SpaceOf(soldierId));
}

bool Player::CheckCompletedSoldierNum(int buildingId) const {
    return HasRoom(GetBuilding(buildingId), GetHousedSoldierSpace(buildingId));
}

// Weighs the queue alone against the capacity, not the housed soldiers: with a capacity of 100 and
// 90 queued, a soldier of space 10 is accepted even in a full barracks. Its training then waits
// for room.
bool Player::CheckCreateSoldierNum(int buildingId, int soldierId) const {
    return SoldierInfo(soldierId) && HasRoom(GetBuilding(buildingId), _getSoldierNum(buildingId) + SpaceOf(soldierId));
}

bool Player::CheckSpeedSoldier(int buildingId) const {
    return HasRoom(GetBuilding(buildingId), GetHousedSoldierSpace(buildingId) + _getSoldierNum(buildingId));
}

// ---- Queues

const std::list<BuildSoldier>* Player::GetBuildSoldierList(int buildingId) const {
    // Null stands for an idle barracks, since a queue is erased along with its last entry.
    return Find(m_soldiers->queues, buildingId);
}

BuildSoldier* Player::_getBuildSoldier(int buildingId, int soldierId) {
    auto* queue = Find(m_soldiers->queues, buildingId);
    return queue ? FindBy(*queue, soldierId, &BuildSoldier::soldierId) : nullptr;
}

// Training time for one soldier at its present level, shortened by the barracks' own level.
// Without a level record it is 0.
int Player::_secondsPerSoldier(int buildingId, int soldierId) const {
    const Building* barracks = GetBuilding(buildingId);
    const T_SoldierLvlInfo* level = StaticDB::Instance()->GetSoldierLvlInfo(soldierId, GetSoldierLevel(soldierId));
    if (!level) return 0;
    return TrainingSeconds(level->BuildTime,
                           barracks && barracks->GetLvlInfo() ? barracks->GetLvlInfo()->Shorten_Time : 0);
}

void Player::_reflashSingleBuildTime(Building* barracks) {
    auto* queue = barracks ? Find(m_soldiers->queues, barracks->GetID()) : nullptr;
    if (!queue) return;
    for (BuildSoldier& entry : *queue) {
        entry.secondsEach = _secondsPerSoldier(barracks->GetID(), entry.soldierId);
        // Time left is only ever cut, to what the whole entry would take at the new pace. With 3
        // soldiers and 150 seconds left, a drop from 60 to 40 seconds each leaves 120.
        entry.secondsLeft = std::min(entry.secondsLeft, static_cast<float>(entry.secondsEach) * entry.count);
    }
}

// Takes one soldier out of the queue, finished or cancelled, and closes the queue after the last
// one.
void Player::_deleteBuildSoldierByList(int buildingId, int soldierId, bool finished) {
    BuildSoldier* entry = _getBuildSoldier(buildingId, soldierId);
    if (!entry) return;
    if (entry->count > 1) {
        // A cancellation takes the last soldier, so the first keeps the time already spent on it.
        const auto each = static_cast<float>(entry->secondsEach);
        // Time already spent on the soldier now in training, worked out before the count goes
        // down: 3 at 60 seconds with 150 left means 30 spent.
        const float spent = each * entry->count - entry->secondsLeft;
        // With those numbers a cancellation leaves 120 - 30 = 90 seconds and a finish leaves 120.
        // A spent time below zero or of a full soldier or more is ignored, so the remainder never
        // exceeds the full time of those left.
        entry->secondsLeft = each * --entry->count - (finished || spent < 0 || spent >= each ? 0 : spent);
        return;
    }
    std::list<BuildSoldier>& queue = m_soldiers->queues.at(buildingId);
    // From here on entry may point to a removed element and must not be used.
    queue.remove_if([soldierId](const BuildSoldier& other) { return other.soldierId == soldierId; });
    if (!queue.empty()) return;
    // An empty queue may not stay in the map: _soldierUpdate reads the front element without
    // checking. The reference queue is dead after this line.
    m_soldiers->queues.erase(buildingId);
    ShowStatus(GetBuilding(buildingId), kIdleStatus);
}

// Advances only the front entry of each queue, as a barracks trains one kind at a time while
// different barracks run side by side.
void Player::_soldierUpdate(float dt) {
    for (auto& [buildingId, queue] : m_soldiers->queues) {
        BuildSoldier& first = queue.front();
        // A barracks with no room for the next soldier stands still until space is freed.
        if (!CheckSoldierSpace(buildingId, first.soldierId)) continue;
        // Only the server finishes a soldier, so the clock waits at the end of the current one.
        const float forTheRest = static_cast<float>(first.secondsEach) * static_cast<float>(first.count - 1);
        // With 3 soldiers at 60 seconds the clock stops at 120 until the server reports the first
        // one, and with 1 it stops at 0.
        first.secondsLeft = std::max({first.secondsLeft - dt, forTheRest, 0.f});
    }
    if (IsShown(g_pBarracksFrame)) g_pBarracksFrame->Update(dt);
    // The clock may run out before the answer comes; upgradingId stays set until then, so the
    // upgrade still counts as running.
    if (IsUpgradingSoldier() && m_soldiers->upgradeSeconds > 0) m_soldiers->upgradeSeconds -= dt;
    if (IsShown(g_pTrainingFrame)) g_pTrainingFrame->Update(dt);
}

// Sets the reminder to the end of the whole queue. Entries train one after another, so their times
// add up.
void Player::RestNotifiBarracks(int buildingId) {
    if (!IsHalvexVersion()) return;
    double seconds = 0;
    if (const auto* queue = GetBuildSoldierList(buildingId)) {
        for (const BuildSoldier& entry : *queue) seconds += entry.secondsLeft;
    }
    // The old reminder is withdrawn first, because its time no longer fits the changed queue.
    WithdrawReminder(E_NotificationType::Barracks, buildingId);
    // Clamped while still a double, since converting a value outside the range of int is undefined
    // behaviour.
    Remind(E_NotificationType::Barracks, buildingId, GetTextInfo(kTrainingDoneReminder),
           static_cast<int>(std::clamp<double>(seconds, 0, INT32_MAX)));
}

void Player::_refreshBarracksFrame() {
    if (IsShown(g_pBarracksFrame)) g_pBarracksFrame->Refresh(false);
}

void Player::_queueChanged(int buildingId) {
    _refreshBarracksFrame();
    StepManager::Instance()->checkStep();
    RestNotifiBarracks(buildingId);
}

void Player::Server_RespBuildSoldier(const MSG_RESP_BUILDSOLDIERINFO& msg) {
    const int buildingId = msg.buildingId;
    // The message replaces the queue. Erasing it first, and creating it again only with the first
    // entry, leaves no empty queue behind when nothing is in training.
    m_soldiers->queues.erase(buildingId);
    for (const SoldierQueueEntry& entry : Received(msg, msg.queue, msg.count)) {
        m_soldiers->queues[buildingId].push_back({entry.soldierId, entry.count, static_cast<float>(entry.seconds),
                                                  _secondsPerSoldier(buildingId, entry.soldierId)});
    }
    _refreshBarracksFrame();
    RestNotifiBarracks(buildingId);
}

void Player::Server_RespCreateSoldier(const MSG_RESP_CREATESOLDIER& msg) {
    const int buildingId = msg.buildingId;
    // Asked before the entry is added, because adding it creates the queue and the barracks would
    // no longer look idle.
    if (!GetBuildSoldierList(buildingId)) ShowStatus(GetBuilding(buildingId), kWorkingStatus);
    BuildSoldier* entry = _getBuildSoldier(buildingId, msg.soldierId);
    // More of a kind already queued enlarges its entry and keeps its place; a new kind joins at
    // the back.
    if (!entry) {
        entry = &m_soldiers->queues[buildingId].emplace_back();
        entry->soldierId = static_cast<uint16_t>(msg.soldierId);
        entry->secondsEach = _secondsPerSoldier(buildingId, msg.soldierId);
    }
    entry->count += msg.count;
    entry->secondsLeft += static_cast<float>(msg.seconds);
    _queueChanged(buildingId);
}

void Player::Server_RespCancelSoldier(const MSG_RESP_CANCELSOLDIER& msg) {
    _deleteBuildSoldierByList(msg.buildingId, msg.soldierId, false);
    _queueChanged(msg.buildingId);
}

// ---- Housing

const std::map<int, T_CompleteSoldierInfo>* Player::GetCompleteSoldier(int buildingId) const {
    const Garrison* garrison = Find(m_garrisons, buildingId);
    return garrison ? &garrison->kinds : nullptr;
}

T_CompleteSoldierInfo* Player::_findHoused(int buildingId, int soldierId) {
    Garrison* garrison = Find(m_garrisons, buildingId);
    return garrison ? Find(garrison->kinds, soldierId) : nullptr;
}

// Creates the garrison and the kind when they are missing; use _findHoused to look without leaving
// an entry behind.
T_CompleteSoldierInfo& Player::_housed(int buildingId, int soldierId) {
    T_CompleteSoldierInfo& housed = m_garrisons[buildingId].kinds[soldierId];
    housed.soldierId = static_cast<uint16_t>(soldierId);
    return housed;
}

// Moves trained soldiers from queue to barracks. They leave the queue one by one as finished, so
// no time is credited to the next, and a kind that is not queued is simply housed.
void Player::_houseTrained(int buildingId, int soldierId, int count) {
    for (int i = 0; i < count; ++i) _deleteBuildSoldierByList(buildingId, soldierId, true);
    T_CompleteSoldierInfo& housed = _housed(buildingId, soldierId);
    // A negative count is treated as 0, so it cannot swallow the newcomers.
    housed.SetSoldierNum(_sum(std::max(housed.count, 0), count));
    _addSoldierNode(buildingId, soldierId, count);
}

// Returns false when none of the kind is housed, which lets callers skip their message. A request
// for 5 with 3 housed dismisses 3, figures included.
bool Player::_dismissHoused(int buildingId, int soldierId, int count) {
    T_CompleteSoldierInfo* housed = _findHoused(buildingId, soldierId);
    if (!housed || housed->count <= 0) return false;
    count = std::min(count, housed->count);
    housed->SetSoldierNum(housed->count - count);
    _removeSoldierNode(buildingId, soldierId, count);
    ShowHousingChange(GetBuilding(buildingId));
    return true;
}

void Player::Server_RespSoldierInfo(const MSG_RESP_SOLDIERINFO& msg) {
    const auto soldiers = Received(msg, msg.soldiers, msg.count);
    // Finished soldiers are added to those housed, while the other mode carries totals that
    // overwrite the counts and draws nothing itself.
    if (msg.mode == MSG_RESP_SOLDIERINFO::Mode::Finished) {
        for (const SoldierCount& entry : soldiers) {
            _houseTrained(msg.buildingId, entry.soldierId, entry.count);
            PlayBirthSound(entry.soldierId);
        }
        _queueChanged(msg.buildingId);
    } else {
        for (const SoldierCount& entry : soldiers) _housed(msg.buildingId, entry.soldierId).SetSoldierNum(entry.count);
        // The loading step is registered after the last message, when the number of soldiers to
        // draw is known.
        if (msg.isLast == 1)
            GameLogic::Instance()->RegisterLoad(E_LoadSetup::Soldiers, this, &Player::_load_Soldier,
                                                GetHousedSoldierCount());
        RestNotifiBarracks(msg.buildingId);
    }
    ShowSpaceTip(GetBuilding(msg.buildingId));
}

// Counts heads over all barracks, not space; the loading step takes it as its total.
int Player::GetHousedSoldierCount() const {
    int total = 0;
    for (const Garrison& garrison : std::views::values(m_garrisons)) {
        for (const T_CompleteSoldierInfo& housed : std::views::values(garrison.kinds))
            total = _sum(total, housed.count);
    }
    return total;
}

void Player::Server_RespSoldierCompleted(const MSG_RESP_SOLDIERCOMPLETE& msg) {
    _houseTrained(msg.buildingId, msg.soldierId, 1);
    if (IsAtHome()) PlayBirthSound(msg.soldierId);
    ShowHousingChange(GetBuilding(msg.buildingId));
    _queueChanged(msg.buildingId);
}

void Player::Server_RespDeleteSoldier(const MSG_RESP_DELETESOLDIER& msg) {
    if (!_dismissHoused(msg.buildingId, msg.soldierId, 1)) return;
    Toast(kSoldierDismissed);
    StepManager::Instance()->checkStep();
}

void Player::DonateSoldierTask(const MSG_RESP_DONATESOLDIERTASK& msg) {
    for (const DonatedSoldiers& entry : Received(msg, msg.soldiers, msg.count))
        _dismissHoused(entry.buildingId, entry.soldierId, entry.count);
    StepManager::Instance()->checkStep();
}

// ---- The figures that stroll round their barracks

void Player::_addSoldierNode(int buildingId, int soldierId, int count) {
    const Building* barracks = GetBuilding(buildingId);
    const T_SoldierInfo* info = SoldierInfo(soldierId);
    // Without a node for the barracks there is nowhere to stand, so no figure appears; the housed
    // count is unaffected.
    if (!barracks || !barracks->node || !info) return;
    IMap* map = HomeScene()->GetMapLayer();
    for (int i = 0; i < count; ++i) {
        INode* figure = NodeManager::GetInstance()->GetNode(kSoldierNodeBase + soldierId, GetSoldierLevel(soldierId));
        if (!figure) return;
        ActionPlayer::GetInstance()->RegisterRole(figure);
        ActionPlayer::GetInstance()->PlayAction(figure, ActionType::Stand, static_cast<NodeDir>(RandomIndex(kFacings)),
                                                0, true);
        figure->setPosition(map->GetRandomPositionByNode(barracks->node));
        Soldier* soldier = GameObjectManager::Instance()->CreateSoldier(info->Id);
        soldier->SetBuildingId(buildingId);
        map->AddNode(figure, soldier, info->Move_Type, info->Move_Speed);
        // The same object now belongs to the map's node and to this list, so _removeSoldierNode
        // has to clear both.
        m_garrisons[buildingId].figures.push_back(soldier);
    }
}

void Player::_removeSoldierNode(int buildingId, int soldierId, int count) {
    Garrison* garrison = Find(m_garrisons, buildingId);
    if (!garrison) return;
    for (; count > 0; --count) {
        const auto figure = std::ranges::find(garrison->figures, soldierId, &Soldier::GetBaseID);
        // There may be fewer figures than soldiers, so running out of them just ends the removal.
        if (figure == garrison->figures.end()) return;
        // The node is found by its object, so it has to leave the map before that object is
        // destroyed; the list entry goes last.
        HomeScene()->GetMapLayer()->RemoveNodeByData(*figure);
        GameObjectManager::Instance()->DestoryObject(*figure);
        garrison->figures.erase(figure);
    }
}

// Draws one kind in one barracks per call and returns true when nothing is left. The variable done
// holds the soldiers dealt with so far. With kinds of 3 and 5, the first call draws 3, the second
// skips those and draws 5 with done at 8, and the third finishes.
bool Player::_load_Soldier(int& done) {
    int64_t passed = 0;
    for (const auto& [buildingId, garrison] : m_garrisons) {
        for (const auto& [soldierId, housed] : garrison.kinds) {
            passed += housed.count;
            // Skips kinds handled by earlier calls, and empty ones too, since they do not raise
            // the running total.
            if (passed <= done) continue;
            // One that finished its training during the loading has its figure already.
            const auto shown = static_cast<int>(std::ranges::count(garrison.figures, soldierId, &Soldier::GetBaseID));
            _addSoldierNode(buildingId, soldierId, housed.count - shown);
            done = static_cast<int>(passed);
            return false;
        }
    }
    // Only now do barracks with a queue start their working animation; Server_RespBuildSoldier
    // fills the queues without touching it.
    for (const int buildingId : std::views::keys(m_soldiers->queues))
        ShowStatus(GetBuilding(buildingId), kWorkingStatus);
    return true;
}

// ---- Upgrades

bool Player::IsUpgradingSoldier() const {
    return m_soldiers->upgradingId > 0;
}

void Player::_refreshTrainingFrame() {
    if (IsShown(g_pTrainingFrame)) g_pTrainingFrame->Refresh();
}

// Also ends an upgrade, with kNone and 0 seconds. A reminder is set only when there is time to
// wait.
void Player::_setSoldierUpgrade(int soldierId, int seconds) {
    m_soldiers->upgradingId = soldierId;
    m_soldiers->upgradeSeconds = static_cast<float>(seconds);
    if (seconds > 0) Remind(E_NotificationType::SoldierUpgrade, soldierId, GetTextInfo(kUpgradeDoneReminder), seconds);
}

void Player::_soldierUpgradeChanged() {
    _refreshTrainingFrame();
    StepManager::Instance()->checkModuleStep();
    if (Building* training = FindBuilding(BuildingKind::Training)) HomeScene()->UpdateTraining(training);
}

void Player::Server_RespSoldierLevel(const MSG_RESP_SOLDIERLEVEL& msg) {
    _setSoldierUpgrade(msg.upgradingId, msg.upgradeSeconds);
    for (const SoldierLevelEntry& entry : Received(msg, msg.levels, msg.count))
        m_soldierLevels[entry.soldierId] = entry.levelIndex + 1;
    _refreshTrainingFrame();
}

void Player::Server_RespUpgradeSoldier(const MSG_RESP_UPGRADESOLDIER& msg) {
    _setSoldierUpgrade(msg.soldierId, msg.seconds);
    _soldierUpgradeChanged();
}

void Player::Server_RespUpgradeSoldierComplete(const MSG_RESP_UPGRADESOLDIERCOMPLETE& msg) {
    const int soldierId = msg.soldierId;
    // The new level is the known one plus one, so each completion must be applied exactly once.
    const uint8_t level = GetSoldierLevel(soldierId) + 1;
    m_soldierLevels[soldierId] = level;
    // The upgrade is cleared before the frames and the guide are refreshed, so that they see the
    // new level and no upgrade running.
    _setSoldierUpgrade(SoldierState::kNone, 0);
    HomeScene()->UpdateSoldierLevel(soldierId, level);
    _soldierUpgradeChanged();
    WithdrawReminder(E_NotificationType::SoldierUpgrade, soldierId);
}

// ---- Battles

void Player::_recordBattleLostSoldier(int soldierId, int buildingId) {
    // Losses are merged by kind and barracks: a third loss of the same pair raises its count to 3
    // instead of adding a row.
    for (T_BattleLostSoldierInfo& loss : m_soldiers->battleLosses) {
        if (loss.soldierId != soldierId || loss.buildingId != buildingId) continue;
        ++loss.count;
        return;
    }
    m_soldiers->battleLosses.push_back({soldierId, 1, buildingId});
}

const std::vector<T_BattleLostSoldierInfo>& Player::GetBattleLostSoldiers() const {
    return m_soldiers->battleLosses;
}

// Takes the fallen soldiers' figures off the map; the housed counts stay as they are.
void Player::DeadBattleRecordLostSoldier() {
    for (const T_BattleLostSoldierInfo& loss : m_soldiers->battleLosses)
        _removeSoldierNode(loss.buildingId, loss.soldierId, loss.count);
}

// Adds the recorded losses back to the housed counts without drawing figures. A kind with no
// housed entry is skipped.
void Player::ReviveBattleRecordLostSoldier() {
    for (const T_BattleLostSoldierInfo& loss : m_soldiers->battleLosses) {
        if (T_CompleteSoldierInfo* housed = _findHoused(loss.buildingId, loss.soldierId))
            housed->SetSoldierNum(housed->count + loss.count);
    }
}

void Player::Server_RespBattleSoldierInfo(const MSG_RESP_BATTLESOLDIERINFO& msg) {
    bool changed = false;
    for (const SoldierCount& entry : Received(msg, msg.soldiers, msg.count)) {
        T_CompleteSoldierInfo& housed = _housed(msg.buildingId, entry.soldierId);
        // The difference has to be taken before the new total is stored. With 10 housed and 7
        // reported it is -3, and three figures leave the map.
        const int gained = entry.count - housed.count;
        housed.SetSoldierNum(entry.count);
        if (gained > 0) _addSoldierNode(msg.buildingId, entry.soldierId, gained);
        if (gained < 0) _removeSoldierNode(msg.buildingId, entry.soldierId, -gained);
        // Gathered over all entries, so the space tip is refreshed once at the end, and not at all
        // when no count moved.
        changed |= gained != 0;
    }
    if (changed) ShowSpaceTip(GetBuilding(msg.buildingId));
}
