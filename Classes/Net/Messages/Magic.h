// Spells and their props.
#pragma once

#include "Net/Messages/Wire.h"

struct [[gnu::packed]] MagicLevelEntry {
    uint16_t levelIndex;  // level - 1
    uint16_t magicId;
};

// ---- Requests

struct [[gnu::packed]] MSG_REQUEST_UPGRADEMAGIC {
    static constexpr uint16_t kId = 1600;
    MsgHead head;
    int32_t magicId;
};
static_assert(sizeof(MSG_REQUEST_UPGRADEMAGIC) == 12);

struct [[gnu::packed]] MSG_REQUEST_MAGICINFO {
    static constexpr uint16_t kId = 1603;
    MsgHead head;
};

struct [[gnu::packed]] MSG_REQUEST_BUYMAGICPROPS {
    static constexpr uint16_t kId = 1605;
    MsgHead head;
    int32_t magicId;
};
static_assert(sizeof(MSG_REQUEST_BUYMAGICPROPS) == 12);

struct [[gnu::packed]] MSG_REQUEST_SPEEDUPGRADEMAGIC {
    static constexpr uint16_t kId = 1607;
    MsgHead head;
};

struct [[gnu::packed]] MSG_REQUEST_SOLDMAGICPROPS {
    static constexpr uint16_t kId = 1608;
    MsgHead head;
    int32_t magicId;
};
static_assert(sizeof(MSG_REQUEST_SOLDMAGICPROPS) == 12);

// ---- Answers

struct [[gnu::packed]] MSG_RESP_UPGRADEMAGIC {
    static constexpr uint16_t kId = 1601;
    AnswerHead head;
    int32_t magicId;
    int32_t seconds;
};
static_assert(offsetof(MSG_RESP_UPGRADEMAGIC, seconds) == 8 && sizeof(MSG_RESP_UPGRADEMAGIC) == 12);

struct [[gnu::packed]] MSG_RESP_UPGRADEMAGICCOMPLETE {
    static constexpr uint16_t kId = 1602;
    AnswerHead head;
    int32_t magicId;
};
static_assert(sizeof(MSG_RESP_UPGRADEMAGICCOMPLETE) == 8);

struct [[gnu::packed]] MSG_RESP_MAGICINFO {
    static constexpr uint16_t kId = 1604;
    AnswerHead head;
    uint8_t reserved4[12];
    int32_t upgradeSeconds;
    int16_t upgradingId;  // -1 for none
    uint8_t reserved22[2];
    int32_t propCount;
    Packed<int32_t> props[10];
    int32_t levelCount;
    MagicLevelEntry levels[50];
};
static_assert(offsetof(MSG_RESP_MAGICINFO, levels) == 72 && sizeof(MSG_RESP_MAGICINFO) == 272);

struct [[gnu::packed]] MSG_RESP_BUYMAGICPROPS {
    static constexpr uint16_t kId = 1606;
    AnswerHead head;
    int32_t magicId;
};
static_assert(sizeof(MSG_RESP_BUYMAGICPROPS) == 8);

struct [[gnu::packed]] MSG_RESP_SOLDMAGICPROPS {
    static constexpr uint16_t kId = 1609;
    AnswerHead head;
    int32_t magicId;
};
static_assert(sizeof(MSG_RESP_SOLDMAGICPROPS) == 8);
