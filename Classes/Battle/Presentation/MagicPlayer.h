// Shows the player's spells, and lets the player steer them by tilting the device or drawing a path.
// The simulation reads a spell's position from its node, so the spell acts where it is seen.
#pragma once

#include <any>
#include <map>
#include <memory>
#include <vector>

#include "Battle/Presentation/MagicInfo.h"
#include "Scene/Nodes/INode.h"

class MagicNodeInfo;
class PathRender;

class MagicPlayer : public engine::Object {
public:
    static MagicPlayer* GetInstance();

    // A live cast at a point of the map.
    void AddMagic(int magicId, int level, int x, int y, int unused = 0);

    // A replay shows the cast and the spell's node apart, and tells the simulation nothing.
    void AddMagicForReplay(int magicId, int level, int x, int y);
    INode* AddMagicNodeForReplay(int magicId, int level, int x, int y);
    void MoveMagicNode(INode* node, float seconds, float x, float y);

    // At a point of the map.
    void OnTouchDown(int x, int y);
    // In units of gravity.
    void OnAccelerateEvent(float x, float y);

    // Whether a spell is running that the end of the battle should wait for.
    bool IsPlaying() const;
    // The earliest running spell of that id and level, or null.
    MagicNodeInfo* GetMagicNodeInfo(int magicId, int level) const;
    // Forgets the running spells; their nodes are left to the scene's reset.
    void Clear();

private:
    struct Cast {
        int magicId = 0;
        int level = 0;
        int x = 0;
        int y = 0;
        int guid = 0;
    };

    MagicPlayer();
    ~MagicPlayer() override;

    void InitMagicInfoList();
    const MagicInfo* rowOf(int magicId, int level) const;
    bool playCastAnimation(const MagicInfo& row, const Cast& cast);
    void OnACLPlayEndEvent(const std::any& cast);
    INode* _AddMagic(const Cast& cast);
    void OnFrame(float dt);
    void end(MagicNodeInfo& magic);
    void setAccelerometerEnabled(bool on);

    void AddRenderPath();
    void RemoveRenderPath();
    static bool TouchedNode(int x, int y, INode* node);
    void OnRenderMove(float x, float y);
    void OnRenderMoveEnd();

    std::map<int, MagicInfo> m_rows;
    std::vector<std::unique_ptr<MagicNodeInfo>> m_running;  // oldest first
    engine::Ref<INode> m_steered;
    engine::Ref<PathRender> m_pathLayer;
    bool m_replaying = false;
};
