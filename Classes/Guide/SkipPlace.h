// Where the tutorial's skip button stands. One rule for the overlay's button and the guides': it never lies over the
// window that is open under the tutorial, since a step explains or points into that window.
#pragma once

#include <optional>

#include "Engine/Geometry.h"

class D_Control;

struct SkipSpot {
    engine::Rect box;  // in the world
    float scale = 1;   // of the button's own size
};

// The button at `home` stays there while it lies clear of `window`. Else it goes beside the window, into the first band
// of the screen that holds it whole: the side of its home, the other side, below, above, each as near its home as the
// band allows. Where no band holds it whole, it shrinks into the band that keeps the most of its size.
SkipSpot PlaceSkip(const engine::Rect& home, const std::optional<engine::Rect>& window, engine::Size screen);

// What the skip button must not cover of the framed window open under the tutorial, in the world: all but the outer
// band of its frame at the sides and foot, with its title ribbon and close button; none while no framed modal window
// is up.
std::optional<engine::Rect> WindowUnderTutorial();

// Puts `skip`, whose home is `home` in its parent at its own size, at its spot beside the open window.
void KeepSkipOffWindow(D_Control& skip, engine::Point home);
