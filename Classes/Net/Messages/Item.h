// The bag, item shops and lotteries.
#pragma once

#include "Net/Messages/Hero.h"
#include "Net/Messages/Wire.h"

constexpr uint8_t kBest3Shop = 1;
constexpr uint8_t kCrystalShop = 2;
constexpr int32_t kRuneLotteryKind = 3;

struct [[gnu::packed]] ItemInfo {
    uint16_t itemId;
    uint16_t count;
};

struct [[gnu::packed]] ShopItem {
    uint16_t itemId;
    uint8_t slot;
    uint8_t bought;
};

struct [[gnu::packed]] ResInfo {
    int16_t kind;  // a GiftContent
    uint16_t reserved;
    int32_t amount;
};

enum class ItemUseKind : uint8_t { One = 0, Sale = 1, Batch = 3, OpenPacks = 5 };

// ---- Requests

struct [[gnu::packed]] MSG_REQUEST_USECONSUMEITEM {
    static constexpr uint16_t kId = 2502;
    MsgHead head;
    uint32_t target;
    uint16_t count;
    ItemInfo items[200];
    uint8_t reserved814[2];
};
static_assert(offsetof(MSG_REQUEST_USECONSUMEITEM, items) == 14 && sizeof(MSG_REQUEST_USECONSUMEITEM) == 816);

struct [[gnu::packed]] MSG_REQUEST_USEITEM {
    static constexpr uint16_t kId = 2504;
    MsgHead head;
    int32_t target;
    int32_t useKind;
    uint16_t count;
    ItemInfo items[5];
    uint8_t reserved38[2];
};
static_assert(offsetof(MSG_REQUEST_USEITEM, items) == 18 && sizeof(MSG_REQUEST_USEITEM) == 40);

struct [[gnu::packed]] MSG_REQUEST_SELLITEM {
    static constexpr uint16_t kId = 2505;
    MsgHead head;
    uint16_t itemId;
    uint16_t count;
};
static_assert(offsetof(MSG_REQUEST_SELLITEM, count) == 10 && sizeof(MSG_REQUEST_SELLITEM) == 12);

struct [[gnu::packed]] MSG_REQUEST_ITEMLOTTERY {
    static constexpr uint16_t kId = 2508;
    MsgHead head;
    int32_t kind;
};
static_assert(sizeof(MSG_REQUEST_ITEMLOTTERY) == 12);

struct [[gnu::packed]] MSG_REQUEST_ITEMLOTTERYTIME {
    static constexpr uint16_t kId = 2510;
    MsgHead head;
};

struct [[gnu::packed]] MSG_REQUEST_REFRESHSHOPITEM {
    static constexpr uint16_t kId = 2512;
    MsgHead head;
};

struct [[gnu::packed]] MSG_REQUEST_BUYSHOPITEM {
    static constexpr uint16_t kId = 2514;
    MsgHead head;
    uint16_t slot;
    uint8_t reserved10[2];
};
static_assert(sizeof(MSG_REQUEST_BUYSHOPITEM) == 12);

struct [[gnu::packed]] MSG_REQUEST_SPECIALITEMINFO {
    static constexpr uint16_t kId = 2516;
    MsgHead head;
    int64_t userId;
    uint8_t reserved16[8];
};
static_assert(sizeof(MSG_REQUEST_SPECIALITEMINFO) == 24);

struct [[gnu::packed]] MSG_REQUEST_ADDITEMGRID {
    static constexpr uint16_t kId = 2518;
    MsgHead head;
};

struct [[gnu::packed]] MSG_REQUEST_BUYSCORESHOPITEM {
    static constexpr uint16_t kId = 2521;
    MsgHead head;
    uint8_t shop;
    uint8_t slot;
    uint16_t count;
};
static_assert(offsetof(MSG_REQUEST_BUYSCORESHOPITEM, count) == 10 && sizeof(MSG_REQUEST_BUYSCORESHOPITEM) == 12);

struct [[gnu::packed]] MSG_REQUEST_WATERSHOPITEM {
    static constexpr uint16_t kId = 2525;
    MsgHead head;
};

// ---- Answers

struct [[gnu::packed]] MSG_RESP_ITEMINFO {
    static constexpr uint16_t kId = 2500;
    AnswerHead head;
    int16_t count;
    uint8_t reserved6[10];
    ItemInfo items[252];
};
static_assert(offsetof(MSG_RESP_ITEMINFO, items) == 16 && sizeof(MSG_RESP_ITEMINFO) == 1024);

struct [[gnu::packed]] MSG_RESP_UPDATE_ITEM {
    static constexpr uint16_t kId = 2501;
    AnswerHead head;
    ItemInfo item;  // with the new count
};
static_assert(sizeof(MSG_RESP_UPDATE_ITEM) == 8);

struct [[gnu::packed]] MSG_RESP_GETITEM_GIFT {
    static constexpr uint16_t kId = 2506;
    AnswerHead head;
    uint16_t packId;
    uint16_t packsLeft;
    int16_t itemCount;
    int16_t heroCount;
    int16_t resourceCount;
    ItemInfo items[10];  // the counts gained
    uint8_t reserved54[2];
    MSG_RESP_HEROINFO_TEMP heroes[10];
    ResInfo resources[10];
};
static_assert(offsetof(MSG_RESP_GETITEM_GIFT, resources) == 216 && sizeof(MSG_RESP_GETITEM_GIFT) == 296);

struct [[gnu::packed]] MSG_RESP_ITEMLOTTERY {
    static constexpr uint16_t kId = 2509;
    AnswerHead head;
    int32_t kind;
    int16_t count;
    ItemInfo items[10];
    uint8_t reserved50[2];
};
static_assert(offsetof(MSG_RESP_ITEMLOTTERY, items) == 10 && sizeof(MSG_RESP_ITEMLOTTERY) == 52);

struct [[gnu::packed]] MSG_RESP_ITEMLOTTERYTIME {
    static constexpr uint16_t kId = 2511;
    AnswerHead head;
    int32_t seconds;  // until the next free draw
};
static_assert(sizeof(MSG_RESP_ITEMLOTTERYTIME) == 8);

struct [[gnu::packed]] MSG_RESP_SHOPITEMINFO {
    static constexpr uint16_t kId = 2513;
    AnswerHead head;
    int16_t offerCount;
    uint16_t refreshCost;
    uint8_t reserved8[8];
    ShopItem offers[15];
    uint8_t best3OfferCount;
    uint8_t reserved77[1];
    ShopItem best3Offers[50];
    uint8_t reserved278[2];
};
static_assert(offsetof(MSG_RESP_SHOPITEMINFO, best3Offers) == 78 && sizeof(MSG_RESP_SHOPITEMINFO) == 280);

struct [[gnu::packed]] MSG_RESP_SPECIALITEMLOTTERY {
    static constexpr uint16_t kId = 2515;
    AnswerHead head;
    ItemInfo item;
};
static_assert(sizeof(MSG_RESP_SPECIALITEMLOTTERY) == 8);

struct [[gnu::packed]] MSG_RESP_SPECIALITEMINFO {
    static constexpr uint16_t kId = 2517;
    AnswerHead head;
    int16_t count;
    uint8_t reserved6[10];
    int64_t seconds;  // until the list changes
    uint8_t reserved24[2];
    Packed<uint16_t> itemIds[51];
};
static_assert(offsetof(MSG_RESP_SPECIALITEMINFO, itemIds) == 26 && sizeof(MSG_RESP_SPECIALITEMINFO) == 128);

struct [[gnu::packed]] MSG_RESP_ADDITEMGRID {
    static constexpr uint16_t kId = 2519;
    AnswerHead head;
    uint8_t unlockedSlots;
    uint8_t reserved5[3];
};
static_assert(sizeof(MSG_RESP_ADDITEMGRID) == 8);

struct [[gnu::packed]] MSG_RESP_USE_ITEM_INFO {
    static constexpr uint16_t kId = 2520;
    AnswerHead head;
    ItemInfo used;
    ItemUseKind kind;
    uint8_t reserved9[3];
};
static_assert(offsetof(MSG_RESP_USE_ITEM_INFO, kind) == 8 && sizeof(MSG_RESP_USE_ITEM_INFO) == 12);

struct [[gnu::packed]] MSG_RESP_GETITEM_GIFTEX {
    static constexpr uint16_t kId = 2522;
    AnswerHead head;
    uint16_t packId;
    uint16_t packsLeft;
    int16_t itemCount;
    int16_t heroCount;
    int16_t resourceCount;
    ItemInfo items[10];  // the counts gained
    uint8_t reserved54[2];
    MSG_RESP_HEROINFO_TEMP heroes[10];
    ResInfo resources[10];
};
static_assert(offsetof(MSG_RESP_GETITEM_GIFTEX, resources) == 216 && sizeof(MSG_RESP_GETITEM_GIFTEX) == 296);

struct [[gnu::packed]] MSG_RESP_WATER_SHOPITEMINFO {
    static constexpr uint16_t kId = 2526;
    AnswerHead head;
    uint8_t reserved4[12];
    int32_t score;
    uint8_t count;
    uint8_t reserved21[1];
    ShopItem offers[50];
    uint8_t reserved222[2];
};
static_assert(offsetof(MSG_RESP_WATER_SHOPITEMINFO, offers) == 22 && sizeof(MSG_RESP_WATER_SHOPITEMINFO) == 224);

struct [[gnu::packed]] MSG_RESP_UPDATE_WATER_SHOP {
    static constexpr uint16_t kId = 2527;
    AnswerHead head;
    int32_t score;
};
static_assert(sizeof(MSG_RESP_UPDATE_WATER_SHOP) == 8);
