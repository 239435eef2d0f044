// What the local store sells for real money, which here costs nothing: gem packs, and the timed gift bag.
#pragma once

#include <utility>

namespace server {

struct GemPack {
    int id;
    const char* name;
    int gems;
    int freeGems;
    const char* dollars;
    const char* yuan;
};

// In the order of the shop's gem offers, whose product ids "CashShopSeq" of config.xml lists.
inline constexpr GemPack kGemPacks[] = {
    {10201, "Pouch of Gems", 230, 0, "1.99", "12"},      {10202, "Purse of Gems", 600, 0, "4.99", "30"},
    {10203, "Casket of Gems", 1300, 0, "9.99", "68"},    {10204, "Chest of Gems", 2800, 0, "19.99", "128"},
    {10205, "Hoard of Gems", 7500, 0, "49.99", "328"},   {10206, "Handful of Gems", 300, 0, "2.99", "18"},
    {10207, "Pinch of Gems", 100, 0, "0.99", "6"},
};

// One offer, which each account may buy once: gems and some gift packs of the item table.
struct GiftBag {
    int id;
    int nameTextId;
    int gems;
    const char* dollars;
    const char* crossedOutDollars;
    std::pair<int, int> items[3];  // item id, count
};

inline constexpr GiftBag kGiftBag{10301, 42930, 300, "4.99", "9.99", {{101, 5}, {102, 2}, {103, 1}}};

}  // namespace server
