// What the battles need of the sand table.
#pragma once

#include <optional>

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
// A hero of the player's as the sand table's battles carry it.
SandTableHero sandTableHeroOf(const Account& account, const Hero& hero);

// The world boss and the player's attacks on it, as the advanced events carry them.
void describeWorldBoss(Account& account, MSG_RESP_SANDTABLEADVANCEDEVENT& answer);
// Ends the player's fight with the world boss, giving its rewards: the result to answer with, or nothing when no
// such fight runs.
std::optional<MSG_RESP_SAND_TABLE_BATTLE_RESULT> finishWorldBossFight(Account& account);

}  // namespace server
