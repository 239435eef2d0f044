// What the benchmarks do in a battle as the player's HUD would.
#pragma once

// Lays a soldier of the kind at a cell of the battle map, as the HUD does with a card.
void DropSoldier(int soldierId, int level, int cellX, int cellY);
