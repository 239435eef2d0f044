// The paved patches on which the buildings of one area stand.
#pragma once

#include <map>

#include "Engine/Sprite.h"
#include "Scene/Maps/MapInfo.h"

class INode;
struct NodeBaseInfo;

// Empty for a node without a description.
const NodeBaseInfo& FootprintOf(INode* node);

class AreaBase {
public:
    void SetAreaInfo(const AreaInfo& area);
    engine::Node* GetNode() const { return m_root; }
    void SetPos(float x, float y) { m_root->setPosition(x, y); }

    // Once for a node.
    void AddBase(INode* node);
    void RemoveBase(INode* node);

private:
    // Also the order of drawing, which keeps the patches of one picture together for the renderer.
    enum class Look { Early, Main, Advanced };

    Look lookOf(INode* node) const;

    engine::Ref<engine::Node> m_root = engine::makeRef<engine::Node>();
    AreaInfo m_area;
    std::map<INode*, engine::Sprite*> m_bases;
};

// A scene's extra ground picture, which follows a dragged building.
class AdditionalBase : public engine::Sprite {
public:
    void setOffset(float x, float y) { setPosition(getPosition() + engine::Point(x, y)); }
};

// Draws an area's grid lines, for whoever is laying out a map.
class AreaNode_test : public engine::Node {
public:
    void SetAreaInfo(const AreaInfo& area);
    void draw(engine::Renderer& renderer) override;

private:
    AreaInfo m_area;
};
