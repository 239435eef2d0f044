// One opened cell of the sand table: its kind by the plot table, the server's record of it, its node on the map, its
// look (selected, out of reach), its timers and production, and the advanced event (trigger or chest) on it.
#pragma once

#include <cstdint>

#include "App/CMyTimer.h"
#include "Engine/Object.h"
#include "Model/Objects/GameObject.h"
#include "Net/Messages/SandTable.h"

struct T_STL_PLOT;
struct T_STL_BuildInfo;
struct T_STL_BuildLvlInfo;
class SandTableField;
class INode;

// Hears the scene say that the field's node has appeared.
class FieldLoadListerner : public engine::Object {
public:
    // The pointer is borrowed, not owned; the field's destructor detaches it.
    explicit FieldLoadListerner(SandTableField* field) : m_field(field) {}
    void LoadBuildingEnd();
    // The field has gone; an appearance still pending then reports to nobody.
    void Detach() { m_field = nullptr; }

private:
    SandTableField* m_field;
};

// One class serves every kind of cell. The plot's type decides which records, timers and nodes
// apply, and the members for other kinds stay at their defaults.
class SandTableField : public GameObject {
public:
    enum E_AdvancedEvent { kNoEvent = 0, kTrigger = 1, kChest = 2 };
    // None means cleared or not yet told, Present that something stands here, NoRecord that
    // nothing does. IsCompleted accepts the last two.
    enum E_State { kStateNone = 0, kStatePresent = 1, kStateNoRecord = 2 };
    // Types 5 to 8 are treated alike as function cells. GetType gives -1 while no plot row is
    // known, which matches none of the kinds.
    enum PlotType : int { kStart = 0, kResource = 1, kSpecialResource = 2, kEvent = 3, kMonster = 4, kFirstFunction = 5,
                          kLastFunction = 8 };
    // Node ids of what stands on a field.
    static constexpr int kResourceNode = 20312;
    static constexpr int kTriggerNode = 20338;
    static constexpr int kChestNode = 20337;
    static constexpr float kProductionStep = 5;      // seconds
    static constexpr int kStepsPerHour = 720;        // of kProductionStep
    static constexpr double kCollectShare = 0.05;    // of the capacity, to show the bubble
    static constexpr int kHoldSeconds = 14400;       // a taken field is safe for this long

    SandTableField();
    ~SandTableField() override;

    void SetBaseID(uint16_t baseId) override;

    // ---- Kind
    int GetType() const;
    bool IsOriginalPoint() const { return GetType() == kStart; }
    bool IsRes() const { return GetType() == kResource; }
    bool IsSRRes() const { return GetType() == kSpecialResource; }
    bool IsEvent() const { return GetType() == kEvent; }
    bool IsMonster() const { return GetType() == kMonster; }
    bool IsFunc() const { return GetType() >= kFirstFunction && GetType() <= kLastFunction; }
    // True also for an empty cell, unlike IsActive. A positive timer, meaning a running upgrade,
    // makes both false; a negative one, meaning a hold period, does not.
    bool IsCompleted() const { return (m_state == kStatePresent || m_state == kStateNoRecord) && m_timer <= 0; }
    bool IsActive() const { return m_state == kStatePresent && m_timer <= 0; }
    bool IsReachable() const { return m_unreachable == 0; }
    // Does not look at the timer; a present monster blocks until its record is consumed or
    // removed.
    bool IsMapBlock() const { return IsMonster() && m_state == kStatePresent; }
    int GetLvl() const;
    bool IsMaxLvl() const;
    bool IsOwer() const;
    int GetMonsterHeamId() const { return IsMonster() ? m_monster.id : 0; }
    int GetState() const { return m_state; }
    bool IsSelected() const { return m_selected != 0; }

    // ---- Records
    void SyncSandTableBuild(const MSG_RESP_SANDTABLEBUILDINFO_TEMP* entry);
    void SyncSandTablePveField(const MSG_RESP_SANDTABLEPVPFIELD_TEMP* record);
    void SyncSandTableEvent(const MSG_RESP_SANDTABLEVENT_TEMP* entry);
    void SyncSandTableEctype(const MSG_RESP_SANDTABLEVENT_TEMP* entry);
    void SyncSandTableFunc();
    void SyncUpgradeResBuild(const MSG_RESP_UPGRADESANDTABLERESBUILD& msg);
    void SyncAdvancedEvent(E_AdvancedEvent kind, const ChestInfo& chest);
    // Chooses the level row by experience instead of by level. It needs the building info that
    // SetBaseID finds for resource and special resource cells, and does nothing without it.
    void SetExp(uint32_t exp);
    void SetStorage(double amount);
    // Changes the flag but not the amount. If it is lowered while the store is still above the
    // threshold, the next production step raises it again.
    void SetGainresFlag(bool flag) { m_gainresFlag = flag; }
    bool GetGainresFlag() const { return m_gainresFlag != 0; }

    // ---- Look and life
    void SetCanReach(bool can);
    void SetSelected();
    void ClearSelected();
    void Update(float dt);
    void OnArrived();
    void OnExit();
    void LoadBuildingEnd();
    void RequestGainRes() const;

    const T_STL_PLOT* GetPlot() const { return m_plot; }
    const T_STL_BuildInfo* GetBuildInfo() const { return m_buildInfo; }
    const T_STL_BuildLvlInfo* GetLvlInfo() const { return m_lvlInfo; }
    int64_t GetHolder() const { return m_holder; }
    void SetHolder(int64_t holder) { m_holder = holder; }
    double GetStorage() const { return m_storage; }
    // Signed seconds: positive while an upgrade runs, negative during a hold period, 0 when idle.
    float GetTimer() const { return m_timer; }
    int GetTimerTotal() const { return m_timerTotal; }
    E_AdvancedEvent GetAdvancedEvent() const { return m_advancedEvent; }
    const ChestInfo& GetChest() const { return m_chest; }
    int GetEventId() const { return m_event.id; }
    // 1 once the event has been opened.
    int GetEventState() const { return m_event.state; }
    int GetMonsterHead() const { return m_monsterHead; }
    INode* GetNode() const;
    void SetStateForTest(int state) { m_state = state; }

private:
    // What is remembered of the last event or monster record, so that a repeated one can be
    // recognised. An id of 0 means none.
    struct Entry {
        int16_t cellId = -1;
        uint16_t id = 0;
        uint8_t state = 0;
    };

    int _cell() const { return GetBaseID(); }
    void _addBuildingNode();
    void _addPvpFieldNode();
    void _addFuncNode();
    void _addEventNode();
    void _addMonsterNode();
    void _addFixedNode();
    void _addTreasureNode();
    void _addBatchNode(int nodeId, int level);
    void _removeBuilding();
    void _syncBuildingLevel();
    void _updateStorage(float dt);
    void _updateUI() const;
    void _clear();
    void _clearAdvEvent();
    void _playEffects();
    int _eventKeyLevel() const;
    bool _hasNode() const;
    void _replaceNode(int nodeId, int level);

    const T_STL_PLOT* m_plot = nullptr;
    int m_state = kStateNone;
    // 1 or 0 rather than a bool, because it is handed to the scene as the building's status. Cells
    // start out of reach.
    int m_unreachable = 1;
    uint8_t m_selected = 0;
    float m_timer = 0;
    // Full length of the running timer; 0 means that no timer runs and Update leaves m_timer
    // alone.
    int m_timerTotal = 0;
    // Ids of the two running effects, -1 where none is playing.
    int m_effects[2] = {-1, -1};
    CMyTimer m_productionTimer;
    const T_STL_BuildInfo* m_buildInfo = nullptr;
    // Null until a level is known; GetLvl then gives 0 and nothing is produced.
    const T_STL_BuildLvlInfo* m_lvlInfo = nullptr;
    int64_t m_holder = -1;
    // Set from the upgrade answer until its timer ends; the node still shows the old level in that
    // time.
    uint8_t m_upgradePending = 0;
    uint8_t m_gainresFlag = 0;
    // Kept with its fraction: 100 per hour gives about 0.14 per step, which whole numbers would
    // lose.
    double m_storage = 0;
    // Seconds gathered towards the next production step.
    double m_accrual = 0;
    Entry m_event;
    CMyTimer m_eventTimer;
    Entry m_monster;
    // Cached hero id for the current team; 0 means not looked up or not found.
    uint16_t m_monsterHead = 0;
    E_AdvancedEvent m_advancedEvent = kNoEvent;
    ChestInfo m_chest{};
    // The field holds one reference, and each pending batch load holds another.
    FieldLoadListerner* m_listener;
};
