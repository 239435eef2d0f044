// Whether a form drawn later takes touches at a point: a control of a form below never takes such a touch, whatever its
// priority, so that a text field (which is asked before every button) cannot take taps meant for a form above it.
// The shade is such a form, window-wide: every screen left under it is shut off from touches.
#pragma once

#include "Engine/Geometry.h"

namespace engine {
class Node;
}

// `world` is in screen coordinates. False for a node that is on no layer.
bool IsCoveredByLaterForm(const engine::Node& node, engine::Point world);
