// Purchases, the month card and refill packs.
#pragma once

#include "Net/Messages/Wire.h"

// ---- Requests

struct [[gnu::packed]] MSG_REQUEST_CLAIMMONTHCARDAWARD {
    static constexpr uint16_t kId = 1054;
    MsgHead head;
};

struct [[gnu::packed]] MSG_REQUEST_GIFTINFO {
    static constexpr uint16_t kId = 1063;
    MsgHead head;
};

// ---- Answers

struct [[gnu::packed]] MSG_CHARGESERVER_AMAZON {
    static constexpr uint16_t kId = 607;
    AnswerHead head;
};

struct [[gnu::packed]] MSG_RESP_CHARGESUCCEEDTOPLAYER {
    static constexpr uint16_t kId = 1007;
    AnswerHead head;
    int32_t count;
    uint8_t reserved8[8];
    float price;
};
static_assert(offsetof(MSG_RESP_CHARGESUCCEEDTOPLAYER, price) == 16);

struct [[gnu::packed]] MSG_RESP_UPDATE_MONTHCARD {
    static constexpr uint16_t kId = 1055;
    AnswerHead head;
};

struct [[gnu::packed]] MSG_RESP_REFILL_PACKS_INFO {
    static constexpr uint16_t kId = 1064;
    AnswerHead head;
};

struct [[gnu::packed]] MSG_RESP_UPDATE_PACKS_BUYTIMES {
    static constexpr uint16_t kId = 1065;
    AnswerHead head;
};

struct [[gnu::packed]] MSG_RESP_REFILL_CONFIG {
    static constexpr uint16_t kId = 1070;
    AnswerHead head;
};

struct [[gnu::packed]] MSG_RESP_UPDATETOTAL_CHARGE_CREDIT {
    static constexpr uint16_t kId = 1074;
    AnswerHead head;
    uint32_t total;
};
static_assert(sizeof(MSG_RESP_UPDATETOTAL_CHARGE_CREDIT) == 8);

struct [[gnu::packed]] MSG_BRASK_DO_GETGIFT_REQ {
    static constexpr uint16_t kId = 5056;
    AnswerHead head;
};
