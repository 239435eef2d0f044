// The controller's life: made on first use, loaded a step a frame, ticked while shown and every 2 s while not, and
// taken down when the player goes home.
#include "SandTable/PuzzlePlayer.h"

#include <algorithm>
#include <cstdlib>

#include "App/CmdMgr.h"
#include "App/GameLogic.h"
#include "Battle/Presentation/ActionPlayer.h"
#include "Battle/Presentation/GameAIManager.h"
#include "Data/Records/SandTable.h"
#include "Data/StaticDB_ST.h"
#include "Model/CHeroTeamMgr.h"
#include "Model/CItemMgr.h"
#include "Model/FunctionHelp.h"
#include "Model/Objects/GameObjectManager.h"
#include "Model/Objects/Hero.h"
#include "Model/Player.h"
#include "Net/NetCenter/SandTable.h"
#include "SandTable/PlayerMsgCache.h"
#include "SandTable/SandTableField.h"
#include "Scene/Maps/IMap.h"
#include "Scene/Nodes/INode.h"
#include "Scene/Nodes/NodeManager.h"
#include "Scene/Scenes/PuzzleScene.h"
#include "Scene/Scenes/SceneManager.h"
#include "UI/Hero/HeroFrame.h"
#include "UI/SandTable/STAlertFrame.h"
#include "UI/SandTable/STL_SrResBuildFrame.h"
#include "UI/SandTable/STLoadingFrame.h"
#include "UI/SandTable/STMainFrame.h"
#include "UI/SandTable/ST_BossFrame.h"
#include "UI/SandTable/ST_EventShopFrame.h"
#include "UI/SandTable/ST_StreasureChestFrame.h"
#include "UIKit/MsgInfoFrame.h"

namespace {

constexpr int kSpItem = 86;
constexpr TextId kSpFull{34354};
constexpr TextId kNoMoreSp{34355};
constexpr int kTeamRing = 20328;
constexpr float kTeamRingScale = 0.6f;
constexpr int kHeroOwner = 10'000'000;
constexpr float kCameraSeconds = 0.5f;
// The depth of a reveal request is one byte: without this cap, 300 points would wrap round to 44.
constexpr uint8_t kMaxDepth = 255;
constexpr int kDirections = 8;

bool OnTheMap() {
    return GameLogic::Instance()->GetState() == E_Game_State::SandTableMap;
}

// Null while no puzzle scene exists, which is normal before entering and after OnExit, so callers
// have to check it.
PuzzleScene* Scene() {
    return SceneManager::GetInstance()->HasPuzzleScene() ? SceneManager::GetInstance()->GetPuzzleScene() : nullptr;
}

IMap* Map() {
    PuzzleScene* scene = Scene();
    return scene ? scene->GetMapLayer() : nullptr;
}

template <class Screen>
void TickIfShown(Screen* screen, float dt) {
    if (IsShown(screen)) screen->Update(dt);
}

}  // namespace

PuzzlePlayer* PuzzlePlayer::s_pThis = nullptr;

// The constructor stores the new object in s_pThis, which is why the result of new is not kept
// here.
PuzzlePlayer* GetPuzzlePlayer() {
    if (!PuzzlePlayer::Existing()) new PuzzlePlayer;
    return PuzzlePlayer::Existing();
}

PuzzlePlayer* PuzzlePlayer::Existing() {
    return s_pThis;
}

// The destructor sets s_pThis back to null, so the next GetPuzzlePlayer builds a fresh controller.
void PuzzlePlayer::Release() {
    delete s_pThis;
}

PuzzlePlayer::PuzzlePlayer()
    : PlayerBase(PlayerView::SandTable),
      m_pListener(std::make_unique<PuzzleListener>(this)),
      m_pMsgCache(std::make_unique<PlayerMsgCache>(this)) {
    s_pThis = this;
    m_msgEvent = Stamped(MSG_RESP_SANDTABLEVENT{});
    m_msgEctype = Stamped(MSG_RESP_SANDTABLEECTYPE{});
    m_msgBuild = Stamped(MSG_RESP_SANDTABLEBUILDINFO{});
    m_msgAdvEvent = Stamped(MSG_RESP_SANDTABLEADVANCEDEVENT{});
    m_msgShop = Stamped(MSG_RESP_UPDATERANDOMSHOPINFO{});
    m_msgTrigger = Stamped(MSG_RESP_SANDTABLEADVANCEDEVENT_TRIGGER{});
    m_msgBossFriend = Stamped(MSG_RESP_SANDTABLEBOSSATTACKFRIENDINFO{});
    // -1 stands for no cell, because 0 is a real cell id: it is where a reset puts the hero team.
    for (auto& entry : m_msgEvent.events) entry.cellId = -1;
    for (auto& entry : m_msgEctype.monsters) entry.cellId = -1;
    for (auto& entry : m_msgBuild.buildings) entry.cellId = -1;
    m_msgAdvEvent.eventCellId = -1;
    m_msgAdvEvent.chest.cellId = -1;
    NC::AddListener(NC::Cmd::SandTableBossBattleFinished, this, &PuzzlePlayer::RefreshBossHp);
}

// The language change deletes the controller while the map may be up: nothing of it may tick on afterwards.
PuzzlePlayer::~PuzzlePlayer() {
    NC::CmdMgr::GetInstance()->RemoveListenersOf(this);
    // The reveal is a shared object that reports to m_pListener, which dies with this controller,
    // so a running one has to end first.
    if (AreaDetect* reveal = AreaDetect::Instance(); reveal->IsRunning() && m_pRegion) reveal->Stop();
    // The scene outlives the controller for a moment: what it would call back on our behalf goes first.
    if (PuzzleScene* scene = Scene()) scene->ClearPuzzleAction();
    // _load_Npc made this controller the node's target. The node is found through m_pHero, so this
    // must come before the hero object is destroyed.
    if (INode* node = GetHeroNode()) node->SetTarget(nullptr);
    unschedule(&PuzzlePlayer::_backgroundIdle);
    unschedule(&PuzzlePlayer::_loadGame);
    unschedule(&PuzzlePlayer::_moveFrame);
    unschedule(&PuzzlePlayer::_playFrame);
    if (m_pHero) GameObjectManager::Instance()->DestoryObject(std::exchange(m_pHero, nullptr));
    for (const auto& [cell, field] : m_mapFields) GameObjectManager::Instance()->DestoryObject(field);
    m_mapFields.clear();
    if (s_pThis == this) s_pThis = nullptr;
}

void PuzzlePlayer::SetPlunderSacle(float scale) {
    PlayerBase::SetPlunderSacle(scale);
}

// The player may act only while the map runs, the team stands still and no level-up is playing.
bool PuzzlePlayer::IsOperateable() const {
    return m_nState == kRunning && !m_bMoving && !m_bPlayLevelUp;
}

size_t PuzzlePlayer::HeldAnswers() const {
    return m_pMsgCache->Size();
}

// ---- The tick

void PuzzlePlayer::Update(float dt) {
    // The first tick after entering only prepares the load; the steps begin with the next one.
    // Once loading reports the end, _loadComplete runs while the state is still kLoading, and the
    // first reveal follows on the tick after that, in kRunning.
    switch (m_nState) {
        case kIdle: return;
        case kStart:
            m_nState = kLoading;
            _initLoad();
            m_loadScheduled = true;
            schedule(&PuzzlePlayer::_loadGame);
            STLoadingFrame::Instance()->Show();
            _showLoadProgress();
            break;
        case kLoading:
            if (!_updateLoading()) {
                _showLoadProgress();
            } else {
                _loadComplete();
                // The flag is taken and cleared together, so the frame callback is removed once,
                // whether loading finishes here or OnExit breaks it off.
                if (std::exchange(m_loadScheduled, false)) unschedule(&PuzzlePlayer::_loadGame);
                m_nState = kRunning;
            }
            break;
        case kRunning: _updateReachableArea(); break;
        default: break;
    }
    if (m_nState < kLoading) return;
    while (!m_pMsgCache->IsEmpty() && CanMsgExcute()) m_pMsgCache->ProcessMsg();
    // While the map is shown, the countdowns run from here with the frame's time. The slow timer
    // calls the same method, so it has to be stopped on entering or time would be counted twice.
    _backgroundIdle(dt);
    _checkTrigger(dt);
    TickIfShown(STMainFrame::m_pThis, dt);
    TickIfShown(ST_StreasureChestFrame::m_pThis, dt);
    TickIfShown(ST_BossFrame::m_pThis, dt);
    TickIfShown(ST_EventShopFrame::m_pThis, dt);
}

// The steps done over those done and still to come, the end marker among them.
void PuzzlePlayer::_showLoadProgress() const {
    // With 10 steps and the end marker, 3 finished steps show 3 of 11. A step queued again during
    // loading raises the total to 12.
    const auto done = static_cast<int>(m_stepsRun.size());
    if (STLoadingFrame::m_pThis) STLoadingFrame::m_pThis->SetProgress(done, done + static_cast<int>(m_loadSteps.size()));
}

// Drives the load from its own frame callback. The zero time means the countdowns do not advance
// through these calls.
void PuzzlePlayer::_loadGame(float) {
    if (m_nState == kLoading) Update(0);
}

// ---- Loading

void PuzzlePlayer::_initLoad() {
    using S = E_Puzzle_LoadSetup;
    // The order matters: the tables come before the steps that read them, the ground pieces create
    // the fields that the building steps fill, and the team's figure comes after the buildings.
    // End must stay last, because _registerReLoad inserts right before the last entry.
    m_loadSteps = {{S::StaticDB, &PuzzlePlayer::_load_StaticDB},
                   {S::DefaultPuzzle, &PuzzlePlayer::_load_DefaultPuzzle},
                   {S::ExtPuzzle, &PuzzlePlayer::_load_ExtPuzzle},
                   {S::ResBuilding, &PuzzlePlayer::_load_ResBuilding},
                   {S::SRResBuilding, &PuzzlePlayer::_load_SRResBuilding},
                   {S::EventBuilding, &PuzzlePlayer::_load_EventBuilding},
                   {S::EctypeBuilding, &PuzzlePlayer::_load_EctypeBuilding},
                   {S::FuncBuilding, &PuzzlePlayer::_load_FuncBuilding},
                   {S::Npc, &PuzzlePlayer::_load_Npc},
                   {S::UI, &PuzzlePlayer::_load_UI},
                   {S::End, nullptr}};
    m_stepsRun.clear();
    m_nPuzzleLoads = 0;
    m_nBuildingLoads = 0;
}

// Runs at most one step per call and returns true only when nothing is left. A step that returns
// false stays in front and is called again with its own counter, which is how it can wait or
// spread its work over several frames.
bool PuzzlePlayer::_updateLoading() {
    if (m_loadSteps.empty()) return true;
    LoadStep& step = m_loadSteps.front();
    if (step.step == E_Puzzle_LoadSetup::End) {
        // The board is laid a few pictures a frame from when it is first shown; it opens once its ground is whole.
        if (PuzzleScene* scene = Scene(); scene && !scene->PlaceGround()) return false;
        m_loadSteps.pop_front();
        return true;
    }
    if ((this->*step.function)(step.counter)) {
        // Recorded before the pop, because step refers to the front entry and is gone after it.
        m_stepsRun.push_back(step.step);
        m_loadSteps.pop_front();
    }
    return false;
}

// True while the step still waits in the queue; _stepHasRun answers the opposite question, whether
// it has already finished in this load.
bool PuzzlePlayer::_checkLoadStep(E_Puzzle_LoadSetup step) const {
    return std::ranges::any_of(m_loadSteps, [step](const LoadStep& pending) { return pending.step == step; });
}

bool PuzzlePlayer::_stepHasRun(E_Puzzle_LoadSetup step) const {
    return std::ranges::find(m_stepsRun, step) != m_stepsRun.end();
}

// Lets a list that arrives during loading be applied again after its step has run. A step still
// pending is left alone, as it will see the new data anyway, and once loading is over the empty
// queue makes this do nothing.
void PuzzlePlayer::_registerReLoad(E_Puzzle_LoadSetup step) {
    if (m_loadSteps.empty() || _checkLoadStep(step)) return;
    const std::map<E_Puzzle_LoadSetup, bool (PuzzlePlayer::*)(int&)> functions = {
        {E_Puzzle_LoadSetup::ResBuilding, &PuzzlePlayer::_load_ResBuilding},
        {E_Puzzle_LoadSetup::EventBuilding, &PuzzlePlayer::_load_EventBuilding},
        {E_Puzzle_LoadSetup::EctypeBuilding, &PuzzlePlayer::_load_EctypeBuilding}};
    const auto function = functions.find(step);
    if (function == functions.end()) return;
    // With Npc, UI and End left, a repeated EventBuilding gives Npc, UI, EventBuilding, End.
    m_loadSteps.insert(std::prev(m_loadSteps.end()), LoadStep{step, function->second});
}

bool PuzzlePlayer::_load_StaticDB(int& counter) {
    // A table a frame, so that no frame of the loading carries them all.
    if (!StaticDB_ST::Instance()->InitNext(counter)) return false;
    // Asked only after the last table is in, because the request carries the boss version from
    // those tables.
    RequestBeginMsg();
    return true;
}

void PuzzlePlayer::RequestBeginMsg() {
    // Map information is asked for once; ResetAll raises the flag again. The PvP fields are
    // requested on each call.
    if (std::exchange(m_bAskMapInfo, false)) RequestSandTableInfo(StaticDB_ST::Instance()->GetBossVersion());
    RequestSandTablePvpField(0);
}

// OnExit keeps the fields, so loading the map a second time finds the existing object here instead
// of creating another for the same cell. A failed creation is not stored.
SandTableField* PuzzlePlayer::_checkCreateField(const T_STL_PLOT& plot) {
    if (SandTableField* field = GetField(plot.Id)) return field;
    auto* field = static_cast<SandTableField*>(
        GameObjectManager::Instance()->CreateObject(E_GameObjectType::SandTableField, plot.Id));
    if (field) m_mapFields[plot.Id] = field;
    return field;
}

// A negative fromLevel takes the plots up to toLevel, otherwise just those added between the two
// levels. At level 5 the load calls this with -1 and 1, then with 1 and 5.
void PuzzlePlayer::_loadPlots(int fromLevel, uint16_t toLevel) {
    std::map<uint16_t, const T_STL_PLOT*> plots;
    if (fromLevel < 0) StaticDB_ST::Instance()->GetPlotsUpTo(plots, toLevel);
    else StaticDB_ST::Instance()->GetAdditionPlots(plots, static_cast<uint16_t>(fromLevel), toLevel);
    std::vector<PuzzleScene::AddPuzzleInfo> pieces;
    for (const auto& [id, plot] : plots) {
        // A plot without a picture gets neither a field nor a piece of ground.
        if (plot->ImgId == 0) continue;
        _checkCreateField(*plot);
        pieces.push_back({plot->Id, plot->ImgId, true});
    }
    PuzzleScene* scene = Scene();
    // Leaves before the counter is raised: with no batch handed over, no callback would lower it
    // again and _load_ResBuilding would wait forever.
    if (pieces.empty() || !scene) return;
    ++m_nPuzzleLoads;
    scene->AddPuzzle_Batch(pieces, 0, [this] { _loadPuzzleEnd(); });
}

void PuzzlePlayer::_loadPuzzleEnd() {
    --m_nPuzzleLoads;
}

bool PuzzlePlayer::_load_DefaultPuzzle(int&) {
    _loadPlots(-1, 1);
    return true;
}

bool PuzzlePlayer::_load_ExtPuzzle(int&) {
    // The load stays at this step, frame after frame, until the level is known.
    if (m_nLevel == kLevelUnknown) return false;
    // Level 1 is already laid by _load_DefaultPuzzle.
    if (m_nLevel >= 2) _loadPlots(1, m_nLevel);
    return true;
}

bool PuzzlePlayer::_load_ResBuilding(int&) {
    // Waits until the callback of each ground batch has come back.
    if (m_nPuzzleLoads > 0) return false;
    _applyBuildList();
    return true;
}

bool PuzzlePlayer::_load_SRResBuilding(int&) {
    _bindResFieldDataAll();
    return true;
}

bool PuzzlePlayer::_load_EventBuilding(int&) {
    _applyEventList();
    return true;
}

bool PuzzlePlayer::_load_EctypeBuilding(int&) {
    _applyEctypeList();
    return true;
}

bool PuzzlePlayer::_load_FuncBuilding(int&) {
    for (const auto& [cell, field] : m_mapFields)
        if (field->IsFunc()) field->SyncSandTableFunc();
    return true;
}

// The team is shown by the hero that SortHero puts first. Ids of 0 or less and ids the player does
// not own are skipped; a missing or empty team falls back to kDefaultLeader.
int PuzzlePlayer::_getHeroHead() const {
    const std::vector<int>* team = CHeroTeamMgr::Instance()->GetHeroTeamInfo(m_nTeamId);
    std::vector<const Hero*> heroes;
    if (team)
        for (const int id : *team)
            if (const Hero* hero = id > 0 ? GetMainPlayer()->GetHeroById(id) : nullptr) heroes.push_back(hero);
    if (heroes.empty()) return kDefaultLeader;
    std::ranges::sort(heroes, SortHero);
    return heroes.front()->GetBaseID();
}

// The node is looked up by the hero object, so the answer is null without a map or once m_pHero is
// gone.
INode* PuzzlePlayer::GetHeroNode() const {
    IMap* map = Map();
    return map && m_pHero ? map->GetNodeByData(m_pHero) : nullptr;
}

// Replaces the team's figure on its present cell. It serves both as a loading step and, through
// SetHeroLineup, as the refresh after a change of line-up, so an older figure may already be
// standing there.
bool PuzzlePlayer::_load_Npc(int&) {
    if (m_nBuildingLoads > 0) return false;
    PuzzleScene* scene = Scene();
    IMap* map = Map();
    // Without a scene the step counts as done, so that it cannot hold up the load.
    if (!scene || !map) return true;
    const engine::Point at = scene->GetCellPosition(m_nHeroCellId);
    INode* node = ActionPlayer::GetInstance()->GetHeroNodeByHeroBaseId(_getHeroHead(), false);
    if (m_pHero) {
        // The old node has to leave the map before its hero object is destroyed, since the object
        // is the key to finding it.
        if (INode* old = GetHeroNode()) map->RemoveNode(old);
        GameObjectManager::Instance()->DestoryObject(std::exchange(m_pHero, nullptr));
    }
    if (!node) return true;
    if (INode* ring = NodeManager::GetInstance()->GetNode(kTeamRing, 1)) {
        ring->Play(0);
        ring->setScale(ring->getScale() * kTeamRingScale);
        node->addChild(ring, -1, 0);
    }
    // The figure starts out facing a random one of the eight directions, 0 to 7.
    ActionPlayer::GetInstance()->PlayAction(node, ActionType::Stand, static_cast<int>(lrand48() % kDirections), 0, true);
    ActionPlayer::GetInstance()->SetNodePosiont(node, static_cast<int>(at.x), static_cast<int>(at.y), node->direction);
    node->SetTarget(this);
    node->SetMoveEndEvent([this](INode* moved) {
        _onRoleMoveEnd(moved);
        return true;
    });
    // The object is created from kDefaultLeader whatever hero leads; the look comes from the node
    // chosen above, and the object serves as the key under which the map holds that node.
    m_pHero = GameObjectManager::Instance()->CreateObject(E_GameObjectType::Hero, kDefaultLeader);
    if (m_pHero) {
        m_pHero->SetID(kHeroOwner);
        // Above every field: figures sort by their place, and the team stands in front of its own cell.
        map->AddNode(node, m_pHero, MapLayer::kSorted);
    }
    return true;
}

void PuzzlePlayer::_showHud() const {
    if (!m_bPlayLevelUp && OnTheMap()) STMainFrame::Instance()->Show();
}

bool PuzzlePlayer::_load_UI(int&) {
    _showHud();
    return true;
}

// InitRegionInfo blocks the whole grid first, then each cell with a field is opened, so no open
// cell is left over from an earlier set of fields. The keys of m_mapFields are the cell ids.
void PuzzlePlayer::_updateRegionInfo() {
    if (!m_pRegion) m_pRegion = std::make_unique<PuzzleMapRegion>();
    m_pRegion->InitRegionInfo();
    for (const auto& [cell, field] : m_mapFields) m_pRegion->AddPuzzle(cell, true);
}

void PuzzlePlayer::_loadComplete() {
    if (STLoadingFrame::m_pThis) STLoadingFrame::m_pThis->Close(false);
    GameAIManager::Instance()->setCurrHome(nullptr);
    if (IMap* map = Map(); map && Scene()) {
        const engine::Point at = Scene()->GetCellPosition(m_nHeroCellId);
        map->CameraMoveTo(static_cast<int>(at.x), static_cast<int>(at.y), kCameraSeconds);
    }
    _updateRegionInfo();
    _bindResFieldDataAll();
    UpdateAdvancedEvent();
    // The region exists by now, which _updateReachableArea needs; the first area is revealed ring
    // by ring.
    m_nAreaDirty |= kDirtyLayered;
}

// ---- Ticks

void PuzzlePlayer::_backgroundIdle(float dt) {
    // A countdown that runs out is settled one call later: 1.5 s less a step of 2 s leaves -0.5,
    // and the next call sets it to 0.
    for (float* countdown : {&m_fSPRestoreTime, &m_fChestTime, &m_fBossTime, &m_fBossAttackTime}) {
        if (*countdown > 0) {
            *countdown -= dt;
            continue;
        }
        *countdown = 0;
        // This happens on each call while the chest's time is not above zero, so marking a chest
        // present needs its time set as well, or the next call removes it.
        if (countdown == &m_fChestTime) m_msgAdvEvent.chestPresent = 0;
    }
    for (auto& [friendId, cooldown] : m_mapFriendCD) cooldown = std::max(0.f, cooldown - dt);
    _fieldBuildingUpdate(dt);
}

void PuzzlePlayer::_fieldBuildingUpdate(float dt) {
    for (const auto& [cell, field] : m_mapFields) {
        field->Update(dt);
        if (field->IsSRRes())
            if (auto record = m_mapPvpField.find(cell); record != m_mapPvpField.end())
                record->second.secondsHeld += static_cast<int32_t>(dt);
        UpdateProgress(field);
    }
    TickIfShown(STL_SrResBuildFrame::m_pThis, dt);
}

void PuzzlePlayer::_updateReachableArea() {
    // Flags raised since the last tick are taken together, so several changes of cell or points
    // cost one search.
    const uint32_t dirty = std::exchange(m_nAreaDirty, 0);
    if (!dirty || !m_pRegion) return;
    int x = 0;
    int y = 0;
    if (!m_pRegion->PuzzleCell2Point(m_nHeroCellId, x, y)) return;
    // The old area is dropped before the new search starts. If both flags were raised, the layered
    // reveal wins.
    m_reachable.clear();
    // More points than a byte holds still reach as far as the grid goes.
    m_pRegion->StartDetect({.x = static_cast<uint8_t>(x),
                            .y = static_cast<uint8_t>(y),
                            .depth = static_cast<uint8_t>(std::min<int>(m_nSP, kMaxDepth)),
                            .type = (dirty & kDirtyLayered) ? FindLayerType : FindOnceType,
                            .listener = m_pListener.get()});
}

// The value is held to 16 bits: -5 becomes 0 and 70000 becomes 65535. Setting the same value again
// starts no search.
void PuzzlePlayer::SetSp(int sp) {
    const auto value = static_cast<uint16_t>(std::clamp(sp, 0, 0xFFFF));
    if (value == m_nSP) return;
    // Losing points shows the smaller area at once; gaining them lets it grow ring by ring.
    m_nAreaDirty |= value < m_nSP ? kDirtyInstant : kDirtyLayered;
    m_nSP = value;
}

// The reachable area depends on the team's cell, so a change marks it for a new search. With
// moveNode false the figure stays where it is drawn and only the cell changes.
void PuzzlePlayer::_setHeroCellID(int cellId, bool moveNode) {
    if (cellId == m_nHeroCellId) return;
    m_nHeroCellId = cellId;
    m_nAreaDirty |= kDirtyInstant;
    INode* node = GetHeroNode();
    if (!moveNode || !node || !Scene()) return;
    const engine::Point at = Scene()->GetCellPosition(cellId);
    ActionPlayer::GetInstance()->SetNodePosiont(node, static_cast<int>(at.x), static_cast<int>(at.y), node->direction);
}

// ---- Entering and leaving

void PuzzlePlayer::_stopBackgroundTimer() {
    // Works only in these two states, so OnEnterForeground has to call it before moving on to
    // kStart or kRunning; afterwards the timer would keep running.
    if (m_nState != kIdle && m_nState != kBackground) return;
    if (std::exchange(m_backgroundScheduled, false)) unschedule(&PuzzlePlayer::_backgroundIdle);
}

void PuzzlePlayer::OnEnterForeground() {
    // From idle the map is loaded from the start; from the background it resumes straight away,
    // because scene, fields and figure were kept. In the other states the call does nothing.
    if (m_nState == kIdle) {
        _stopBackgroundTimer();
        m_nState = kStart;
    } else if (m_nState == kBackground) {
        _stopBackgroundTimer();
        _resumePlayUpgradeSTL();
        for (const auto& [cell, field] : m_mapFields)
            if (field->GetGainresFlag()) UpdateResField(field);
        if (!m_bPlayLevelUp) UpdateAdvancedEvent();
        _showHud();
        m_nAreaDirty |= kDirtyInstant;
        m_nState = kRunning;
    } else {
        return;
    }
    // Ticks at once instead of waiting for the next frame: a fresh entry shows its loading screen
    // now, a resumed map starts its reveal now.
    Update(0);
}

// Unlike OnExit, this leaves the scene, the fields and the team's figure in place, and only the
// slow timer keeps the countdowns going.
void PuzzlePlayer::OnEnterBackground() {
    m_nState = kBackground;
    m_backgroundScheduled = true;
    schedule(&PuzzlePlayer::_backgroundIdle, kBackgroundInterval);
    _pausePlayUpgradeSTL();
    if (IsShown(STMainFrame::m_pThis)) STMainFrame::m_pThis->Close(true);
    if (IsShown(STAlertFrame::m_pThis)) STAlertFrame::m_pThis->Close(true);
    if (IsShown(ST_BossFrame::m_pThis)) ST_BossFrame::m_pThis->Close(false);
}

// Takes down the scene and the figure but keeps the fields and the server data, and the slow timer
// goes on updating them while idle. The next entry therefore loads from kStart again. A second
// call finds kIdle and returns.
void PuzzlePlayer::OnExit() {
    if (m_nState == kIdle) return;
    if (std::exchange(m_loadScheduled, false)) unschedule(&PuzzlePlayer::_loadGame);
    if (STLoadingFrame::m_pThis) STLoadingFrame::m_pThis->Close(false);
    m_selected = nullptr;
    m_nState = kIdle;
    m_backgroundScheduled = true;
    schedule(&PuzzlePlayer::_backgroundIdle, kBackgroundInterval);
    m_nAreaDirty = 0;
    ClearMovePath();
    if (m_pRegion) m_pRegion->StopDetect();
    for (const auto& [cell, field] : m_mapFields) field->OnExit();
    ClearUpgradeSTL();
    if (m_pHero) {
        // Must come before the scene is deleted below, because the map that holds the node belongs
        // to it.
        if (INode* node = GetHeroNode(); node && Map()) Map()->RemoveNode(node);
        GameObjectManager::Instance()->DestoryObject(std::exchange(m_pHero, nullptr));
    }
    m_loadSteps.clear();
    SceneManager::GetInstance()->DeletePuzzleScene();
}

void PuzzlePlayer::ReturnHome() {
    if (IsShown(STMainFrame::m_pThis)) STMainFrame::m_pThis->Close(true);
    if (IsShown(ST_BossFrame::m_pThis)) ST_BossFrame::m_pThis->Close(false);
    // The screens above are closed in either case; the rest applies only while the sand table is
    // the current game state.
    if (!OnTheMap()) return;
    OnExit();
    GameLogic::Instance()->SetGameState(E_Game_State::Home);
    GameAIManager::Instance()->setCurrHome(GetMainPlayer());
}

void PuzzlePlayer::ResetAll() {
    PlayerBase::ResetAll();
    OnExit();
    // An unknown level makes the next load wait in _load_ExtPuzzle until a new one is set.
    m_nLevel = kLevelUnknown;
    m_nSP = 0;
    SetExp(0);
    m_fSPRestoreTime = 0;
    m_nSPBuyTimes = 0;
    m_fChestTime = 0;
    m_triggerTimer.Clear();
    m_msgTrigger.result = 0;
    m_fBossTime = 0;
    m_fBossAttackTime = 0;
    m_nHeroCellId = 0;
    m_mapOwnerInfo.clear();
    m_mapPvpField.clear();
    m_mapFriendCD.clear();
    m_mapFriendLineup.clear();
    m_bAskMapInfo = true;
    m_msgBuild.count = 0;
    m_msgEvent.count = 0;
    m_msgEctype.count = 0;
    m_msgAdvEvent.eventCellId = -1;
    m_msgAdvEvent.eventDone = 0;
    m_msgAdvEvent.chestPresent = 0;
    m_msgShop.count = 0;
    m_msgBossFriend.count = 0;
    m_pMsgCache->Clear();
    // OnExit keeps the fields, so a full reset has to destroy them itself.
    for (const auto& [cell, field] : m_mapFields) GameObjectManager::Instance()->DestoryObject(field);
    m_mapFields.clear();
    m_nState = kIdle;
    // OnExit may just have started the slow timer; it is stopped here, and the idle state set
    // above is what allows that.
    _stopBackgroundTimer();
}

// Only blue essence standing exactly at its limit refreshes the resource fields, and only while
// the map runs.
void PuzzlePlayer::UpdatePlayerData(E_UpdatePlayerType changed) {
    if (changed == E_UpdatePlayerType::BlueEssence && m_nState == kRunning &&
        GetMainPlayer()->GetBlueEssence() == kEssenceLimit)
        UpdateResFieldAll();
}

void PuzzlePlayer::SetHeroLineup() {
    if (m_nState != kRunning) return;
    // _load_Npc ignores its counter; this one merely fits the signature of a loading step.
    int counter = 0;
    _load_Npc(counter);
}

void PuzzlePlayer::BuySp(int) {
    if (!IsOperateable()) return;
    const T_STL_LevelExp* level = StaticDB_ST::Instance()->GetSTLvlInfo(GetLevel());
    if (!level) return;
    if (m_nSP >= level->MaxSP) return Toast(kSpFull);
    // Either a usable item or a remaining purchase is enough to open the offer; the message
    // appears only when both are used up.
    if (CItemMgr::Instance()->CanUseItem(kSpItem) || m_nSPBuyTimes < level->BuySP)
        return FunctionHelp::WantToDo(FHELP_TYPE::AddSandTableSP, nullptr);
    Toast(kNoMoreSp);
}

// ---- Fields

SandTableField* PuzzlePlayer::GetField(int cellId) const {
    const auto found = m_mapFields.find(cellId);
    return found == m_mapFields.end() ? nullptr : found->second;
}

void PuzzlePlayer::GetAllResourceFields(std::vector<SandTableField*>& fields) const {
    fields.clear();
    for (const auto& [cell, field] : m_mapFields)
        if (field->IsRes() || field->IsSRRes()) fields.push_back(field);
}

SandTableField* PuzzlePlayer::GetSelectedField() const {
    // The selection may be some other kind of object, and then, as with no selection, the result
    // is null.
    return dynamic_cast<SandTableField*>(m_selected);
}
