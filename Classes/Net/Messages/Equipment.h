// Jewels and the forge.
#pragma once

#include "Net/Messages/Wire.h"

// ---- Requests

struct [[gnu::packed]] MSG_REQUEST_JEWELRYSELL {
    static constexpr uint16_t kId = 3226;
    MsgHead head;
    int32_t jewelId;
    int32_t count;
};
static_assert(offsetof(MSG_REQUEST_JEWELRYSELL, count) == 12 && sizeof(MSG_REQUEST_JEWELRYSELL) == 16);

struct [[gnu::packed]] MSG_REQUEST_ADDJEWELRYGIRD {
    static constexpr uint16_t kId = 3233;
    MsgHead head;
};

struct [[gnu::packed]] MSG_REQUEST_EXCHANGEEQUIPMENTCLIP {
    static constexpr uint16_t kId = 3235;
    MsgHead head;
    int32_t jewelId;
};
static_assert(sizeof(MSG_REQUEST_EXCHANGEEQUIPMENTCLIP) == 12);

struct [[gnu::packed]] MSG_REQUEST_EQUIPMENTINFO {
    static constexpr uint16_t kId = 3600;
    MsgHead head;
};

struct [[gnu::packed]] MSG_REQUEST_EQUIPMENTFORGED {
    static constexpr uint16_t kId = 3602;
    MsgHead head;
    int32_t workerId;
};
static_assert(sizeof(MSG_REQUEST_EQUIPMENTFORGED) == 12);

struct [[gnu::packed]] MSG_REQUEST_ONEKEYFORGED {
    static constexpr uint16_t kId = 3603;
    MsgHead head;
    uint8_t option;
    uint8_t reserved9[3];
};
static_assert(sizeof(MSG_REQUEST_ONEKEYFORGED) == 12);

struct [[gnu::packed]] MSG_REQUEST_ONEKEYGET {
    static constexpr uint16_t kId = 3604;
    MsgHead head;
};

struct [[gnu::packed]] MSG_REQUEST_ONEKEYSALE {
    static constexpr uint16_t kId = 3605;
    MsgHead head;
    uint8_t option;
    uint8_t reserved9[3];
};
static_assert(sizeof(MSG_REQUEST_ONEKEYSALE) == 12);

struct [[gnu::packed]] MSG_REQUEST_EQUIPMENTOPERATE {
    static constexpr uint16_t kId = 3608;
    MsgHead head;
    int32_t mode;
    int32_t place;
};
static_assert(offsetof(MSG_REQUEST_EQUIPMENTOPERATE, place) == 12 && sizeof(MSG_REQUEST_EQUIPMENTOPERATE) == 16);

struct [[gnu::packed]] MSG_REQUEST_JEWELRYEQUI {
    static constexpr uint16_t kId = 3614;
    MsgHead head;
    int32_t jewelId;
    int32_t heroId;
};
static_assert(offsetof(MSG_REQUEST_JEWELRYEQUI, heroId) == 12 && sizeof(MSG_REQUEST_JEWELRYEQUI) == 16);

struct [[gnu::packed]] MSG_REQUEST_JEWELRYUNEQUIP {
    static constexpr uint16_t kId = 3616;
    MsgHead head;
    int32_t jewelId;
    int32_t heroId;
};
static_assert(offsetof(MSG_REQUEST_JEWELRYUNEQUIP, heroId) == 12 && sizeof(MSG_REQUEST_JEWELRYUNEQUIP) == 16);

struct [[gnu::packed]] MSG_REQUEST_JEWELRYCHANGE {
    static constexpr uint16_t kId = 3618;
    MsgHead head;
    int32_t jewelId;
    int32_t heroId;
};
static_assert(offsetof(MSG_REQUEST_JEWELRYCHANGE, heroId) == 12 && sizeof(MSG_REQUEST_JEWELRYCHANGE) == 16);

struct [[gnu::packed]] MSG_REQUEST_JEWELRYALLUNEQUIP {
    static constexpr uint16_t kId = 3620;
    MsgHead head;
    int32_t heroId;
};
static_assert(sizeof(MSG_REQUEST_JEWELRYALLUNEQUIP) == 12);

struct [[gnu::packed]] MSG_REQUEST_JEWELRYSTRENGH {
    static constexpr uint16_t kId = 3622;
    MsgHead head;
    int32_t heroId;
    int32_t jewelId;
};
static_assert(offsetof(MSG_REQUEST_JEWELRYSTRENGH, jewelId) == 12 && sizeof(MSG_REQUEST_JEWELRYSTRENGH) == 16);

struct [[gnu::packed]] MSG_REQUEST_HEROEQUIP {
    static constexpr uint16_t kId = 3624;
    MsgHead head;
};

// ---- Answers

struct [[gnu::packed]] MSG_RESP_JEWELRY_SELL {
    static constexpr uint16_t kId = 3227;
    AnswerHead head;
};

struct [[gnu::packed]] MSG_RESP_ADD_JEWELRY_GIRD {
    static constexpr uint16_t kId = 3234;
    AnswerHead head;
};

struct [[gnu::packed]] MSG_RESP_EXCHANGEE_EQUIP {
    static constexpr uint16_t kId = 3236;
    AnswerHead head;
    uint8_t result;
};

struct [[gnu::packed]] MSG_RESP_BATTLE_HERO_EQUIP {
    static constexpr uint16_t kId = 3237;
    AnswerHead head;
};

struct [[gnu::packed]] MSG_RESP_JEWELRY_INFO {
    static constexpr uint16_t kId = 3601;
    AnswerHead head;
};

struct [[gnu::packed]] MSG_UPDATE_FORGED_STATUS {
    static constexpr uint16_t kId = 3606;
    AnswerHead head;
};

struct [[gnu::packed]] MSG_UPDATE_JEWELRY_INFO {
    static constexpr uint16_t kId = 3607;
    AnswerHead head;
};

struct [[gnu::packed]] MSG_REP_JEWELRY_OPERATE {
    static constexpr uint16_t kId = 3609;
    AnswerHead head;
};

struct [[gnu::packed]] MSG_RESP_JEWELRY_STATUS {
    static constexpr uint16_t kId = 3610;
    AnswerHead head;
};

struct [[gnu::packed]] MSG_RESP_JEWELRY_IDS {
    static constexpr uint16_t kId = 3611;
    AnswerHead head;
};

struct [[gnu::packed]] MSG_RESP_UPDATE_JEWELRY {
    static constexpr uint16_t kId = 3612;
    AnswerHead head;
};

struct [[gnu::packed]] MSG_RESP_ONEKEY_FORGED {
    static constexpr uint16_t kId = 3613;
    AnswerHead head;
};

struct [[gnu::packed]] MSG_RESP_JEWELRY_EQUIP {
    static constexpr uint16_t kId = 3615;
    AnswerHead head;
};

struct [[gnu::packed]] MSG_RESP_JEWELRY_UNEQUIP {
    static constexpr uint16_t kId = 3617;
    AnswerHead head;
};

struct [[gnu::packed]] MSG_RESP_JEWELRY_CHANGE {
    static constexpr uint16_t kId = 3619;
    AnswerHead head;
};

struct [[gnu::packed]] MSG_RESP_JEWELRY_ALL_UNEQUIP {
    static constexpr uint16_t kId = 3621;
    AnswerHead head;
};

struct [[gnu::packed]] MSG_RESP_JEWELRY_STRENGH {
    static constexpr uint16_t kId = 3623;
    AnswerHead head;
};

struct [[gnu::packed]] MSG_RESP_HERO_EQUIP {
    static constexpr uint16_t kId = 3625;
    AnswerHead head;
};
