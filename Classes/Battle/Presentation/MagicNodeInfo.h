// One running spell: its node on the map, and how that moves. Each `MagicType` has a subclass.
#pragma once

#include <memory>
#include <vector>

#include "App/AudioManager.h"
#include "Battle/Presentation/MagicInfo.h"
#include "Scene/Nodes/INode.h"

class GameObject;
class IMap;

class MagicNodeInfo {
public:
    // Puts the spell's nodes on the map; null when its node is unknown.
    static std::unique_ptr<MagicNodeInfo> Start(const MagicInfo& row, IMap& map, NodeData* data, engine::Point place);

    MagicNodeInfo(const MagicInfo& spell, INode* spellNode) : row(spell), node(spellNode) {}
    virtual ~MagicNodeInfo() = default;

    virtual void Advance(float /*dt*/) {}
    virtual bool WantsTilt() const { return false; }
    // In units of gravity.
    virtual void Tilt(engine::Point /*tilt*/) {}
    // A recorded move.
    virtual void HeadFor(engine::Point /*place*/, float /*seconds*/) {}

    const MagicInfo& row;
    const engine::Ref<INode> node;
    std::vector<engine::Ref<INode>> satellites;  // they leave the map with the node
    GameObject* shown = nullptr;
    float elapsed = 0;                           // seconds of battle time
    int soundHandle = AudioManager::kNotPlayed;  // of a looping sound

protected:
    virtual void enter(IMap& map, NodeData* data);

    // A parameter that is an id or a count.
    int whole(size_t parameter) const { return static_cast<int>(row.p.at(parameter)); }
};
