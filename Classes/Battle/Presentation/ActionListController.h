// Plays the short scripts of "xml/act/list.xml" on the current map, and says when an event's result is to be shown.
//
// A list is a set of tracks that start together. A track is a row of values: a node to place or send on its way (above
// 0), the moment of the result (0), a wait in milliseconds (-1 to -9999), or a scene effect (-10000 and below).
#pragma once

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "Battle/Presentation/ActionData.h"

class ActionListController : public engine::Object {
public:
    // Which of a node's lists to play. kListBase plus a list's id plays that list as an attack.
    enum Kind { kAttack = 0, kHurt = 1, kDead = 2, kCollect = 3, kBareSkill = 4, kListBase = 100 };
    // The key of a free action whose end concerns nobody.
    static constexpr int kNoKey = -1;

    using PlayEndEvent = std::function<void(const ActionRecord&)>;
    using FreePlayEndEvent = std::function<void(const std::any& userData)>;

    static ActionListController* GetInstance();

    void InitCurMapInfo(int cellWidth, int cellHeight);
    void SetSpeedFactor(float factor) { m_speedFactor = factor; }
    void SetPlayEndEvent(PlayEndEvent handler) { m_onPlayEnd = std::move(handler); }
    void SetFreePlayEndEvent(int key, FreePlayEndEvent handler) { m_onFreePlayEnd[key] = std::move(handler); }

    // An attack or skill that has no list, or whose lists are not shown, gets its result at once.
    void PlayNodeAction(INode* node, const ActionRecord& record, int kind);
    void PlaySkillAction(INode* node, int mark, const ActionRecord& record);
    void PlayDeadAction(INode* node);
    void PlayHurtAction(INode* node, int percent);
    void PlayCollectAction(INode* node, int value);

    // Plays a list at a point of the map. False when it is not shown, and so will not end.
    bool PlayFreeAction(int listId, float x, float y, int depth, int key, std::any userData);
    // Shows a hero who strikes once and is gone.
    void PlayFreeAction(int heroBaseId, float x, float y, int depth, signed char facing);
    void PlayEffect(INode* node, int effectId);

    // The nodes that the lists of a node's attacks, hurts and death place, each once.
    std::vector<int> NodesShownBy(int nodeId);

    void OnFrame(float dt);
    // Drops the tracks that wait; nodes already placed finish by themselves.
    void Clear();

    // The middle of the ground that the node covers.
    engine::Point FootOf(INode* node) const;

private:
    using ActionInfo = std::vector<int>;
    using ActionListInfo = std::vector<ActionInfo>;

    struct NodeActionInfo {
        int listOf(int kind) const;

        int act = 0;
        int hurt = 0;
        int dead = 0;
        int collect = 0;
    };

    struct Path {
        engine::Point from;
        engine::Point to;
    };

    // One running track. It is owned by whatever it waits for: a node's handler, or the waiting list.
    struct PlayingAction {
        engine::Ref<INode> actor;
        const ActionInfo* values = nullptr;
        size_t next = 0;
        ActionData data;
        std::shared_ptr<ActionRecord> result;  // shared by the tracks that may hand it over; the first empties it
        engine::Ref<INode> resultTarget;
        std::optional<Path> path;  // set by the first travelling node
        int kind = kAttack;        // or a free action's key
        int depth = 0;
        std::any userData;
    };
    using Track = std::shared_ptr<PlayingAction>;

    struct Wait {
        Track track;
        float seconds = 0;
    };

    ActionListController();

    void InitAction();
    void InitNodeAction();
    void InitSkill();
    const ActionListInfo* shownList(int listId) const;
    const NodeActionInfo* nodeActionOf(int key);

    static PlayingAction trackFor(INode* actor, const ActionData& record, int kind);
    void start(PlayingAction track, const ActionInfo& values);
    void playAtFoot(INode* node, int detail, int kind);
    void PlayAction(const Track& track);
    void reachEndMarker(PlayingAction& track);
    void deliver(const ActionRecord& record) const;

    void PlayActionData(const Track& track, int nodeId);
    void placeFixed(const PlayingAction& track, INode* node) const;
    Path pathOf(const PlayingAction& track) const;
    void send(const PlayingAction& track, INode* node) const;
    bool OnActionEnd(const Track& track, INode* node);
    // A hero's free action has been played.
    static bool OnNodeActionEnd(INode* hero);

    float m_speedFactor = 1;
    engine::Size m_halfCell;
    std::map<int, ActionListInfo> m_lists;
    std::map<int, NodeActionInfo> m_nodeActions;
    std::map<int, int> m_skillLists;  // by mark
    std::vector<Wait> m_waits;
    PlayEndEvent m_onPlayEnd;
    std::map<int, FreePlayEndEvent> m_onFreePlayEnd;
};
