// The pictures of an army, loaded before its fight. A figure otherwise loads each picture as it first shows it, and
// the first frames of a fight, in which a whole army first walks, strikes and is struck, would wait on them.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

class Hero;
struct T_BattleSoldierInfo;

// Loads and sends to the graphics card every frame of the soldiers' and heroes' figures, in every pose, and of the
// nodes that their attacks, hurts and deaths show. Returns the number of pictures that the army has.
int PreloadArmyPictures(const std::map<uint16_t, T_BattleSoldierInfo>& soldiers, const std::vector<Hero*>& heroes);
