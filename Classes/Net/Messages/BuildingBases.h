// The base ids of the buildings that the game's screens and the server name, as the building table numbers them and
// the wire carries them (a building's kind, in Model/Objects/Building.h, is another number).
#pragma once

#include <cstdint>

inline constexpr uint16_t kCityCentre = 1;
inline constexpr uint16_t kHeroAltar = 2;
inline constexpr uint16_t kBarracksBase = 3;
inline constexpr uint16_t kWatchtower = 8;
inline constexpr uint16_t kArena = 11;
inline constexpr uint16_t kSpellRoom = 12;
inline constexpr uint16_t kHeroSiteBase = 15;
inline constexpr uint16_t kTrainingBase = 16;
inline constexpr uint16_t kGuildHouse = 21;
inline constexpr uint16_t kItemHouse = 25;
inline constexpr uint16_t kJewelHouse = 26;
