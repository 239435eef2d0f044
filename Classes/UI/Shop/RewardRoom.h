// What a claim of rewards checks first, for the screens that hand out items: that the buildings which hold them stand,
// and that the bag and the equipment bag have room.
#pragma once

#include <vector>

#include "Data/Text.h"
#include "Model/CItemMgr.h"

// Toasts what is missing.
bool hasBuilding();
ERROR_MULT_OPENGIFT checkEnoughBag(const std::vector<ItemInfo>& items);
// The toast for a code, or 0 for none.
TextId getOpenErrorTip(ERROR_MULT_OPENGIFT code);
