// Where a control shows on the window: the box of the pictures and texts it and its shown children draw, which the
// scenes keep what matters on the map clear of.
#pragma once

#include "Engine/Geometry.h"

namespace engine {
class Node;
}

// Empty when it shows nothing: a canvas itself draws nothing, however large it is.
engine::Rect ShownBox(const engine::Node& node);
