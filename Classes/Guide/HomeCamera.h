// The own city's map as the tutorial sees it: steps and guides point into it and hold its camera still.
#pragma once

class IMap;

// Null before the city is loaded.
IMap* HomeMap();
// While locked, the player cannot drag the city's camera away from what a guide points at.
void LockHomeCamera(bool locked);
