// A display drawn over a map, such as the city's resource bars and buttons, keeps the touches that begin on what it
// draws: a tap or a drag on a plate, a figure, an icon, a badge, a timer or a shut button, or on its edge, reaches
// nothing of the world beneath, whether or not that part answers a tap itself. A finger's width beside what it draws,
// the world hears every touch.
//
// Its controls are asked first, as before; what is left of a touch on a drawn part stops here, ahead of the map and its
// camera. A form shown over the display keeps these touches from it as it does every other (FormCover.h).
#pragma once

#include <string>
#include <vector>

#include "Engine/Geometry.h"

namespace engine {
class Node;
}

// Once the screen's layout is made: while `root` is on the screen, the touches on what it draws end with it. The
// controls named in `passing` fly across the world for a moment, as a celebration does, and the world beneath them
// still hears its taps; a later call names them anew.
void KeepTouchesOnWhatIsDrawn(engine::Node& root, std::vector<std::string> passing = {});

// Whether something drawn under `root` covers the point of the window, or lies within `margin` of it: a shown picture
// or text, not an empty canvas nor a label with nothing written on it, nor what lies in a control named in `passing`.
bool DrawsAt(const engine::Node& root, engine::Point world, const std::vector<std::string>& passing = {},
             float margin = 0);
