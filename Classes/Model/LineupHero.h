// Dresses a hero that a message brings, as its owner has it: its runes, its hallow and the jewels that it wears.
#pragma once

#include <cstdint>
#include <span>

#include "Model/Objects/Hero.h"
#include "Net/Messages/Wire.h"

using PosyIds = std::span<const Packed<uint16_t>, Hero::kSlots>;

// The runes as a message lists them, one id a slot.
Hero::Posys PosysOf(PosyIds ids);

// A hero of `owner`'s lineup. Its jewels are those that the main player last heard it wears, and stay as they are
// when it heard of none.
void DressLineupHero(Hero& hero, int64_t owner, uint8_t posyLevel, PosyIds posyIds, uint8_t hallowId);
