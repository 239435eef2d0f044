// Brings the units of a wave into the battle and, where there is a battle scene, onto its map.
#pragma once

#include "Battle/Simulation/BattleTypes.h"

struct WaveHeroes;
struct WaveSoldiers;

namespace waves {

// Near this cell of the grid's edge. Both return how many came; none of an unknown kind do.
int Spawn(const WaveSoldiers& group, point edge);
int Spawn(const WaveHeroes& group, point edge);

void PointViewAt(point edge);

}  // namespace waves
