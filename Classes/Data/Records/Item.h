// Bag items, bag slots and the item shops.
#pragma once

#include <cstdint>
#include <string>

#include "Data/Text.h"

// The groups of the item table.
enum E_ItemKind : uint8_t {
    kItemKindBook = 0,
    kItemKindPack = 2,
    kItemKindRune = 3,
    kItemKindHeroCard = 4,
    kItemKindJewel = 6,
    kItemKindLast = 7,
    kItemKindBagSlot = 99,
};

struct T_ItemInfo {
    int32_t ItemType = -1;  // what using it does
    int32_t SellValue{};
    int32_t ShopNum{};
    int32_t ShopValue{};
    int32_t Data{};  // how much it gives
    ::TextId NameId{};
    ::TextId TextId{};
    ::TextId TextId2{};
    uint16_t Id{};
    uint16_t StackNum{};
    uint16_t GiftId{};
    uint8_t TypeId{};  // E_ItemKind
    uint8_t Quality{};
    uint8_t shop_unsing_limit{};
    uint8_t Only{};
    uint8_t SellType{};
    int32_t WaterShopValue{};
    int32_t WaterShopNum{};
    int32_t WaterShopScore{};
    std::string Icon;

    std::string GetIcon() const;
    // The description; for a jewel, a line for each bonus.
    std::string GetText() const;
};

// The gem prices of one item-lottery draw and of ten.
struct T_ItemSettings {
    int32_t CashCost1{};
    int32_t CashCost2{};
};

// The price of growing the bag to `Name` slots.
struct T_BagGridInfo {
    uint8_t Id{};
    uint8_t TypeId{};
    uint8_t Name{};
    uint16_t CostCash{};
};

struct T_WaterShopLv {
    uint8_t id{};  // the shop level
    uint8_t grid{};
};
