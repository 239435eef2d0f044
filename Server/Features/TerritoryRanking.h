// The territory war's standings: each fighter's kills and score and each guild's score in the running season, and
// what the last season left, the map, the guilds' final ranks and groups, and the rewards that their members claim.
//
// A fight for a stronghold ends in `scoreTerritoryFight`, which is all that the fights need to know of the standings.
#pragma once

#include <vector>

#include "Server/Account.h"

namespace server {

// One side's fighter in a fight for a stronghold.
struct TerritoryFighterTally {
    UserId player = 0;  // a player, or a member of a rival guild; 0 for an army that no one leads
    int guildId = 0;
    int kills = 0;  // the other side's heroes that this fighter's team felled
};

// Each kill is worth this to the fighter and to his guild.
inline constexpr int kTerritoryKillScore = 2;

// A fight over the node has ended: every fighter's kills count for him and his guild, and the winner's guild and its
// fighters score the stronghold's worth. A fight of a war that is over counts for nothing.
void scoreTerritoryFight(World& world, int nodeId, int winnerGuild, const std::vector<TerritoryFighterTally>& fighters);

// A fighter's kills and score in the running war, or as the last war left them.
struct TerritoryStanding {
    int kills = 0;
    int score = 0;
};
TerritoryStanding territoryStandingOf(World& world, UserId player);

}  // namespace server
