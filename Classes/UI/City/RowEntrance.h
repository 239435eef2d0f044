// How the buttons of the city's bottom rows come onto the screen.
#pragma once

#include <cstddef>

namespace engine {
class IntervalAction;
}

// Rises by `rise` points, a little after its left neighbour (`place` counts from 0), and bounces.
engine::IntervalAction* RowEntrance(float rise, size_t place);
