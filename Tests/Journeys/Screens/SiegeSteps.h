// Steps that the siege journeys share: the way by taps from the city to the monster camp's two entrances.
#pragma once

class Driver;

// Taps the monster camp, then its button on this side: +1 the siege, -1 the trial.
void TapTheCamp(Driver& game, int side);

// Through the camp's siege button, until the entrance has loaded its levels.
void OpenTheSiege(Driver& game);

// Opens the siege and presses Defend on its first level.
void StartTheSiege(Driver& game);
