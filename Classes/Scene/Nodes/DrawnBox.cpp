/*
 * Gathers a subtree's window box by joining a node's own box with those of its visible children.
 */
#include "Scene/Nodes/DrawnBox.h"

#include <algorithm>

#include "Engine/Node.h"

engine::Rect Union(const engine::Rect& a, const engine::Rect& b) {
    if (a.isEmpty()) return b;
    if (b.isEmpty()) return a;
    const engine::Point low(std::min(a.minX(), b.minX()), std::min(a.minY(), b.minY()));
    const engine::Point high(std::max(a.maxX(), b.maxX()), std::max(a.maxY(), b.maxY()));
    return {low, {high.x - low.x, high.y - low.y}};
}

engine::Rect DrawnBox(const engine::Node* node) {
    // A node without width adds no box itself, but its children still count.
    engine::Rect box = node->getContentSize().width > 0 ? node->getWorldBoundingBox() : engine::Rect();
    for (const engine::Node* child : node->getChildren()) {
        // A hidden child drops out with its whole subtree; the first node's own visibility is not
        // asked.
        if (child->isVisible()) box = Union(box, DrawnBox(child));
    }
    return box;
}
