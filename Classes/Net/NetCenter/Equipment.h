// Requests. Jewels and the forge.
#pragma once

#include <cstdint>

void RequestJewelrySell(int jewelId, int count);
void RequestAddJewelryGird();
void RequestExchangeEquipmentClip(int jewelId);

// Empties the bag, which the answers fill again.
void RequestEquipmentInfo();

void RequestEquipmentForged(int workerId);
void RequestOneKeyForged(uint8_t option);
void RequestOneKeyGet();
void RequestOneKeySale(uint8_t option);

// Mode 1 collects a forged piece, 2 sells it.
void RequestEquipmentOperate(int mode, int place);

void RequestJewelryEqui(int heroId, int jewelId);
void RequestJewelryUnequip(int heroId, int jewelId);
void RequestJewelryChange(int heroId, int jewelId);
void RequestJewelryAllUnequip(int heroId);

// Hero 0 for a jewel in the bag.
void RequestJewelryStrengh(int heroId, int jewelId);

void RequestHeroEquip();
