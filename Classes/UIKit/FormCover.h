// Who may take a touch, as the player sees the screen.
//
// Within a layer, what is drawn later lies on top: a control never takes a touch at a point where something drawn after
// it would take it, whatever the two priorities, so that a text field (which is asked before every button) cannot take
// taps meant for a form above it, and the tabs of a screen cannot take taps meant for the shade of a pop-up that the
// screen raises over them. The shade is such a form, window-wide: every screen left under it is shut off from touches.
//
// And a modal window takes every tap, drag and turn of the wheel on the screen: while a form is shown, nothing drawn
// under the topmost one hears any, neither the controls of other screens nor the map, except that form's own shade.
#pragma once

#include "Engine/Geometry.h"

namespace engine {
class Node;
}

// `world` is in screen coordinates. False for a node that is on no layer.
bool IsCoveredByLaterForm(const engine::Node& node, engine::Point world);

// Whether a shown form lies over the node, drawn after it and not holding it: the modal rule keeps every touch from it.
bool IsUnderShownForm(const engine::Node& node);

// Puts the modal rule in the way of every touch; once, at start-up.
void InstallModalRule();
