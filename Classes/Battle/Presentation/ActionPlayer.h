// Makes the simulation's decisions visible, and makes and walks the figures of every scene.
//
// The simulation is always ahead of the picture: a blow is booked when it is reported, and shown when the attacker has
// wound up and its shot has landed. Every call takes a null node and then does nothing.
#pragma once

#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <unordered_map>
#include <vector>

#include "Battle/Presentation/ActionData.h"
#include "Scene/Maps/MapInfo.h"

class BufferLooks;
class Hero;
class Soldier;
class UnitBars;

// 0 is down, then clockwise: 2 left, 4 up, 6 right. Negative when unset.
using NodeDir = int;

// The tens of a figure's status; its facing gives the units.
enum class ActionType { None = 0, Stand = 10, Walk = 20, Attack = 30, Cheer = 50 };

class ActionPlayer : public engine::Object {
public:
    // For `Stop`: no position is given.
    static constexpr int kNowhere = -1;
    // As a cast number: the change has been booked already and is only to be shown.
    static constexpr int kShowOnly = -99;
    static constexpr int kNoCast = -1;
    static constexpr int kNoRage = -1;
    // An attack's flags: this bit, and above it the variant of the attacker's look.
    static constexpr uint8_t kAttackerDies = 1;
    // What `GetMoveTargetCellId` gives for a node that is going nowhere.
    static constexpr Cell kNoTargetCell{-42, -42};

    static ActionPlayer* GetInstance();

    // ---- The scene (ActionPlayer.cpp)

    void InitCurMapInfo(int cellWidth, int cellHeight);
    // The frame callback of the scenes that show fights.
    void OnSchedule(float dt);
    // Forgets the fight: queued results, casts, bars and looks.
    void ClearActionList(bool unused = false);
    // The replay speed: 1, 2 or 4.
    void SetSpeedUp(int factor);
    float GetSpeedUp() const { return m_speedFactor; }
    void TargetTo(INode* node);
    // A node that the map hid comes into sight, flashing.
    void Reveal(INode* node);
    // As a battle stops, every building whose hit points it has counted gone falls at once, though the blow that felled
    // it is still on its way: the result and the city behind it tell the same story.
    void SettleFallen();
    void PlayCollectAction(INode* node, int value);

    void AddBuffer(INode* node, int skillId, int level);
    void RemoveBuffer(INode* node, int skillId, int level);
    void AddAttackBuffer(INode* node, int skillId, int level);
    void RemoveAttackBuffer(INode* node, int skillId, int level);
    void RemoveNodeBuffer(INode* node);

    // ---- Making figures (ActionPlayerFigures.cpp). The nodes are autoreleased; null when there is no such figure.

    INode* GetHeroNodeByHeroBaseId(int heroBaseId, bool withHalo);
    INode* GetHeroNode(const Hero* hero, bool withHalo);
    INode* GetSoldierNode(const Soldier* soldier, uint8_t level);
    // For a panel: a holder with the node, which animates by itself, over its shadow.
    engine::Node* GetNodeWithShadow(int nodeId, int level);

    // ---- Posing and walking them (ActionPlayerRoles.cpp). Positions are the map's; a negated one is jumped to.

    static NodeDir GetDir(float fromX, float fromY, float toX, float toY);
    // The drawn status that stands for this one, mirrored if they differ.
    static int GetRoleStatus(INode* node, int status);
    static ActionType GetActionType(INode* node);
    void PlayRole(INode* node, int status, float delay, bool loop, float speedUp);
    void PlayStatus(INode* node, ActionType type, NodeDir facing, bool loop);
    // Queued moves wait for `milliseconds`.
    void PlayAction(INode* node, ActionType type, NodeDir facing, int milliseconds, bool loop);

    void RegisterRole(INode* node);
    // A modifier other than 0 replaces the node's; its speed is multiplied by the modifier plus 1.
    void AddMovePoint(INode* node, int x, int y, float speedModifier = 0);
    void MoveTo(INode* node, int x, int y);
    void JumpTo(INode* node, int x, int y, NodeDir facing, float speed);
    bool OnRoleMoveEnd(INode* node);
    void ClearPath(INode* node);
    // A jump under way is broken off only when a position is given.
    void Stop(INode* node, int x = kNowhere, int y = kNowhere);
    void SetNodePosiont(INode* node, int x, int y, NodeDir facing);
    void SetDelay(INode* node, int milliseconds);
    void ResumeMove(INode* node);
    Cell GetMoveTargetCellId(INode* node);
    // 0.5 is half as fast again, and -0.5 takes that back.
    void ModifyMoveSpeed(INode* node, float change);
    void ModifyAttackSpeed(INode* node, float change);

    // ---- Attacks and skills (ActionPlayerEvents.cpp)

    // A follow-up joins the attacker's last shot. With a `cell`, the shot's effects stand there.
    void Attack(INode* attacker, INode* target, std::optional<Cell> cell, int damage, bool followUp, int detail,
                uint8_t flags, bool recordBuilding, HitKind hitKind);
    // Returns the cast number that binds later hurts, heals and revivals to this cast, or kNoCast.
    int LaunchSkill(INode* caster, int skillId, INode* target, int heroBaseId);
    // Plays the node's queued results now, or drops them unseen.
    void DoNodeAction(INode* node);
    void RemoveNodeAction(INode* node);

    // ---- Health, death and revival (ActionPlayerHealth.cpp)

    void InitCurHp(INode* node, int maxHp, bool ownSide);
    void InitCurHp_Dander(INode* node, int maxHp, int rage, bool ownSide);
    void SetCurHp(INode* node, int hp);
    void UpdateDander(INode* node, int delta);
    void SetDander(INode* node, int rage);
    // Books a change without showing it.
    void __ModifyHp(INode* node, int delta, bool setToZero = false);
    // False when the node is not registered or shows no game object.
    bool CreateNodeHpProgress(INode* node);

    void HurtNode(INode* node, int damage, int cast, HitKind hitKind);
    void ModifyHp(INode* node, int heal, int cast, INode* unusedSource = nullptr);
    void ReviveNode(INode* node, int cast, int hp);
    void NodeDead(INode* node, bool fromBar);
    // Takes the fallen of the other side off the map.
    void ClearDeadNode();

private:
    enum class ShowResult { Shown, NoBar, HeldBack, BarEmpty };

    struct HpData {
        engine::Ref<INode> node;
        bool ownSide = false;
        int pendingDeaths = 0;  // booked, and not yet shown
        int maxHp = 0;
        int hp = 0;
        int rage = kNoRage;
        std::unique_ptr<UnitBars> bars;
        std::vector<int> delayedHeals;  // they would have overflowed the bar
    };

    // A revival that came before the picture of the death.
    struct Revival {
        engine::Ref<INode> node;
        int hp = 0;
    };

    // The results that wait for a node to finish its wind-up.
    struct PendingRecords {
        engine::Ref<INode> node;
        std::vector<ActionRecord> records;
    };

    // A cast whose hits are each shown by a list of their own.
    struct SkillHurtActionData {
        engine::Ref<INode> caster;
        int listId = 0;
    };

    // A cast that shows nothing until it hurts, and then plays its skill's list for each hit.
    struct SpecilSkillInfo {
        int cast = 0;
        int mark = 0;
        engine::Ref<INode> caster;
    };

    ActionPlayer();
    ~ActionPlayer() override;

    void InitAOEList();
    void InitBuffer();
    void InitMultiSkill();
    void InitSkillHurtAction();

    void stand(INode* node);
    NodeDir aim(INode* node, INode* target);
    void windUp(INode* node, NodeDir facing, bool withSound);
    void queueSkill(const ActionRecord& record, bool windsUp);
    void showCalledHero(INode* totem, int heroBaseId, NodeDir facing);
    bool bindHurtToCast(const HurtData& hit, int cast);
    ActionData* waitingCast(int cast) const;
    void enqueue(INode* node, ActionRecord record);
    std::vector<ActionRecord> takePending(INode* node);
    void releaseFreeNodes();
    void DoActionData(INode* node, const std::vector<ActionRecord>& records);
    void _PlaySkillAction(INode* node, int mark, const ActionRecord& record);
    void OnACLPlayEndEvent(const ActionRecord& record);
    void ShowActinResult(const ActionRecord& record);

    HpData* hpDataOf(INode* node);
    ShowResult ShowActinResult2(INode* node, int value, int detail, HitKind hitKind);
    ShowResult showHeal(INode* node, int heal);
    void PlayDelayModifyHp(INode* node);
    void showDeath(INode* node, bool ownSide);

    float m_speedFactor = 1;

    std::set<int> m_areaTypes;            // node ids
    std::set<int> m_multiSkills;          // marks
    std::map<int, int> m_skillHurtLists;  // by mark
    std::unique_ptr<BufferLooks> m_looks;

    engine::Ref<INode> m_lastCaster;
    engine::Ref<INode> m_areaNode;  // the last attacker, if its attacks hit an area
    ActionRecord m_currentRecord;
    std::vector<PendingRecords> m_pending;
    int m_castNumber = 0;
    std::map<int, ActionRecord> m_casts;
    std::map<int, SkillHurtActionData> m_skillHurtCasts;
    std::deque<SpecilSkillInfo> m_specialCasts;

    std::unordered_map<INode*, HpData> m_hpData;
    std::vector<Revival> m_reviveQueue;
};
