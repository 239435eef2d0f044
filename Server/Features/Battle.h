// What a finished battle was, for the features that keep a record of it, such as the mailbox. The rules of raids and
// dungeon battles themselves are in Battle/.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "Net/Messages/Dungeon.h"
#include "Server/Account.h"

namespace server {

// As the client's battle types number them.
enum class BattleKind {
    Raid = 1,
    Revenge = 2,
    Dungeon = 3,
    GuildBoss = 4,
    League = 5,
    TeamDungeon = 6,
    TeamDefend = 7,
    GuildBattle = 12,
    TerritoryBoss = 13
};

struct BattleLoss {
    int id = 0;  // a soldier's static id, or a hero's id
    int count = 0;
};

struct FinishedBattle {
    uint32_t battleId = 0;  // the report id that the attack's answer gave; 0 for a dungeon
    BattleKind kind = BattleKind::Raid;
    UserId attacker = 0;
    int64_t opponent = 0;  // a player's or rival's user id, or the dungeon's id
    std::string opponentName;
    uint8_t result = 0;  // the destruction percent, with bit 7 when the city centre fell
    int percent = 0;
    int stars = 0;  // 0 is a defeat
    int money = 0;  // the loot that reached the attacker
    int crystal = 0;
    int honor = 0;  // the medals that beating the city paid the attacker
    std::vector<BattleLoss> soldiersLost;  // by soldier kind
    std::vector<BattleLoss> defendersLost;  // the defender's, by soldier kind
    std::vector<int> heroesFallen;         // by hero id
    std::string detail;  // the lists of what fell as the result showed them, the mail's report too; raids and dungeons
    Time at = 0;
};

// Percent and stars of a result byte, as the client counts them.
int percentOf(uint8_t result);
int starsOf(uint8_t result);

// Registers a listener that is told of every battle that the player has finished, after the client has had its
// answer and within the same transaction:
//     const auto kFiling = onBattleFinished(fileReport);
using BattleHook = std::function<void(Account& attacker, const FinishedBattle& battle)>;
bool onBattleFinished(BattleHook hook);

// A battle on a camp that a mode lays out itself, such as a team dungeon whose members all fight it with one seed:
// the seed and the heroes that may join are sent here, the camp is the mode's to send. The game's finish goes to the
// mode's judge (judgesRaids), which is told what was destroyed.
void beginCampBattle(Account& account, BattleKind kind, int64_t campId, std::string name,
                     std::span<const EctypeBuilding> buildings, uint32_t seed);

// A battle against a lone boss, which the game sets up from the boss's own answers: the seed and the heroes that may
// join are sent here. The boss's feature tells the outcome before the game's finish arrives.
void beginBossBattle(Account& account, BattleKind kind, int64_t bossId, std::string name);
// The destruction byte that the finish answers with, for the boss battle under way; nothing without one.
void settleBossBattle(Account& account, BattleKind kind, uint8_t result);
// The boss of the boss battle of this kind under way, 0 without one.
int64_t bossUnderAttack(Account& account, BattleKind kind);

// A raid of a mode that judges its outcome itself, on the city of `targetId`: a player's, or, for someone who is not
// a player (a member of one of the content's guilds), the rival city that `targetId` stands for, under `name`. Sends the
// battle's keys and the city, after whatever the mode has answered first. False when there is no such city.
bool raidCity(Account& account, BattleKind kind, int64_t targetId, const std::string& name);
// Registers the judge of a mode's raids: the game's finish of such a raid is answered by the judge alone, which is told
// what was destroyed. Nothing is plundered; the fallen heroes and soldiers are lost only on a victory.
//     const auto kJudging = judgesRaids(BattleKind::GuildBattle, judge);
using RaidJudge = std::function<void(Account& attacker, const FinishedBattle& battle)>;
bool judgesRaids(BattleKind kind, RaidJudge judge);

// A hero of the rival city that a member of the content's guilds stands for, as `raidCity` would show it.
struct RivalHero {
    int id = 0;
    int baseId = 0;
    int level = 0;
};
std::vector<RivalHero> rivalHeroesOf(World& world, int64_t memberId);
// The heroes of the rival city that rivalStandings lists under `rivalId`; none for any other id.
std::vector<RivalHero> rivalCityHeroes(World& world, int64_t rivalId);

// A rival city as the rankings list it, beside the players.
struct RivalStanding {
    int64_t userId = 0;
    std::string name;
    int power = 0;
};
std::vector<RivalStanding> rivalStandings(World& world);

// A new battle's number, which also names its replay: every kind of fight that keeps a replay draws its number here,
// so that no two replays share a name.
uint32_t newBattleNumber(World& world);

}  // namespace server
