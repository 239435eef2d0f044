// What the battles need of the sand table.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "Net/Messages/SandTable.h"
#include "Server/Account.h"
#include "Server/Features/Heroes.h"

namespace server {

// Ends the battle of the sand table under way and answers with its result, which the fallen that the game reported
// decide: it is won when every rival fell. False when no such battle runs.
bool finishSandTableBattle(Account& account);
// Books a hero fallen in the sand table's battle under way, the player's own or a rival; false when none runs.
bool sandTableHeroFell(Account& account, bool own, int heroId);

// The most blue essence that the sand table's rewards fill up to.
inline constexpr int kSandTableEssenceLimit = 10'000'000;
// A hero of the player's as the sand table's battles carry it, and the player's team so.
SandTableHero sandTableHeroOf(const Account& account, const Hero& hero);
std::vector<SandTableHero> sandTableTeamOf(const Account& account);

// The cell where the table's team stands, and the special-resource plots that the table's level has opened.
int sandTableTeamCell(Account& account);
std::vector<int> openHeldFieldCells(Account& account);
// The map information again, after a balance of the table's changed.
void sendSandTableInfo(Account& account);

// Books the hero battle for the held field on `cell` against `rivals` defenders; its finish is settled by
// settleFieldBattle, which tells the result and, on a victory, hands the field to the player.
void beginFieldBattle(Account& account, int cell, std::span<const SandTableHero> heroes, int rivals);
void settleFieldBattle(Account& account, int cell, bool won);

// The world boss and the player's attacks on it, as the advanced events carry them.
void describeWorldBoss(Account& account, MSG_RESP_SANDTABLEADVANCEDEVENT& answer);
// Ends the player's fight with the world boss, giving its rewards: the result to answer with, or nothing when no
// such fight runs.
std::optional<MSG_RESP_SAND_TABLE_BATTLE_RESULT> finishWorldBossFight(Account& account);

}  // namespace server
