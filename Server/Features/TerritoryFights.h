// The fights for the strongholds of the territory war: when a team marches onto a stronghold that another guild holds,
// the two guilds' war teams there fight it out bout by bout, and the winner keeps or takes the stronghold.
//
// Who scores the fights, such as the war's rankings, listens to their ends with `onTerritoryFightEnded`.
#pragma once

#include <functional>
#include <vector>

#include "Server/Account.h"

namespace server {

// What one player's war teams did in a fight: the heroes of the other guild that they felled.
struct FightKills {
    UserId player = 0;  // 0 for a rival guild's army
    int guildId = 0;
    int kills = 0;
};

// A fight that has ended. The winner is always one of the two guilds, and holds the stronghold from now on.
struct TerritoryFightEnded {
    int nodeId = 0;
    int attackerGuild = 0;
    int defenderGuild = 0;
    int winnerGuild = 0;
    int bouts = 0;
    std::vector<FightKills> kills;  // one row for each player (or rival army) that fought, in the order they fought
};

using TerritoryFightListener = std::function<void(World&, const TerritoryFightEnded&)>;
// Every ended fight is told to each listener, once, after the stronghold changed hands. Register from a namespace-scope
// constant: `const bool kScored = onTerritoryFightEnded(...);`.
bool onTerritoryFightEnded(TerritoryFightListener listener);

struct TerritoryWar;
struct WarArmy;
// The army has reached a stronghold of another guild: a fight begins there, or the army joins the one under way.
// False when the stronghold is nobody's or the army's own guild's, which the army simply takes or holds.
bool beginTerritoryFight(World& world, TerritoryWar& war, const WarArmy& arriving, int nodeId);
bool territoryFightOn(World& world, int nodeId);

// The gems that reviving the player's downed team costs now.
int territoryRevivePrice(Account& account, int team);

}  // namespace server
