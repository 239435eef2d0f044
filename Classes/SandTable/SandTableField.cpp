/*
 * Keeps one cell of the map in step with the server's records and with the node that shows it.
 * SetBaseID takes the kind from the plot table and starts the cell empty; the Sync methods then
 * bring in records, choose the level row and add, change or remove the node. A batch node reports
 * back through the listener to LoadBuildingEnd, which marks the cell present. Update advances
 * stored resources, the upgrade and hold timers and a postponed event. Map work goes through
 * Scene(), which is null off the sand table map, so records can also arrive while no map is shown.
 */
#include "SandTable/SandTableField.h"

#include <algorithm>
#include <cmath>

#include "App/AudioManager.h"
#include "App/GameLogic.h"
#include "Battle/Presentation/ActionPlayer.h"
#include "Data/Records/Hero.h"
#include "Data/Records/SandTable.h"
#include "Data/StaticDB.h"
#include "Data/StaticDB_ST.h"
#include "Model/CItemMgr.h"
#include "Model/Player.h"
#include "Net/NetCenter/SandTable.h"
#include "SandTable/PuzzlePlayer.h"
#include "Scene/Effects/UIEffectPlayer.h"
#include "Scene/Maps/IMap.h"
#include "Scene/Nodes/INode.h"
#include "Scene/Scenes/PuzzleScene.h"
#include "Scene/Scenes/SceneManager.h"
#include "UI/SandTable/STAlertFrame.h"
#include "UI/SandTable/STL_EventInfoFrame.h"
#include "UI/SandTable/STMainFrame.h"
#include "UI/SandTable/ST_StreasureChestFrame.h"
#include "UI/SandTable/SandTableMonsterFrame.h"
#include "UI/Shop/GetRewardFrame.h"

namespace {

constexpr int kResourceBuilding = 1;
constexpr int kSpecialBuilding = 2;
constexpr int kLayer = MapLayer::kSorted;
constexpr int kReachEffect = 78;
constexpr int kGlowEffect = 79;
constexpr float kEventRetry = 2.0f;
// Level for an event id the table does not have. It equals key level 1 plus kNoKeyLevels, so it
// shares the look of a level 1 event whose key is not held.
constexpr int kMissingEventLevel = 10;
constexpr int kNoKeyLevels = 9;
constexpr SoundId kUpgradeSound{151};
constexpr SoundId kResourceSound{168};
constexpr SoundId kEventSound{171};
constexpr SoundId kSpecialSound{150};
constexpr ActionType kStand = ActionType::Stand;

bool OnTheMap() {
    return GameLogic::Instance()->GetState() == E_Game_State::SandTableMap && SceneManager::GetInstance()->HasPuzzleScene();
}

PuzzleScene* Scene() {
    return OnTheMap() ? SceneManager::GetInstance()->GetPuzzleScene() : nullptr;
}

// Key item 71 gives level 3, 72 level 2, any other level 1.
int KeyLevel(int keyItem) {
    return keyItem == 71 ? 3 : keyItem == 72 ? 2 : 1;
}

bool RewardShown() {
    return IsShown(GetRewardFrame::m_pThis);
}

}  // namespace

void FieldLoadListerner::LoadBuildingEnd() {
    // The pointer is null after Detach, so a load that ends after the field's destruction stops
    // here.
    if (m_field) m_field->LoadBuildingEnd();
}

SandTableField::SandTableField()
    : GameObject(E_GameObjectType::SandTableField), m_listener(new FieldLoadListerner(this)) {
    m_chest.cellId = -1;
}

SandTableField::~SandTableField() {
    // Detach has to come before release: a pending load callback holds its own reference, so the
    // listener can outlive the field and would otherwise call into freed memory.
    m_listener->Detach();
    m_listener->release();
}

// The base id is the cell id as well as the key of the plot row. It has to be stored first,
// because the Sync calls below reach the scene and the records through _cell(). Passing null puts
// the cell into the no-record state until the server's data comes.
void SandTableField::SetBaseID(uint16_t baseId) {
    GameObject::SetBaseID(baseId);
    m_plot = StaticDB_ST::Instance()->GetSTLPlotInfo(baseId);
    if (IsRes()) {
        m_buildInfo = StaticDB::Instance()->GetBuildInfoSTL(kResourceBuilding);
        SyncSandTableBuild(nullptr);
    } else if (IsSRRes()) {
        m_buildInfo = StaticDB::Instance()->GetBuildInfoSTL(kSpecialBuilding);
        SyncSandTablePveField(nullptr);
    } else if (IsEvent()) {
        SyncSandTableEvent(nullptr);
    } else if (IsMonster()) {
        SyncSandTableEctype(nullptr);
    } else if (IsOriginalPoint()) {
        // The start cell has no record to wait for, so it is present at once.
        m_state = kStatePresent;
    }
}

int SandTableField::GetType() const {
    return m_plot ? m_plot->Type : -1;
}

int SandTableField::GetLvl() const {
    return m_lvlInfo ? m_lvlInfo->Level : 0;
}

bool SandTableField::IsMaxLvl() const {
    // Cells that cannot be upgraded count as being at their maximum.
    if (!m_buildInfo || (!IsRes() && !IsSRRes())) return true;
    const int level = GetLvl();
    // The player's level caps the building too: with a LevelCount of 10 and a player at level 6, a
    // level 6 building is already at its maximum.
    return level == m_buildInfo->LevelCount || level >= static_cast<uint8_t>(GetPuzzlePlayer()->GetLevel());
}

bool SandTableField::IsOwer() const {
    return m_holder == GetMainPlayer()->GetUserId();
}

INode* SandTableField::GetNode() const {
    PuzzleScene* scene = Scene();
    return scene ? scene->GetBuilding(_cell()) : nullptr;
}

bool SandTableField::_hasNode() const {
    return GetNode() != nullptr;
}

// ---- Nodes

void SandTableField::_addBatchNode(int nodeId, int level) {
    // Does nothing off the map, so the start and end notices to the puzzle player stay paired with
    // a real load.
    PuzzleScene* scene = Scene();
    if (!scene) return;
    GetPuzzlePlayer()->NotifyLoadBuildingStart();
    // This reference belongs to the callback, which gives it back after its call. It keeps the
    // listener alive even if the field is destroyed while the load is pending.
    m_listener->retain();
    FieldLoadListerner* listener = m_listener;
    scene->AddBuilding_Batch({{_cell(), nodeId, m_unreachable, kLayer, this, level, -1}}, 0, [listener] {
        listener->LoadBuildingEnd();
        listener->release();
    });
}

void SandTableField::_addBuildingNode() {
    // Without a level row there is no level to show, so no node is requested.
    if (!m_lvlInfo) return;
    _addBatchNode(kResourceNode, m_lvlInfo->Level);
}

void SandTableField::_addPvpFieldNode() {
    if (m_plot) _addBatchNode(m_plot->ImgId2, 1);
}

void SandTableField::_addFuncNode() {
    if (m_plot) _addBatchNode(m_plot->ImgId2, 1);
}

int SandTableField::_eventKeyLevel() const {
    const T_STL_Event* event = StaticDB::Instance()->GetSTLEvent(m_event.id);
    return event ? KeyLevel(event->Condition_Item) : kMissingEventLevel;
}

void SandTableField::_addEventNode() {
    if (!m_plot || !Scene()) return;
    // The cell may still carry a trigger or chest node; it is cleared so that two nodes never
    // share the cell.
    _removeBuilding();
    const T_STL_Event* event = StaticDB::Instance()->GetSTLEvent(m_event.id);
    _addBatchNode(m_plot->ImgId2, event ? KeyLevel(event->Condition_Item) : 1);
    _playEffects();
}

void SandTableField::_playEffects() {
    if (GetPuzzlePlayer()->GetState() != PuzzlePlayer::kRunning) return;
    INode* node = GetNode();
    if (!node) return;
    // Earlier effects are stopped before new ones start. The exchange resets each id to -1, so the
    // same effect is not stopped twice.
    for (int& effect : m_effects)
        if (effect != -1) UIEffectPlayer::GetInstance()->StopEffect(std::exchange(effect, -1));
    m_effects[0] = UIEffectPlayer::GetInstance()->PlayEffect(kReachEffect, node);
    m_effects[1] = UIEffectPlayer::GetInstance()->PlayEffect(kGlowEffect, node);
}

void SandTableField::_addMonsterNode() {
    PuzzleScene* scene = Scene();
    // The head must be known and present in the hero table before the old node is removed;
    // otherwise the cell is left as it is.
    if (!scene || !m_monsterHead || !StaticDB::Instance()->GetHeroInfo(m_monsterHead)) return;
    _removeBuilding();
    INode* node = ActionPlayer::GetInstance()->GetHeroNodeByHeroBaseId(m_monsterHead, false);
    if (!node) return;
    // The monster is added as reachable (0) whatever m_unreachable says, and SetCanReach leaves
    // its status alone to match.
    scene->AddBuilding(_cell(), node, 0, kLayer, this, 1, true,
                       static_cast<int>(kStand));
    _playEffects();
}

void SandTableField::_addFixedNode() {
    if (PuzzleScene* scene = Scene()) scene->AddBuilding(_cell(), kTriggerNode, 0, kLayer, this, 1, false, -1);
}

void SandTableField::_addTreasureNode() {
    if (PuzzleScene* scene = Scene()) scene->AddBuilding(_cell(), kChestNode, 0, kLayer, this, 1, false, -1);
}

void SandTableField::_removeBuilding() {
    PuzzleScene* scene = Scene();
    if (!scene) return;
    // The effects play on the node, so they are stopped before the node is removed.
    for (int& effect : m_effects)
        if (effect != -1) UIEffectPlayer::GetInstance()->StopEffect(std::exchange(effect, -1));
    scene->RemoveBuilding(_cell());
}

// Swaps the node directly instead of through the batch load, so LoadBuildingEnd does not run and
// the state and production timer stay as they are.
void SandTableField::_replaceNode(int nodeId, int level) {
    PuzzleScene* scene = Scene();
    if (!scene) return;
    scene->RemoveBuilding(_cell());
    scene->AddBuilding(_cell(), nodeId, m_unreachable, kLayer, this, level, false, -1);
    GetPuzzlePlayer()->UpdateProgress(this);
}

void SandTableField::LoadBuildingEnd() {
    // Reached through the listener once the scene has the node. For cells whose node is loaded
    // this way, this is what turns the state to present and lets production ticks start.
    m_state = kStatePresent;
    GetPuzzlePlayer()->NotifyLoadBuildingEnd();
    if (IsRes() || IsSRRes()) m_productionTimer.Startup(kProductionStep);
}

// ---- Records

void SandTableField::_updateUI() const {
    if (IsSelected() && IsShown(STMainFrame::m_pThis)) STMainFrame::m_pThis->RefreshTipBtn(true);
}

void SandTableField::_syncBuildingLevel() {
    if (PuzzleScene* scene = Scene()) {
        scene->SetBuildingLevel(_cell(), GetLvl());
        scene->PlayUpdateAction(this);
    }
}

void SandTableField::SyncSandTableBuild(const MSG_RESP_SANDTABLEBUILDINFO_TEMP* entry) {
    if (!entry) {
        // _clear sets the state to kStateNone, so the no-record state has to be written after it.
        _clear();
        _removeBuilding();
        m_storage = 0;
        m_lvlInfo = nullptr;
        m_state = kStateNoRecord;
        return;
    }
    // Read before m_lvlInfo is replaced; afterwards the change of level could no longer be seen.
    const int oldLevel = GetLvl();
    m_lvlInfo = StaticDB::Instance()->GetBuildSTLLvlInfo(m_buildInfo ? m_buildInfo->Id : kResourceBuilding, entry->level);
    // Comes after the level row is chosen, because the bubble threshold depends on that row's
    // capacity.
    SetStorage(entry->stored);
    if (!_hasNode()) {
        _addBuildingNode();
    } else if (GetLvl() != oldLevel) {
        _syncBuildingLevel();
        m_state = kStatePresent;
    }
    // With no scene there is no load to wait for, so the record alone makes the cell present.
    if (!Scene() && m_lvlInfo) m_state = kStatePresent;
    _updateUI();
}

void SandTableField::SyncSandTablePveField(const MSG_RESP_SANDTABLEPVPFIELD_TEMP* record) {
    if (!record) {
        _clear();
        _removeBuilding();
        m_state = kStateNoRecord;
        return;
    }
    // The record's amounts are not copied here. The call makes sure that a node exists, and the
    // end of its load sets the state.
    if (!_hasNode()) _addPvpFieldNode();
}

void SandTableField::SyncSandTableEvent(const MSG_RESP_SANDTABLEVENT_TEMP* entry) {
    const auto empty = [this] {
        _clear();
        // While a trigger or chest is on the cell, the node belongs to it and must survive the end
        // of the ordinary event.
        if (m_advancedEvent == kNoEvent) _removeBuilding();
        m_state = kStateNoRecord;
    };
    if (!entry) return empty();
    // A repeated record changes nothing, so an open window, the selection and the node are left
    // undisturbed.
    if (entry->id == m_event.id && entry->state == m_event.state && m_event.cellId == entry->cellId) return;
    const T_STL_Event* before = StaticDB::Instance()->GetSTLEvent(m_event.id);
    const T_STL_Event* after = StaticDB::Instance()->GetSTLEvent(entry->id);
    // The node's look depends on the key item. An event with item 72 after one with item 71 drops
    // the level 3 node and gets a level 2 one below; with the same key item the node is kept.
    if (entry->id != m_event.id && (before ? before->Condition_Item : 0) != (after ? after->Condition_Item : 0))
        _removeBuilding();
    m_event = {entry->cellId, entry->id, entry->state};
    // The entry is stored first and then wiped by empty(), which sets id and state back to 0 but
    // leaves the cell id.
    if (entry->state == MSG_RESP_SANDTABLEVENT_TEMP::kConsumed) return empty();
    m_state = kStatePresent;
    // While the reward window is open the node is held back, and Update tries again every two
    // seconds. The state is already present in the meantime.
    if (RewardShown()) {
        m_eventTimer.Startup(kEventRetry);
    } else if (!_hasNode()) {
        _addEventNode();
    }
}

void SandTableField::SyncSandTableEctype(const MSG_RESP_SANDTABLEVENT_TEMP* entry) {
    const auto empty = [this] {
        _clear();
        if (m_advancedEvent == kNoEvent) _removeBuilding();
        m_state = kStateNoRecord;
        m_monsterHead = 0;
    };
    if (!entry) return empty();
    if (entry->id == m_monster.id && entry->state == m_monster.state && m_monster.cellId == entry->cellId) return;
    // Compared before m_monster is overwritten. The head belongs to the team id, so a new team
    // needs a fresh lookup, while a mere change of state reuses the old one.
    if (entry->id != m_monster.id) m_monsterHead = 0;
    m_monster = {entry->cellId, entry->id, entry->state};
    if (entry->state == MSG_RESP_SANDTABLEVENT_TEMP::kConsumed) return empty();
    if (!m_monsterHead) m_monsterHead = static_cast<uint16_t>(StaticDB_ST::Instance()->GetSTMonsterTeamHead(entry->id));
    // A team without a head cannot be drawn, so the cell is treated as having no record and does
    // not block the map.
    if (!m_monsterHead) {
        m_state = kStateNoRecord;
        return;
    }
    _addMonsterNode();
    m_state = kStatePresent;
}

void SandTableField::SyncSandTableFunc() {
    if (!_hasNode()) _addFuncNode();
    // On the map the load callback sets the state; off the map nothing would, so it is set here.
    if (!Scene()) m_state = kStatePresent;
}

void SandTableField::SyncUpgradeResBuild(const MSG_RESP_UPGRADESANDTABLERESBUILD& msg) {
    // Ignores a message that does not raise the level, so a repeated answer cannot restart the
    // timer.
    if (!_hasNode() || !m_lvlInfo || m_lvlInfo->Level >= msg.level) return;
    // The new level row applies at once, to capacity and production as well, while the node keeps
    // its old level until Update sees the timer run out.
    m_lvlInfo = StaticDB::Instance()->GetBuildSTLLvlInfo(m_buildInfo ? m_buildInfo->Id : kResourceBuilding, msg.level);
    SetStorage(msg.stored);
    _updateUI();
    // Tells the end of an upgrade from the end of a hold period, since both use m_timer.
    m_upgradePending = 1;
    m_timerTotal = m_lvlInfo ? m_lvlInfo->UpTime : 0;
    m_timer = static_cast<float>(m_timerTotal);
}

void SandTableField::SyncAdvancedEvent(E_AdvancedEvent kind, const ChestInfo& chest) {
    // A present event or monster has priority: a new trigger or chest is not placed over it,
    // though a call with kNoEvent still clears what was remembered.
    if (IsActive()) {
        if (kind == kNoEvent) _clearAdvEvent();
        return;
    }
    _clearAdvEvent();
    _removeBuilding();
    m_advancedEvent = kind;
    if (kind == kTrigger) {
        _addFixedNode();
    } else if (kind == kChest) {
        m_chest = chest;
        _addTreasureNode();
        GetPuzzlePlayer()->UpdateAdvancedEventTip(this);
    }
}

void SandTableField::_clearAdvEvent() {
    if (IsSelected() && IsShown(STMainFrame::m_pThis)) STMainFrame::m_pThis->RefreshTipBtn(false);
    m_advancedEvent = kNoEvent;
    m_chest = {};
    // Has to follow the reset above, which would overwrite it. -1 means that no chest is held.
    m_chest.cellId = -1;
}

void SandTableField::_clear() {
    // The button is refreshed before m_selected is reset, because the test relies on the
    // selection.
    if (IsSelected() && IsShown(STMainFrame::m_pThis)) STMainFrame::m_pThis->RefreshTipBtn(false);
    // The two windows are closed whichever cell they were opened for.
    if (IsShown(STL_EventInfoFrame::m_pThis)) STL_EventInfoFrame::m_pThis->Close(true);
    if (IsShown(SandTableMonsterFrame::m_pThis)) SandTableMonsterFrame::m_pThis->Close(true);
    m_selected = 0;
    m_timer = 0;
    m_timerTotal = 0;
    m_monster.id = 0;
    m_monster.state = 0;
    m_event.id = 0;
    m_event.state = 0;
    m_eventTimer.Clear();
    // Callers that want another state set it after this call. The node, holder, level row, storage
    // and advanced event are not touched here.
    m_state = kStateNone;
}

void SandTableField::SetExp(uint32_t exp) {
    if (m_buildInfo) m_lvlInfo = StaticDB::Instance()->GetBuildSTLLvlInfoByExp(m_buildInfo->Id, exp);
}

void SandTableField::SetStorage(double amount) {
    m_storage = amount;
    // The amount given is a new starting point, so time gathered towards the next production step
    // is dropped.
    m_accrual = 0;
    // With a capacity of 1000 the flag is set from 50 upwards; without a level row it is 0.
    m_gainresFlag = m_lvlInfo && m_storage >= kCollectShare * m_lvlInfo->Resources_Stored;
    PuzzlePlayer* owner = GetPuzzlePlayer();
    // The player's records are kept equal to the field, but as whole numbers: 12.9 is written as
    // 12, while m_storage keeps the fraction.
    if (MSG_RESP_SANDTABLEBUILDINFO_TEMP* entry = owner->GetResBuildData(_cell()))
        entry->stored = static_cast<int32_t>(m_storage);
    if (MSG_RESP_SANDTABLEPVPFIELD_TEMP* record = owner->GetSandTablePvpFieldById(_cell())) {
        record->waiting = static_cast<int32_t>(m_storage);
        record->holderStored = static_cast<int32_t>(m_storage);
    }
}

void SandTableField::_updateStorage(float dt) {
    if (!m_lvlInfo || m_lvlInfo->Resource_Productivity == 0) return;
    // A special resource cell produces here only while the player holds it.
    if (!IsRes() && !(IsSRRes() && IsOwer())) return;
    m_accrual += dt;
    if (m_accrual < kProductionStep) return;
    // At most one step is made per call and the rest is kept. After a frame of 12 seconds, one
    // step is paid now and the remaining 7 seconds give another on the next frame.
    m_accrual -= kProductionStep;
    // Productivity is per hour and a step is 5 seconds: 3600 per hour adds 5 each step.
    m_storage += static_cast<double>(m_lvlInfo->Resource_Productivity) / kStepsPerHour;
    if (m_storage > m_lvlInfo->Resources_Stored) {
        m_storage = m_lvlInfo->Resources_Stored;
        // Time does not pile up while the store is full; otherwise steps would be paid out in a
        // burst after collecting.
        m_accrual = 0;
    }
    PuzzlePlayer* owner = GetPuzzlePlayer();
    if (MSG_RESP_SANDTABLEBUILDINFO_TEMP* entry = owner->GetResBuildData(_cell()))
        entry->stored = static_cast<int32_t>(m_storage);
    // The flag is raised once, when the threshold is crossed, so the bubble is not refreshed at
    // each step. SetStorage or SetGainresFlag lowers it again.
    if (!m_gainresFlag && m_storage >= kCollectShare * m_lvlInfo->Resources_Stored) {
        m_gainresFlag = 1;
        owner->UpdateResField(this);
    }
    if (IsShown(STAlertFrame::m_pThis)) STAlertFrame::m_pThis->Reflash(this);
}

// ---- Life

void SandTableField::Update(float dt) {
    PuzzlePlayer* owner = GetPuzzlePlayer();
    if (IsRes() || IsSRRes()) {
        _updateStorage(dt);
        // m_timerTotal switches the timer on. m_timer runs towards 0 from either side: down from a
        // positive upgrade time, up from a negative hold time.
        if (m_timerTotal != 0) {
            const float before = m_timer;
            m_timer += m_timer < 0 ? dt : -dt;
            // Ends the timer when this frame reaches or passes 0. With 0.3 left and a frame of
            // 0.5, m_timer would become -0.2 and be mistaken for a hold period.
            if (std::abs(dt) >= std::abs(before) || (before < 0) != (m_timer < 0) || m_timer == 0) {
                m_timer = 0;
                m_timerTotal = 0;
                // The new level becomes visible and the sound plays after an upgrade, not after a
                // hold period. The exchange makes it happen once.
                if (std::exchange(m_upgradePending, 0)) {
                    _syncBuildingLevel();
                    _updateUI();
                    AudioManager::Instance()->PlayEffect(kUpgradeSound);
                }
                owner->UpdateResField(this);
                owner->UpdateProgress(this);
            }
        }
        // The production tick repeats from the node's load until the field leaves the map.
        if (m_productionTimer.IsActive() && m_productionTimer.ToNextTime(dt)) owner->UpdateResField(this);
    }
    // If the reward window is still open when the timer fires, the timer stays active and the next
    // firing tries again.
    if (IsEvent() && m_eventTimer.IsActive() && m_eventTimer.ToNextTime(dt) && !RewardShown()) {
        m_eventTimer.Clear();
        if (!_hasNode()) _addEventNode();
    }
    if (IsSRRes() && m_timer == 0 && !IsOwer()) {
        const MSG_RESP_SANDTABLEPVPFIELD_TEMP* record = owner->GetSandTablePvpFieldById(_cell());
        if (record && record->secondsHeld < kHoldSeconds) {
            // A field held for 10000 seconds gives -4400, which counts up to 0. The negative sign
            // keeps IsActive true during the hold period.
            m_timer = static_cast<float>(record->secondsHeld - kHoldSeconds);
            m_timerTotal = kHoldSeconds;
        }
    }
}

void SandTableField::SetCanReach(bool can) {
    if (IsReachable() == can) return;
    // Remembered even without a scene, because nodes added later through the batch take their
    // status from it.
    m_unreachable = can ? 0 : 1;
    PuzzleScene* scene = Scene();
    if (!scene) return;
    scene->SetPuzzleStatus(_cell(), !can);
    // Monsters, triggers and chests are added with status 0 whatever the reach, so their nodes are
    // passed over.
    if (_hasNode() && ((!IsMonster() && !IsEvent()) || (IsEvent() && m_advancedEvent == kNoEvent)))
        scene->SetBuildingStatus(_cell(), m_unreachable);
}

void SandTableField::SetSelected() {
    // The sounds come before the selection test, so choosing an already selected cell is still
    // heard.
    if (IsActive()) {
        if (IsRes()) AudioManager::Instance()->PlayEffect(kResourceSound);
        if (IsEvent()) AudioManager::Instance()->PlayEffect(kEventSound);
        if (IsSRRes()) AudioManager::Instance()->PlayEffect(kSpecialSound);
    }
    if (IsSelected()) return;
    m_selected = 1;
    if (!IsActive() || !IsReachable() || !OnTheMap() || !m_plot || m_plot->ImgId3 == 0) return;
    int level = 0;
    if (IsSRRes() || IsFunc()) level = 1;
    if (IsEvent()) {
        const T_STL_Event* event = StaticDB::Instance()->GetSTLEvent(m_event.id);
        level = _eventKeyLevel();
        // An event with key item 71 has level 3; if the player has none of that item, the selected
        // node uses level 12.
        if (event && CItemMgr::Instance()->GetItemNumByID(event->Condition_Item) == 0) level += kNoKeyLevels;
    }
    // Level 0 means that the kind has no selected look: resource, monster and start cells keep
    // their node.
    if (level > 0) _replaceNode(m_plot->ImgId3, level);
}

void SandTableField::ClearSelected() {
    if (!IsSelected()) return;
    m_selected = 0;
    if (!IsActive() || !IsReachable() || !m_plot || m_plot->ImgId3 == 0) return;
    if (IsSRRes() || IsFunc()) _replaceNode(m_plot->ImgId2, 1);
    // Goes back to the plain key level, without the addition that SetSelected makes for a missing
    // key.
    if (IsEvent()) _replaceNode(m_plot->ImgId2, _eventKeyLevel());
}

void SandTableField::OnArrived() {
    SetSelected();
    if (IsShown(STMainFrame::m_pThis)) STMainFrame::m_pThis->RefreshTipBtn(true);
    // An active event or monster comes before the advanced event, which is looked at only when
    // neither is active.
    if (IsEvent() && IsActive()) return STL_EventInfoFrame::Instance()->Show(this);
    if (IsMonster() && IsActive()) {
        SandTableMonsterFrame* preview = SandTableMonsterFrame::Instance();
        // The team has to be set before Show, so that the window opens with this cell's monsters.
        preview->SetMonsterTeamId(m_monster.id);
        preview->Show();
        return;
    }
    if (!IsEvent() && !IsMonster()) return;
    if (m_advancedEvent == kTrigger) RequestAdvancedEventTrigger(0, _cell());
    if (m_advancedEvent == kChest) ST_StreasureChestFrame::Instance()->Show();
}

void SandTableField::OnExit() {
    // _clear drops the selection and refreshes the tip button, so _clearAdvEvent does not refresh
    // it a second time.
    _clear();
    _clearAdvEvent();
    _removeBuilding();
    m_unreachable = 1;
    m_upgradePending = 0;
    m_productionTimer.Clear();
    // Repeats what SetBaseID does for the start cell, since _clear has just reset the state and no
    // record will restore it.
    if (IsOriginalPoint()) m_state = kStatePresent;
}

void SandTableField::RequestGainRes() const {
    if (IsSRRes()) {
        // The request names the user in the record, so nothing is sent while there is no record.
        if (const MSG_RESP_SANDTABLEPVPFIELD_TEMP* record = GetPuzzlePlayer()->GetSandTablePvpFieldById(_cell()))
            RequestCollectPvpField(record->userId);
    } else if (IsRes()) {
        RequestGainSandTableBuildRes(_cell());
    }
}
