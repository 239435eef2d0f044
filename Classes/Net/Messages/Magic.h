// Spells and their props.
#pragma once

#include "Net/Messages/Wire.h"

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
};

struct [[gnu::packed]] MSG_RESP_UPGRADEMAGICCOMPLETE {
    static constexpr uint16_t kId = 1602;
    AnswerHead head;
};

struct [[gnu::packed]] MSG_RESP_MAGICINFO {
    static constexpr uint16_t kId = 1604;
    AnswerHead head;
};

struct [[gnu::packed]] MSG_RESP_BUYMAGICPROPS {
    static constexpr uint16_t kId = 1606;
    AnswerHead head;
};

struct [[gnu::packed]] MSG_RESP_SOLDMAGICPROPS {
    static constexpr uint16_t kId = 1609;
    AnswerHead head;
};
