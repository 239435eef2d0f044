// Where a node shows on the window: the box of what it and its shown children draw, which the scenes keep clear of
// the screens over the map.
#pragma once

#include "Engine/Geometry.h"

namespace engine {
class Node;
}

// The smallest box that holds both; an empty box adds nothing.
engine::Rect Union(const engine::Rect& a, const engine::Rect& b);

// The window's box of what a node and its shown children draw.
engine::Rect DrawnBox(const engine::Node* node);
