// Steps that battle journeys share for the player's army: how many soldiers are housed and still to lay, filling the
// barracks, and the first hero posted at the level that the first chapter brings her to.
#pragma once

namespace server {
class Account;
}
class Driver;

// Soldiers housed in all the barracks.
int Housed();
// Soldiers still to lay in the battle under way, as the model counts them.
int ToLay();
// Trains footmen until every barracks is full, with the crystal for them.
void FillTheBarracks(Driver& game);
// The first hero, at level 8, on the hero post; the account named, as a raid asks.
void PostTheFirstHero(server::Account& account);
