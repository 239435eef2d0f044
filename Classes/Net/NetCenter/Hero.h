// Requests. Heroes: roster, recruiting, growth, talents, runes (posies), line-ups, hallows and the shrine.
#pragma once

#include <cstdint>
#include <span>

#include "Net/Messages/Hero.h"

void RequestHeroInfo();
void RequestCreateHero(uint8_t drawKind, uint8_t count);

// Hero -1 empties the site.
void RequestSetHeroBase(int buildingId, int heroId);

void RequestUpgradeHero(uint32_t heroId, std::span<const uint32_t> materialIds);

// Picks the material heroes itself.
void RequestUpgradeHeroStar(int heroId);

void RequestExchangeHeroChip(int kind);
void RequestAddHeroGrid(int count);
void RequestReviveHero(uint32_t heroId);
void RequestRefreshHeroTalent(uint32_t heroId);
void RequestReplaceHeroTalent(uint32_t heroId, int slot);
void RequestSetHeroLineup(const MSG_REQUEST_SETHEROLINEUP& request);
void RequestSetHeroLineup(uint32_t team);
void RequestInlayHeroPosy(int mode, int heroId, int posyId, int slot);
void RequestComposeHeroPosy(int posyId);
void RequestUpgradePosy(int heroId, uint8_t useGems);
void RequestMeltingHeroPosy(int firstPosyId, int secondPosyId);

// The drawn heroes arrive as cards.
void RequestCreateHeroEx(uint8_t drawKind, uint8_t count);

void RequestExchangeHeroChipEx(int kind);
void RequestUpgradeHeroTalent(uint32_t heroId);
void RequestHeroAwake(const MSG_REQUEST_HERO_AWAKE& request);
void RequestBatchExchangeHeroChip(uint8_t asCards, int kind, int count);

// Hero -1 empties the totem.
void RequestSetHeroTotemBase(int buildingId, int heroId, int mode);

void RequestSellTalent(std::span<const int> slots);
void RequestHeroHandBookInfo();

// The ids come in pairs.
void RequestSmeltheroposymulti(std::span<const uint16_t> posyIds);

void RequestClipExchangeHero(int baseId);
void RequestQueryHeroMemoryTalent(int heroId);
void RequestAddMemoryLockNum(int heroId);
void RequestMemoryTalent(int heroId, uint8_t talentId);
void RequestChangeMemoryTalent(int heroId, uint8_t talentId);
void RequestDeleteMemoryTalent(int heroId, uint8_t talentId);
void RequestHallowInfo();
void RequestHallowEquip(uint8_t levelId, std::span<const uint8_t> heroIds);
void RequestHallowLevelUp(uint8_t levelId);
void RequestHallowUnlock(uint8_t hallowId);
void RequestHeroShrine();

// Offers heroes and items at the shrine.
void RequestHeroActive(std::span<const int> heroIds, std::span<const int> itemIds);
