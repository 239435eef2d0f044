// Chance for looks only. It has its own generator, so that no rule of the game depends on what was drawn.
#pragma once

namespace scatter {

// Uniform in [0, 1).
float unit();
// Uniform in [-1, 1).
float signedUnit();
// Uniform among 0 to `bound` - 1; 0 when `bound` is below 1.
int below(int bound);

}  // namespace scatter
