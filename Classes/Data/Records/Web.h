// Records that come from the web services instead of from files.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "Data/Text.h"

// A product sold for real money.
struct T_CashShopInfo {
    int32_t Id{};
    std::string Name;
    int32_t Points{};  // gems
    uint8_t Flag{};
    int32_t FreePoints{};  // bonus gems
    float Price{};
    std::map<std::string, float> PriceList;  // by currency code
};

struct T_ActivityInfo {
    int32_t Key{};        // its position in the answer
    int32_t StartTime{};  // server seconds
    int32_t EndTime{};
    uint8_t TaskID{};
    uint8_t ImageIcon{};
    uint8_t SmallIcon{};
    std::string Name;
    std::string Comment;
    std::string Time;
    std::string RewardComment;
    std::string Url;
    std::string StartTimeText;
    std::string EndTimeText;
};

struct T_ActivityIcon {
    int32_t Kind{};
    int32_t Id{};
    int32_t Count{};
};

struct T_ActivityContent {
    static constexpr int32_t kIconRow = 2;  // the Type that holds Icons instead of a text

    int32_t Type{};
    std::string DetailContent;
    std::vector<T_ActivityIcon> Icons;
};

struct T_ActivityButton {
    int32_t ButtonType{};
    TextId ButtonNameId{};
    std::string ButtonName;
    std::string ButtonUrl;
};

struct T_ActivityInfoEx {
    int32_t Key{};        // its position in the answer
    int32_t StartTime{};  // server seconds
    int32_t EndTime{};
    uint8_t ImageIcon{};
    uint8_t SmallIcon{};
    std::string Name;
    std::string StartTimeText;
    std::string EndTimeText;
    std::vector<T_ActivityContent> Contents;
    std::vector<T_ActivityButton> Buttons;
};

struct T_GiftBagItem {
    static constexpr int32_t kItem = 7;  // the Kind whose Id is an item of the item table

    int32_t Kind{};
    int32_t Id{};
    int32_t Count{};
};

struct T_GiftBagInfo {
    int32_t Id{};
    TextId NameId{};  // below 1: show Name instead
    float OriginalPrice{};
    std::string Name;
    std::string Discount;
    T_CashShopInfo Product;
    std::vector<T_GiftBagItem> Items;
};
