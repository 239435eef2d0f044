// Where a journey lays a soldier on the battle map by a tap.
#pragma once

#include <optional>

#include "Engine/Geometry.h"

// How far from the window's edges a tap may land: the HUD's panels take the rest.
struct DropMargins {
    float sides = 80;
    float bottom = 160;
    float top = 80;
};

// The first free cell of the battle map, from the middle of the map along its rows, whose point lies in the window
// within the margins and under none of the battle HUD's buttons, as a point in the window; none when there is no such
// cell.
std::optional<engine::Point> DropPoint(DropMargins margins = {});
