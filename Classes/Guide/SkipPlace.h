// Where the tutorial's skip button stands. One rule for the overlay's button and the guides': it never lies on the
// window that is open under the tutorial, its frame included, nor on anything that the window shows, since a step
// explains or points into that window.
#pragma once

#include <optional>
#include <vector>

#include "Engine/Geometry.h"

class D_Control;

struct SkipSpot {
    engine::Rect box;  // in the world
};

// The framed window open under the tutorial, in the world.
struct SkipWindow {
    engine::Rect outer;               // the window with its whole frame, title ribbon and close button
    engine::Rect inner;               // inside its frame, where its content lies
    std::vector<engine::Rect> shown;  // inside it: its words, pictures and the controls that answer a touch
};

// The button at `home` stays there while it lies clear of the window. Else it goes beside the window, into the first
// band of the screen that holds it whole at its size: the side of its home, the other side, below, above, each as near
// its home as the band allows. Where no band holds it, none: it waits out of sight while the window is up.
std::optional<SkipSpot> PlaceSkip(const engine::Rect& home, const std::optional<SkipWindow>& window,
                                  engine::Size screen);

// The framed modal window that is up under the tutorial; none while there is none.
std::optional<SkipWindow> WindowUnderTutorial();

// The controls and words of the screens shown over the map without a shade of their own, such as the city's display
// and the chat's tab: the button never covers one.
std::vector<engine::Rect> ControlsOverTheMap();
// The same, less what the framed ground of the window open over them hides: the parts of each that show beside it.
std::vector<engine::Rect> ControlsOverTheMapInSight();

// Where the button at `at` goes to cover none of `avoid`: `at` itself when it covers none, else the nearest place up or
// down its side of the screen, else the same on the screen's other side, as the other reading direction would place
// it; none where nowhere is clear.
std::optional<engine::Rect> SkipClearOf(const engine::Rect& at, const std::vector<engine::Rect>& avoid,
                                        engine::Size screen);

// Puts `skip`, whose home is `home` in its parent at its own size, at its spot beside the open window and off the
// controls over the map, and shows it while it is `wanted` and has a spot. `alsoAvoid` is kept clear too, such as
// what a step points at.
void KeepSkipOffWindow(D_Control& skip, engine::Point home, bool wanted, const engine::Rect& alsoAvoid = {});
