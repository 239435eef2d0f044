// Requests. The guild (consortia): membership, buffs, boss, market and storage.
#pragma once

#include <cstdint>
#include <string_view>

#include "Net/Messages/Guild.h"

void RequestConsortiaProclaim(int guildId);
// `usesGems`: the player has agreed to pay the gold that is missing in gems.
void RequestCreateConsortia(std::string_view name, std::string_view proclamation, uint8_t bannerId, uint32_t minPower,
                            bool usesGems = false);
void RequestConsortiaMember(int guildId, int page, MSG_REQUEST_CONSORTIAMEMBER::ListKind listKind);
void RequestEditConsortia(uint32_t minPower, uint8_t bannerId, std::string_view proclamation = {});

// Donates to the guild.
void RequestConsortiaPresent(int kind, int amount);

// The own id leaves the guild.
void RequestConsortiaDelMember(int64_t memberId);

void RequestConsortiaSetJob(int64_t memberId, int8_t job);

// Hands over the leadership.
void RequestConsortiaGiven(int64_t memberId);

void RequestBuyBufferInfo();
void RequestBuyBuffer(int kind, int buffId, int count);
void RequestJoinConsortia(int guildId);

// Kind 0 is the guild's level, 1 a buff.
void RequestConsortiaUpgrade(MSG_REQUEST_CONSORTIAUPGRADE::Kind kind, int buffId);

void RequestRankConsortia(int page, MSG_REQUEST_RANKCONSORTIA::ListKind listKind, std::string_view search = {});
void RequestConsortiaVoteInfo(int page);
void RequestConsortiaVote(int64_t memberId);
void RequestOpenConsortiaBoss(int bossId);
void RequestConsortiaBossInfo();
void RequestEnterConsortiaBoss(bool again);
void RequestAttackConsortiaBossHp(int bossId, int damage);

// Asks for the pending applications.
void RequestConsortiaAuthUser(int page);

void RequestDealConsortiaAuthUser(int64_t applicantId, int accept);
void RequestConsortiaBossSetTime(int bossId, int halfHour);
void RequestConsortiaShopInfo();
void RequestConsortiaShopBuyItem(uint8_t wholeTab, uint32_t tab, uint32_t slot);
void RequestConsortiaShopRefreshItem();

// Claims the guild aid.
void RequestGetStorgeMoney();

void RequestStorgeMoney();
void RequestConsortiaRename(std::string_view name);
