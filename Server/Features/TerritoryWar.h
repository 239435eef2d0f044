// The territory war as the server keeps it: a season on the guild modes' clock (the preparation, in which each guild
// fights its chain of territory bosses, the war on the stronghold map, and the result), the map's nodes with their
// owners, attackers and occupation timers, the armies that stand on them or march between them, and each player's
// stamina (SP), spent by the one step rule that the game's route search uses too.
//
// Who else builds on it, such as the stronghold fights, works on `TerritoryWar` through `territoryWar()`, which brings
// the season up to the clock first, and tells the players what changed with `tellNodeChanged()`.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "Net/Messages/Territory.h"
#include "Server/Account.h"
#include "Server/Saved.h"

struct MSG_RESP_CONSORTIAMYSELF;

namespace server {

class TerritoryMap;

// The war's phases, as the game's territory state numbers them.
enum class TerritoryPhase : uint8_t { Result = 0, Preparation = 1, War = 2 };

// The state of a node, as `HoldSimInfo` carries it to the game.
enum class NodeState : uint8_t { Held = 0, Occupying = 1, Battle = 2 };

struct WarNode {
    int id = 0;
    int owner = 0;              // guild id, 0 for none; a born place belongs to its guild
    int attacker = 0;           // the guild fighting for it, while in battle
    Time progressEnds = 0;      // the end of the occupation: until then the holder marches no further from here
    bool progressDone = false;  // the occupation ran its course
    NodeState state = NodeState::Held;
    SAVED_FIELDS(id, owner, attacker, progressEnds, progressDone, state)
};

// A team on the map: one of a player's five war teams, or an army of a rival guild (player 0).
struct WarArmy {
    UserId player = 0;
    int guildId = 0;
    int team = 0;
    int node = 0;            // where it stands or whence it marches; 0 is its guild's born place
    int target = 0;          // the node it marches to, 0 while it stands
    Time arrives = 0;        // when it reaches the target
    std::vector<int> route;  // a rival's steps still to walk after the target
    SAVED_FIELDS(player, guildId, team, node, target, arrives, route)
};

struct WarGuild {
    int guildId = 0;
    int bornNode = 0;
    int score = 0;
    SAVED_FIELDS(guildId, bornNode, score)
};

struct GatherCall {
    int guildId = 0;
    int node = 0;
    std::string text;
    SAVED_FIELDS(guildId, node, text)
};

// A guild's way through its chain of bosses in this season's preparation, and the buffs that its fallen bosses left.
struct TerritoryBossChain {
    int64_t season = 0;
    int bossId = 0;  // the boss to fight, from the table's first
    int hp = 0;
    bool chainBeaten = false;
    std::map<int64_t, int> bestDamage;  // by player
    std::vector<int> buffs;             // FortBuff ids, in the order won
    SAVED_FIELDS(season, bossId, hp, chainBeaten, bestDamage, buffs)
};

struct TerritoryWar {
    int64_t season = 0;  // whose map this is; 0 before the first war
    bool settled = true;
    std::vector<WarGuild> guilds;  // at most one for each born place, in the order placed
    std::map<int, WarNode> nodes;
    std::vector<WarArmy> armies;
    std::vector<GatherCall> gathering;  // oldest first
    std::map<int, int> breaks;          // breaks spent by guild
    Time nextRivalMarch = 0;
    std::map<int, TerritoryBossChain> bosses;  // by guild
    SAVED_AS("territory_war", season, settled, guilds, nodes, armies, gathering, breaks, nextRivalMarch, bosses)
};

// A player's part: stamina, the day's stamina purchases and the five war teams.
struct TerritoryFighter {
    int64_t season = 0;
    int stamina = 0;
    Time nextStamina = 0;  // when stamina next grows
    int supplies = 0;  // stamina purchases today
    std::map<int, JudianLineup> lineups;  // by team
    SAVED_AS("territory_fighter", season, stamina, nextStamina, supplies, lineups)
};

TerritoryPhase territoryPhase(World& world);
// Until the phase changes, in seconds.
Time territoryPhaseLeft(World& world);
// The war brought up to the clock: a war that has ended is settled, one that has begun is laid out.
TerritoryWar& territoryWar(World& world);
// The war as it is saved, when territoryWar() would find nothing to change in it; null when a season turns.
const TerritoryWar* territoryWarAsItStands(World& world);
// The player's stamina and teams, refilled for a new season and grown to the clock.
TerritoryFighter& territoryFighter(Account& account);

const WarGuild* warGuildOf(const TerritoryWar& war, int guildId);
// The node's state as the map pages carry it; a born place is its guild's.
HoldSimInfo holdOf(const WarNode& node);
// The guild takes the node: it is the owner from now on and occupies it for the level's time.
void takeNode(World& world, TerritoryWar& war, int nodeId, int guildId);
// Every player of the war's guilds who is in the game hears that the node changed, and asks for it again.
void tellNodeChanged(World& world, const TerritoryWar& war, int nodeId);

// The guild's territory buffs for its record (2207).
void fillTerritoryBuffs(World& world, int guildId, MSG_RESP_CONSORTIAMYSELF& record);

}  // namespace server
