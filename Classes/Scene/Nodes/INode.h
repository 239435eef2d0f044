// The base of every animated thing in the world: units, buildings, projectiles and effects.
#pragma once

#include "Engine/Node.h"
#include "Scene/Nodes/NodeData.h"
#include "Scene/Nodes/NodeInfo.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {
class Sprite;
}
class CustomRepeatForever;
class INode;

// Told of a move's or a play's end. Only a figure heeds the result: false keeps it from going back to standing.
using NodeHandler = std::function<bool(INode*)>;
using NodeList = std::vector<INode*>;

// Where a node's frame animation stands. The byte widths are part of the behaviour: counts wrap as bytes do.
struct FramePlayState {
    static constexpr int8_t kNever = -1;

    uint8_t frame = 0;
    int8_t remaining = kNever;           // advances until the play ends
    int8_t lastFrameCountdown = kNever;  // advances until `LastFrameCallback`
    int8_t frameStep = 1;
    uint8_t restFrame = 0;         // shown when the play has ended
    bool composite = false;        // the nodes of `GetNodeList` are advanced instead
    uint8_t cycleLength = 0;       // when not 0, the frames past the pictures are those pictures mirrored
    NodeStatus* status = nullptr;  // null when the play has ended
    float elapsed = 0;             // negative during a hold
    float frameDelay = 0;
};

// A straight move, set up by a figure and carried out by its map. Map units and seconds.
struct MoveRecord {
    static constexpr int32_t kNoTarget = -9999;

    float speedModifier = 0;  // the battle's haste or slow; 0 for none
    float speed = 0;          // 0: the speed of the node's status
    float wait = 0;
    float remainingX = 0;
    float remainingY = 0;
    float velocityX = 0;
    float velocityY = 0;
    float height = 0;
    float jumpHeight = 0;
    float jumpDuration = 0;
    float jumpClock = 0;
    int32_t targetX = kNoTarget;
    int32_t targetY = kNoTarget;
};

class INode : public engine::Node {
public:
    static constexpr int kNoStatus = -1;

    INode();
    ~INode() override;

    void setVisible(bool visible) override;
    void onEnter() override;
    void onExit() override;

    virtual void SetNode(NodeInfo* info);
    virtual NodeInfo* GetNodeInfo();
    virtual NodeData* GetData();
    virtual void SetData(NodeData* shown);

    // `duration` is the time of one pass, 0 for the status's own pace; `speedUp` shortens it by that share.
    // A class answers only the forms that it overrides.
    virtual void Play(int statusId);
    virtual void Play(int statusId, float duration);
    virtual void Play(int statusId, float duration, bool loop);
    virtual void Play(int statusId, float duration, bool loop, float speedUp);
    virtual void PlayAndStop(int statusId, int frame, bool flag);
    virtual void stop();
    virtual void stopAt(int frame);
    // Lets a node that stands on no map advance its own frames.
    virtual void PlayWithoutMap();
    // Restarts what leaving the scene interrupted.
    virtual void ResumeActions();

    // Both return the seconds that the move takes, 0 when the node only turns.
    virtual float MoveTo(float speed, float x, float y);
    virtual float JumpTo(float speed, float x, float y, float height, int statusId);
    virtual bool IsMoving();

    // The handlers are called only while a target is set, and may remove the node.
    virtual void SetTarget(void* target);
    virtual void SetMoveEndEvent(NodeHandler handler);
    virtual void SetPlayStopEvent(NodeHandler handler);

    virtual void MoveEndCallback();
    virtual void LastFrameCallback();
    virtual void PlayEndCallback();

    // A tip is a label or marker above the node that keeps its own size.
    virtual void AddTip(engine::Node* tip);
    virtual void RemoveTip(engine::Node* tip);
    virtual engine::Point GetTipPoint();

    virtual void RunFlashing();
    virtual void StopFlashing();

    virtual bool NodeTouched(const engine::Point& point);
    // Where shots leave for the current direction; false leaves `x` and `y` as they are.
    virtual bool GetAttackPoint(int* x, int* y);
    virtual engine::Sprite* GetTextureBase();
    virtual NodeList* GetNodeList();
    virtual void CustomAddNode(engine::Node* child, int zOrder, int tag);

    int status = kNoStatus;
    std::unique_ptr<FramePlayState> playState;
    MoveType moveType = MoveType::None;
    int8_t direction = -1;  // 0 down, then clockwise to 7 down-right; -1 none

    // Kept by the map.
    int32_t cellKey = 0;
    int32_t depth = 0;
    int8_t layerKind = 1;
    int8_t areaId = -1;
    int8_t cellX = 0;
    int8_t cellY = 0;
    int8_t areaX = 0;
    int8_t areaY = 0;
    bool removed = false;
    bool concealed = false;  // the map does not show it: a trap that lies unseen until it goes off
    std::unique_ptr<MoveRecord> moveRecord;
    engine::Ref<engine::Node> companion;  // the shadow, which follows the node's visibility

    // Kept by the battle presentation.
    std::vector<engine::Point> pathQueue;  // the points still to walk to, oldest first
    int8_t attackDirection = -1;           // where a skill's shot is aimed; -1 none
    float attackSpeedModifier = 0;         // the share by which its blows are shortened
    bool dead = false;                     // the map neither shows nor advances it
    engine::Ref<INode> remains;            // the grave that a revival takes away

protected:
    static float inverseScale();

    NodeStatus* findStatus(int statusId) const;
    template <class Record>
    Record* findRecord(int id) const {
        return FindRecord<Record>(nodeInfo, id);
    }
    // The picture's offset from the node, in node-local units.
    engine::Point pictureOffset() const;
    bool readAttackPoint(int key, int* x, int* y) const;
    void placeTip(engine::Node* tip, engine::Point position);
    engine::Sprite* addEmptySprite();
    // Shows a status's single picture, or hides the sprite when there is none.
    static void showStill(engine::Sprite* sprite, NodeStatus& shown);
    // A new node of level 1 to go inside this one; never null.
    static INode* makeInner(int nodeId);
    // Gives the sprite the node type's blend function; false when the type has none.
    bool applyBlend(engine::Sprite* sprite) const;

    // Starts the frame animation of `played` as a loop from frame 0, and shows that frame.
    FramePlayState& startFrames(NodeStatus& played, float frameDelay);
    // Makes the frame clock advance the nodes of `GetNodeList`.
    void becomeComposite();

    // The whole units from the node to a point of its parent.
    engine::Point wholeOffsetTo(float x, float y) const;
    // Turns a picture that is drawn pointing up towards a point of the parent.
    void turnTowards(float x, float y);

    // Each gives the handler's result, or true without one. The node outlives the call whatever the handler does.
    bool notifyMoveEnd();
    bool notifyPlayStop();

    NodeInfo* nodeInfo = nullptr;

private:
    void _OnFrame(float dt);
    void scheduleOwnClock();
    bool notify(NodeHandler handler);

    NodeData* data = nullptr;
    bool exited = false;
    bool selfClocked = false;
    engine::Ref<CustomRepeatForever> flashAction;
    void* m_target = nullptr;
    NodeHandler m_moveEnd;
    NodeHandler m_playStop;
};
