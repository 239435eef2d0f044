// The sand-table controller: the mode's whole client state (its fields and their server records, the grid, the hero
// team's place and walk, the action points and level, the chest, the world boss and the event shop) and the answers
// that wait while the team walks or the level-up plays. It loads the map a step a frame, ticks about once a second
// while the mode is shown and every 2 s while it is not, and tears the map down when the player goes home.
#pragma once

#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <vector>

#include "App/CMyTimer.h"
#include "Engine/Object.h"
#include "Model/PlayerBase.h"
#include "Model/UpdatePlayerType.h"
#include "Net/Messages/Fwd.h"
#include "Net/Messages/SandTable.h"
#include "SandTable/GridSearch.h"

struct T_STL_PLOT;
class PlayerMsgCache;
class PuzzlePlayer;
class SandTableField;
class GameObject;
class INode;
class D_Control;

// The numbered steps of loading the map; each runs on a frame of its own.
enum class E_Puzzle_LoadSetup {
    StaticDB = 1,
    DefaultPuzzle = 2,
    ExtPuzzle = 3,
    ResBuilding = 4,
    SRResBuilding = 5,
    EventBuilding = 6,
    EctypeBuilding = 7,
    FuncBuilding = 8,
    Npc = 9,
    UI = 10,
    End = 11,
};

// The hero team's measured and drawn way.
struct T_MOVE_PATH {
    std::list<_Pos> points;  // the steps still to walk; the target last
    int startCell = -1;
    float lastMapX = -1;  // the map cell under the team at the last check
    float lastMapY = -1;

    void Init(int start, const std::list<_Pos>& path);
    void Clear();
    size_t Num() const { return points.size(); }
    const _Pos& Front() const { return points.front(); }
    bool IsEmpty() const { return points.empty(); }
    void Pop_Front() { points.pop_front(); }
    void ShowPath() const;
    int GetMoveDir() const;
    // Wipes the markers that the team has passed.
    void Update(INode* heroNode);
};

// Hears the area reveal for the controller.
class PuzzleListener : public AreaDetectListener {
public:
    explicit PuzzleListener(PuzzlePlayer* owner) : m_owner(owner) {}
    void NotifyFindPath(const std::list<_Pos>& points) override;
    void OnEnd() override;

private:
    PuzzlePlayer* m_owner;
};

class PuzzlePlayer : public PlayerBase {
public:
    enum State { kIdle = 0, kStart = 1, kLoading = 2, kRunning = 3, kBackground = 4 };
    // Codes of MeasureMovePath.
    enum MoveCode { kMoveOk = 0, kMoveHere = 1, kMoveNoPoint = 2, kMoveNoPath = 3, kMoveNotReady = 4, kMoveTooFar = 5 };
    enum AreaDirty : uint32_t { kDirtyInstant = 1, kDirtyLayered = 2 };
    static constexpr uint16_t kLevelUnknown = 0xFFFF;
    static constexpr float kBackgroundInterval = 2.0f;
    static constexpr uint32_t kEssenceLimit = 10'000'000;
    static constexpr int kDefaultLeader = 739;

    // Null when it has not been made since the last release.
    static PuzzlePlayer* Existing();
    // The language change deletes the controller; the next GetPuzzlePlayer makes a fresh one.
    static void Release();

    PuzzlePlayer();
    ~PuzzlePlayer() override;

    // ---- Called by the shell, the protocol layer and the player model
    void Update(float dt);
    void OnEnterForeground();
    void OnEnterBackground();
    void OnExit();
    void ResetAll() override;
    void UpdatePlayerData(E_UpdatePlayerType changed);
    void SetPlunderSacle(float scale) override;
    // The hero team changed on the server.
    void SetHeroLineup();
    void ResetDailyPurchases() { m_nSPBuyTimes = 0; }

    // ---- Called by the mode's screens
    bool IsOperateable() const;
    bool CanMsgExcute() const { return IsOperateable(); }
    void BuySp(int unused = 0);
    void PickUpMapCell(int cellId);
    void PickUpGameObject(GameObject* object, bool moving = false) override;
    int MeasureMovePath(SandTableField* field, std::list<_Pos>& points);
    void MoveTo(SandTableField* field);
    void ClearMovePath();
    void ReturnHome();
    bool GainResource(SandTableField* field, bool tap);
    SandTableField* GetField(int cellId) const;
    void GetAllResourceFields(std::vector<SandTableField*>& fields) const;
    MSG_RESP_SANDTABLEBUILDINFO_TEMP* GetResBuildData(int cellId);
    MSG_RESP_SANDTABLEPVPFIELD_TEMP* GetSandTablePvpFieldById(int cellId);
    MSG_RESP_SANDTABLEPVPFIELD_TEMP* GetSandTablePvpFieldByUserId(int64_t userId);
    const MSG_RESP_SANDTABLEOWNERINFO* GetSandTableOwnerInfo(int64_t userId) const;
    const MSG_RESP_SANDTABLEINVITEFRIENDLINEUPINFO* GetFrdLine(int64_t friendId) const;
    void GetInvitedFriend(MSG_RESP_SANDTABLEBOSSATTACKFRIENDINFO& friends, std::map<int64_t, float>& cooldowns) const;
    // One free attack on the world boss is used, and the friend whose line-up went with it rests.
    void ConfirmAttackBoss(int64_t friendId);
    // The answer of the alert that asks whether a new chest replaces the standing one.
    void ReplaceOldChest(bool replace);
    // The level-up alert has closed.
    void PlayUpgradeSTL();
    void RequestGainRes(SandTableField* field);

    // ---- What the screens and the item manager read
    // The sand-table level; 0 until the first map information.
    int GetLevel() const override { return m_nLevel == kLevelUnknown ? 0 : m_nLevel; }
    uint16_t GetRawLevel() const { return m_nLevel; }
    int GetSP() const { return m_nSP; }
    int GetSPBuyTimes() const { return m_nSPBuyTimes; }
    float GetSPRestoreTime() const { return m_fSPRestoreTime; }
    int GetState() const { return m_nState; }
    bool WasEverOpened() const { return m_nLevel != kLevelUnknown; }
    bool IsMoving() const { return m_bMoving; }
    bool IsPlayingLevelUp() const { return m_bPlayLevelUp; }
    int GetHeroCellId() const { return m_nHeroCellId; }
    int GetTeamId() const { return m_nTeamId; }
    GameObject* GetHeroObject() const { return m_pHero; }
    INode* GetHeroNode() const;
    SandTableField* GetSelectedField() const;
    PuzzleMapRegion* GetRegion() const { return m_pRegion.get(); }
    const T_MOVE_PATH& GetMovePath() const { return m_movePath; }
    const std::map<int, SandTableField*>& GetFields() const { return m_mapFields; }
    const MSG_RESP_SANDTABLEADVANCEDEVENT& GetAdvancedEvent() const { return m_msgAdvEvent; }
    const MSG_RESP_UPDATERANDOMSHOPINFO& GetEventShop() const { return m_msgShop; }
    // A purchase is on its way: the slot shows as sold until the server says otherwise.
    void MarkShopSlotSold(int slot) {
        if (slot >= 0 && slot < static_cast<int>(kEventShopSlots)) m_msgShop.slots[slot].bought = 1;
    }
    const MSG_RESP_SANDTABLEVENT& GetEventList() const { return m_msgEvent; }
    const MSG_RESP_SANDTABLEECTYPE& GetMonsterList() const { return m_msgEctype; }
    float GetChestTime() const { return m_fChestTime; }
    float GetBossTime() const { return m_fBossTime; }
    float GetBossAttackTime() const { return m_fBossAttackTime; }
    // Seconds until the sand-table shop closes.
    float GetShopTime() const { return m_fShopTime; }
    bool HasWaitingTrigger() const { return m_triggerTimer.IsActive(); }
    size_t HeldAnswers() const;
    const std::list<_Pos>& GetReachable() const { return m_reachable; }
    // The pieces that the level just reached adds, while its play waits for the level-up alert.
    const std::map<uint16_t, const T_STL_PLOT*>& GetNewPlots() const { return m_mapNewPlots; }

    // ---- Loading, as the scene and the fields report it
    void NotifyLoadBuildingStart() { ++m_nBuildingLoads; }
    void NotifyLoadBuildingEnd() { --m_nBuildingLoads; }
    void NotifyFindArea(const std::list<_Pos>& points);
    void NotifyFindAreaEnd();
    void SetSp(int sp);
    void UpdateSTLvl(uint16_t level);

    // ---- Markers of the fields
    void UpdateResField(SandTableField* field);
    void UpdateResFieldAll();
    void UpdateProgress(SandTableField* field);
    void UpdateAdvancedEventTip(SandTableField* field);
    void UpdateAdvancedEvent();

    // ---- Server answers; those marked "held" wait while the controller cannot act.
    void Server_RespSandTableInfo(const MSG_RESP_SP_INFO& msg);
    void Server_RespSandTableInfoCache(const MSG_RESP_SP_INFO& msg);             // held
    void Server_RespSandTableBuildInfo(const MSG_RESP_SANDTABLEBUILDINFO& msg);  // held
    void Server_RespSandTableEvent(const MSG_RESP_SANDTABLEVENT& msg);           // held
    void Server_RespSandTableEctype(const MSG_RESP_SANDTABLEECTYPE& msg);        // held
    void Server_RespSandTablePvpField(const MSG_RESP_SANDTABLEPVPFIELD& msg);    // held
    void Server_RespCollectPvpField(const MSG_RESP_COLLECTPVPFIELD& msg);
    void Server_RespSandTableOwnerInfo(const MSG_RESP_SANDTABLEOWNERINFO& msg);
    void Server_RespFinishPvpField(const MSG_RESP_FINISHPVPFIELD& msg);
    void Server_RespUpdateSandTableeSsence(const MSG_RESP_UPDATESANDTABLEESSENCE& msg);
    void Server_RespGainRes(const MSG_RESP_GAINSANDTABLEBUILDRES& msg);
    void Server_RespUpgradeResBuild(const MSG_RESP_UPGRADESANDTABLERESBUILD& msg);
    void Server_RespGetSandTableEvent(const MSG_RESP_GETCURRENTEVENT& msg);
    void Server_RespUpdateSandTableOwnerInfo(const MSG_RESP_UPDATESANDTABLEOWNERINFO& msg);
    void Server_RespInitAdvancedEvent(const MSG_RESP_SANDTABLEADVANCEDEVENT& msg);
    void Server_RespEventTrigger(const MSG_RESP_SANDTABLEADVANCEDEVENT_TRIGGER& msg);     // held
    void Server_RespUpdateChestInfo(const MSG_RESP_UPDATECHESTINFO& msg);                  // held
    void Server_RespUpdateAdvancedEvent(const MSG_RESP_UPDATEADVANCEDEVENT& msg);          // held
    void Server_RespUpdateShopInfo(const MSG_RESP_UPDATERANDOMSHOPINFO& msg);              // held
    void Server_RespChestOpen(const MSG_RESP_CHESTOPEN& msg);
    void Server_RespAttackBossNum(const MSG_RESP_ADDATTACKBOSSNUM& msg);
    void Server_RespUpdateBossInfo(const MSG_RESP_UPDATESANDTABLEBOSSINFO& msg);
    void Server_RespBossInviteFirend(const MSG_RESP_SANDTABLEBOSSATTACKFRIENDINFO& msg);
    // Keeps the friend's line-up, replacing an older one, and shows it while the boss screen is up.
    void Server_RespBossFriendLineUp(const MSG_RESP_SANDTABLEINVITEFRIENDLINEUPINFO& msg);
    void Server_RespSandShopInfo(const MSG_RESP_SANDSHOPINFO& msg);
    void Server_RespSandTableBattleResult(const MSG_RESP_SAND_TABLE_BATTLE_RESULT& msg);  // held
    void RefreshBossHp(int hp, int maxHp);
    // Holds any message for a later replay.
    template <WireMessage T>
    void HandleMsg(const T& msg);

private:
    struct LoadStep {
        E_Puzzle_LoadSetup step;
        bool (PuzzlePlayer::*function)(int& counter);
        int counter = 0;
    };
    struct DelayedCall {
        float time;
        void (PuzzlePlayer::*call)();
    };

    // Loading
    void _initLoad();
    void _loadGame(float dt);
    bool _updateLoading();
    void _showLoadProgress() const;
    void _registerReLoad(E_Puzzle_LoadSetup step);
    bool _checkLoadStep(E_Puzzle_LoadSetup step) const;
    bool _stepHasRun(E_Puzzle_LoadSetup step) const;
    void _loadComplete();
    void _loadPuzzleEnd();
    void _stopBackgroundTimer();
    bool _load_StaticDB(int& counter);
    bool _load_DefaultPuzzle(int& counter);
    bool _load_ExtPuzzle(int& counter);
    bool _load_ResBuilding(int& counter);
    bool _load_SRResBuilding(int& counter);
    bool _load_EventBuilding(int& counter);
    bool _load_EctypeBuilding(int& counter);
    bool _load_FuncBuilding(int& counter);
    bool _load_Npc(int& counter);
    bool _load_UI(int& counter);
    // Plots whose needed level lies in (fromLevel, toLevel]; all up to toLevel for a negative fromLevel.
    void _loadPlots(int fromLevel, uint16_t toLevel);
    SandTableField* _checkCreateField(const T_STL_PLOT& plot);
    void RequestBeginMsg();
    int _getHeroHead() const;
    void _showHud() const;

    // Ticks
    void _backgroundIdle(float dt);
    void _fieldBuildingUpdate(float dt);
    void _checkTrigger(float dt);
    void _updateReachableArea();
    void _updateRegionInfo();
    void _setHeroCellID(int cellId, bool moveNode);

    // Walking
    void _showMovePath(SandTableField* field);
    void _moveStep();
    void _moveFrame(float dt);
    void _endWalk();
    void _onRoleMoveEnd(INode* heroNode);
    void _onPassByCell();
    void _onArriveCell(INode* heroNode);
    int _cellUnderHero() const;

    // Records
    void _applyBuildList();
    void _applyEventList();
    void _applyEctypeList();
    void _bindResFieldData(const MSG_RESP_SANDTABLEPVPFIELD_TEMP& record, SandTableField* field);
    void _bindResFieldDataAll();
    void _updateChest(const ChestInfo& chest);
    void _handleTrigger(const MSG_RESP_SANDTABLEADVANCEDEVENT_TRIGGER& msg);
    void _refreshOwnerScreen(int64_t ownerId);
    bool _holdWhenBusy(const auto& msg);

    // Collection
    void _runGainResourceAction(SandTableField* field, int amount, int capacity);
    void _updateSRRes(SandTableField* field);
    bool _onImgCheckClick(D_Control* control);
    void _onImgCollectClick(D_Control* control);

    // The level-up play
    void _playFrame(float dt);
    void _playOnce();
    void _onAddOneEnd();
    void _onPlayEnd();
    void ClearUpgradeSTL();
    void _pausePlayUpgradeSTL();
    void _resumePlayUpgradeSTL();
    void _registerDealyCall(void (PuzzlePlayer::*call)(), float time);
    const T_STL_PLOT* _playedPlot() const;
    void _playMoveCamera();
    void _playAddPuzzle();
    void _playAddBuilding();
    void _playWaitEnd() {}

    static PuzzlePlayer* s_pThis;

    uint16_t m_nLevel = kLevelUnknown;
    uint16_t m_nSP = 0;
    float m_fSPRestoreTime = 0;
    int32_t m_nSPBuyTimes = 0;
    int32_t m_nState = kIdle;
    std::list<LoadStep> m_loadSteps;
    std::vector<E_Puzzle_LoadSetup> m_stepsRun;
    int32_t m_nPuzzleLoads = 0;
    int32_t m_nBuildingLoads = 0;
    std::unique_ptr<PuzzleMapRegion> m_pRegion;
    T_MOVE_PATH m_movePath;
    bool m_bMoving = false;
    std::map<int, SandTableField*> m_mapFields;
    GameObject* m_selected = nullptr;
    bool m_bAskMapInfo = true;
    uint32_t m_nAreaDirty = 0;
    std::unique_ptr<PuzzleListener> m_pListener;
    std::list<_Pos> m_reachable;
    std::map<int64_t, MSG_RESP_SANDTABLEOWNERINFO> m_mapOwnerInfo;
    std::map<int32_t, MSG_RESP_SANDTABLEPVPFIELD_TEMP> m_mapPvpField;
    MSG_RESP_SANDTABLEVENT m_msgEvent{};
    MSG_RESP_SANDTABLEECTYPE m_msgEctype{};
    MSG_RESP_SANDTABLEBUILDINFO m_msgBuild{};
    GameObject* m_pHero = nullptr;
    int32_t m_nHeroCellId = 0;
    int32_t m_nTeamId = 1;
    float m_fChestTime = 0;
    float m_fBossTime = 0;
    float m_fBossAttackTime = 0;
    float m_fShopTime = 0;
    std::map<int64_t, float> m_mapFriendCD;
    MSG_RESP_SANDTABLEADVANCEDEVENT m_msgAdvEvent{};
    MSG_RESP_UPDATERANDOMSHOPINFO m_msgShop{};
    CMyTimer m_triggerTimer;
    MSG_RESP_SANDTABLEADVANCEDEVENT_TRIGGER m_msgTrigger{};
    MSG_RESP_SANDTABLEBOSSATTACKFRIENDINFO m_msgBossFriend{};
    std::map<int64_t, MSG_RESP_SANDTABLEINVITEFRIENDLINEUPINFO> m_mapFriendLineup;
    std::unique_ptr<PlayerMsgCache> m_pMsgCache;
    bool m_bPlayLevelUp = false;
    int32_t m_nPlayIndex = 0;
    std::map<uint16_t, const T_STL_PLOT*> m_mapNewPlots;
    float m_fPlayClock = 0;
    std::list<DelayedCall> m_playCalls;
    bool m_backgroundScheduled = false;
    bool m_loadScheduled = false;
    bool m_moveScheduled = false;
    bool m_playScheduled = false;
};

PuzzlePlayer* GetPuzzlePlayer();

#include "SandTable/PlayerMsgCache.h"

template <WireMessage T>
void PuzzlePlayer::HandleMsg(const T& msg) {
    m_pMsgCache->Save(msg);
}
