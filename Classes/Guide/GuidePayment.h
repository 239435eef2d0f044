// A guide builds for the player without asking, and the gold or crystal that the stores lack is paid with gems; once
// the work has begun, a line says what the gems paid for, so that a store emptied at the guide's tap reads as spent.
#pragma once

#include <cstdint>

class Building;

// The guide's upgrade of a building, paying any shortfall with gems.
void GuidedUpgrade(const Building& building);
// The guide's new building on the cell where it was placed, paying any shortfall with gems.
void GuidedCreate(uint16_t baseId, uint16_t x, uint16_t y);
// The server has begun the work on a building of this kind: says what the gems paid for, if a guide's spend of it
// lacked gold or crystal.
void SayGuidedPayment(uint16_t baseId);
