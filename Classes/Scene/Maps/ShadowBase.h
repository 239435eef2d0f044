// Holds the soft shadows of the nodes drawn above it. Which shadow a node gets is in "xml/node/Shadow.xml".
#pragma once

#include <memory>

#include "Engine/Node.h"

class INode;

class ShadowBase : public engine::Node {
public:
    ShadowBase();

    // In all three an x of 0 means the node's own position. A node's shadow is its `companion`.
    void AddShadow(INode* node, float x, float y);
    void RemoveShadow(INode* node);
    void ReplaceShadow(INode* node, float x, float y);

private:
    struct Table;

    bool holdsShadowOf(const INode* node) const;

    std::shared_ptr<const Table> m_table;  // shared by all that are alive
};
