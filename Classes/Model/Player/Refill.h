// The refill packs that the server offers the player for a while: the current group, with each pack's contents, and
// how often the player has bought each pack of it.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "Net/Messages/Item.h"

struct T_RefillpacksRecord {
    uint32_t value = 0;  // the text id of the pack's name
    uint16_t limit = 0;  // purchases allowed while the group lasts
    uint16_t order = 0;
    uint32_t packId = 0;          // also the store's product id
    uint32_t gems = 0;            // what the contents are worth in gems
    uint32_t cents = 0;           // the price in US cents
    std::vector<ItemInfo> items;  // the gems (item 3001) first

    float Price() const { return static_cast<float>(cents) / 100.0f; }
};

struct T_RefillpacksGroup {
    uint16_t groupId = 0;
    uint32_t endTime = 0;    // server time at which the offer ends
    int32_t arriveTime = 0;  // server time at which the next packs arrive; below 1 when none will
    uint8_t notArriving = 1;
    uint32_t hourOffset = 0;                        // hours that the two times are ahead of the server's clock
    std::map<uint32_t, T_RefillpacksRecord> packs;  // by pack id
};

struct RefillState {
    T_RefillpacksGroup group;
    uint16_t boughtGroupId = 0;
    std::map<uint32_t, uint16_t> bought;                      // times bought, by pack id
    std::map<int32_t, std::vector<ItemInfo>> giftBagsBought;  // what each bag holds, by its id, until it is granted
};
