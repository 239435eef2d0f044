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

// The sides of a camp on the screen, from which a player lays an army.
enum class CampSide { Left, Right, Above, Below };
inline constexpr CampSide kCampSides[] = {CampSide::Left, CampSide::Right, CampSide::Above, CampSide::Below};

// The free cell nearest the camp's keep on this side of it, as a player picks the open ground beside a camp: of the
// cells whose point lies in the window within the margins and under no button, the nearest to the keep among those
// that lie more that way of it than across; none when that side has no such cell.
std::optional<engine::Point> DropPointBeside(CampSide side, DropMargins margins = {});
