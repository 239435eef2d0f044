// Requests. The guild battle.
#pragma once

#include <cstdint>

void RequestConsortiaBattleTime();
void RequestConsortiaBattleInfo();

// Page 255 is the one that holds the player.
void RequestConsortiaBattleRank(uint32_t guildId, uint8_t page);

void RequestConsortiaBattleMember(uint32_t guildId);
void RequestConsortiaBattle(int64_t targetId);
void RequestConsortiaBattleReward();
void RequestConsortiaBattleInfoInactive();
void RequestConsortiaBattleRankInactive(uint32_t guildId, uint8_t page);
