// The shop's tabs and their goods, as "zt_data/Shop_config.xml" lists them.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Data/Text.h"

// Any other number is a further tab of buildings.
enum E_SHOPTYPE : uint8_t {
    kShopTabs = 0,
    kShopEconomy,
    kShopMilitary,
    kShopDecoration,
    kShopTreasure,
    kShopProtection
};

struct T_PayData {
    enum class Pay { None = 0, Gems = 3, RealMoney = 4 };
    enum class Goods { None = 0, Money, Crystal, Gems, GiftPack = 5, FirstGiftPack, Builder = 100, NameCard };

    Pay pay = Pay::None;
    Goods goods = Goods::None;
    bool isGift = false;
    TextId nameId = 0;
    TextId textId = 0;
    int id = 0;  // of the store's product, the gift pack or the name card
    float price = 0;
    float value = 0;  // gems, a share of the storage, a duration or a count
    std::string icon;
};

struct T_ShopData {
    uint8_t type = 0;
    TextId nameId = 0;
    std::string icon;
    std::vector<uint16_t> buildings;  // on a tab of buildings, one for each of the goods
    std::vector<T_PayData> goods;
};

using ShopTabs = std::map<uint8_t, T_ShopData>;

// Nothing when the file cannot be read.
std::optional<ShopTabs> ReadShopConfig();
