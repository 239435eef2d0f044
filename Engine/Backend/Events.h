// Turns the desktop's events into a phone's: the mouse is a finger, Esc the back key, the arrow keys tilt.
#pragma once

namespace engine {

class Window;

// True when any event arrived.
bool pumpEvents(const Window& window);

}  // namespace engine
