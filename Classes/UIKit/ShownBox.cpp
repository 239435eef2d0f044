/*
 * Unites the boxes of the childless nodes under a node, skipping hidden branches; the starting
 * node's own visibility is not checked.
 */
#include "UIKit/ShownBox.h"

#include "Engine/Node.h"
#include "Scene/Nodes/DrawnBox.h"
#include "UIKit/D_Canvas.h"

engine::Rect ShownBox(const engine::Node& node) {
    if (node.getChildren().empty())
        return dynamic_cast<const D_Canvas*>(&node) ? engine::Rect() : node.getWorldBoundingBox();
    engine::Rect box;
    for (const engine::Node* child : node.getChildren())
        if (child->isVisible()) box = Union(box, ShownBox(*child));
    return box;
}
