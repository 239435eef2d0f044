// Requests. The bag, item shops and lotteries.
#pragma once

#include <cstdint>
#include <span>

#include "Net/Messages/Item.h"

void RequestUseConsumeItem(uint32_t target, std::span<const ItemInfo> items);

// `target` is a hero id or a number of uses, by `useKind`.
void RequestUseItem(int target, int useKind, std::span<const ItemInfo> items);

void RequestSellItem(uint16_t itemId, uint16_t count);
void RequestItemLottery(int kind);
void RequestItemLotteryTime();
void RequestRefreshShopItem();
void RequestBuyShopItem(uint16_t slot);
void RequestSpecialItemInfo();
void RequestAddItemGrid();
void RequestBuyBest3ShopItem(uint16_t slot, uint16_t count);
void RequestBuyCrystalShopItem(uint16_t slot, uint16_t count);
void RequestWaterShopItem();
