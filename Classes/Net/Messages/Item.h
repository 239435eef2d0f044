// The bag, item shops and lotteries.
#pragma once

#include "Net/Messages/Wire.h"

constexpr uint8_t kBest3Shop = 1;
constexpr uint8_t kCrystalShop = 2;
constexpr int32_t kRuneLotteryKind = 3;

struct [[gnu::packed]] ItemInfo {
    uint16_t itemId;
    uint16_t count;
};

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
};

struct [[gnu::packed]] MSG_RESP_UPDATE_ITEM {
    static constexpr uint16_t kId = 2501;
    AnswerHead head;
};

struct [[gnu::packed]] MSG_RESP_GETITEM_GIFT {
    static constexpr uint16_t kId = 2506;
    AnswerHead head;
};

struct [[gnu::packed]] MSG_RESP_ITEMLOTTERY {
    static constexpr uint16_t kId = 2509;
    AnswerHead head;
    int32_t kind;
};

struct [[gnu::packed]] MSG_RESP_ITEMLOTTERYTIME {
    static constexpr uint16_t kId = 2511;
    AnswerHead head;
};

struct [[gnu::packed]] MSG_RESP_SHOPITEMINFO {
    static constexpr uint16_t kId = 2513;
    AnswerHead head;
};

struct [[gnu::packed]] MSG_RESP_SPECIALITEMLOTTERY {
    static constexpr uint16_t kId = 2515;
    AnswerHead head;
};

struct [[gnu::packed]] MSG_RESP_SPECIALITEMINFO {
    static constexpr uint16_t kId = 2517;
    AnswerHead head;
};

struct [[gnu::packed]] MSG_RESP_ADDITEMGRID {
    static constexpr uint16_t kId = 2519;
    AnswerHead head;
};

struct [[gnu::packed]] MSG_RESP_USE_ITEM_INFO {
    static constexpr uint16_t kId = 2520;
    AnswerHead head;
};

struct [[gnu::packed]] MSG_RESP_GETITEM_GIFTEX {
    static constexpr uint16_t kId = 2522;
    AnswerHead head;
};

struct [[gnu::packed]] MSG_RESP_WATER_SHOPITEMINFO {
    static constexpr uint16_t kId = 2526;
    AnswerHead head;
};

struct [[gnu::packed]] MSG_RESP_UPDATE_WATER_SHOP {
    static constexpr uint16_t kId = 2527;
    AnswerHead head;
};
