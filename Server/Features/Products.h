// What the local store sells for real money, which here costs nothing: gem packs, the timed gift bag and the refill
// packs.
#pragma once

#include <string>
#include <utility>

namespace server {

// How the shop tags a product.
enum class ProductFlag { None = 0, Hot = 3, New = 4 };

struct GemPack {
    int id;
    const char* name;
    int gems;
    int freeGems;
    const char* dollars;
    const char* yuan;
    const char* rials;  // for the edition that sells in rial
    ProductFlag flag = ProductFlag::None;
};

// In the order of the shop's gem offers, whose product ids "CashShopSeq" of config.xml lists.
inline constexpr GemPack kGemPacks[] = {
    {10207, "Pinch of Gems", 100, 0, "0.99", "6", "419000"},
    {10201, "Pouch of Gems", 230, 0, "1.99", "12", "839000"},
    {10206, "Handful of Gems", 300, 0, "2.99", "18", "1259000"},
    {10202, "Purse of Gems", 600, 0, "4.99", "30", "2099000"},
    {10203, "Casket of Gems", 1300, 0, "9.99", "68", "4199000", ProductFlag::Hot},
    {10204, "Chest of Gems", 2800, 280, "19.99", "128", "8399000"},
    {10205, "Hoard of Gems", 7500, 1500, "49.99", "328", "20999000", ProductFlag::New},
};

// What the regional edition charges, in whole yuan, for a price in US cents.
constexpr int yuanOfCents(int cents) {
    constexpr int kYuanPerDollar = 7;
    return cents * kYuanPerDollar / 100;
}

// One offer, which each account may buy once: gems and some gift packs of the item table.
struct GiftBag {
    int id;
    int nameTextId;
    int gems;
    const char* dollars;
    const char* crossedOutDollars;
    std::pair<int, int> items[3];  // item id, count
};

// Two Settler's Packs, three Builder's Packs and a Champion's Pack: its books (four primers) bring the first hero about
// as far as the first dungeons do, rather than to the top of her first star and past it once promoted, which left the
// first chapter's camps to her and a handful of footmen.
inline constexpr GiftBag kGiftBag{10301, 42930, 300, "4.99", "9.99", {{101, 2}, {102, 3}, {104, 1}}};

// A refill pack: gems and up to five kinds of item, bought a few times while its group is on offer.
struct RefillPack {
    int id;  // also the store's product id
    int nameTextId;
    int limit;
    int gems;
    int worth;  // in gems, as the shop shows it
    int cents;
    std::pair<int, int> items[5];  // item id, count; an id of 0 ends the list
};

// "4.99" for 499.
inline std::string dollarsOf(int cents) {
    const std::string hundredths = std::to_string(100 + cents % 100);
    return std::to_string(cents / 100) + "." + hundredths.substr(1);
}

// One group is on offer at a time; a new one, with the counts reset, arrives every week.
inline constexpr int kRefillWeekSeconds = 7 * 24 * 3600;
inline constexpr RefillPack kRefillPacks[] = {
    {10401, 86001, 3, 100, 500, 199, {{101, 3}, {1, 5}}},
    {10402, 86002, 2, 300, 1400, 499, {{102, 2}, {101, 2}, {10, 5}}},
    {10403, 86003, 1, 600, 3000, 999, {{103, 3}, {2, 3}, {1, 10}, {101, 5}, {102, 1}}},
    {10404, 86004, 1, 1500, 7000, 1999, {{108, 1}, {104, 2}, {105, 2}}},
};

}  // namespace server
