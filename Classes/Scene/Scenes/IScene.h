// A view of the game world. It owns one map layer and is not a node itself.
#pragma once

#include <functional>

#include "Engine/Object.h"

class IMap;
class INode;

class IScene : public engine::Object {
public:
    IScene();
    ~IScene() override;

    // Null before the scene is initialised.
    virtual IMap* GetMapLayer() { return m_map; }
    // Forgets everything of the last visit.
    virtual void ResetAll() = 0;
    // Stands a figure at that point of the map.
    virtual void SetNodePosiont(INode* node, int x, int y, int direction);
    // The node's building has been destroyed in battle.
    virtual void RemoveBase(INode* node) {}

    // Called every frame while the scene is on the stage.
    void SetEnterFrameCallback(std::function<void(float)> handler) { m_onFrame = std::move(handler); }

protected:
    engine::Ref<IMap> m_map;
    std::function<void(float)> m_onFrame;
};
