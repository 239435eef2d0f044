// How every player makes a building that the server or a layout describes.
#pragma once

#include <cstdint>

class Building;

// Made, numbered and placed, at its level kept within the kind's levels. Null for a kind the tables lack.
Building* NewBuilding(uint16_t baseId, int buildingId, int level, uint16_t x, uint16_t y);
