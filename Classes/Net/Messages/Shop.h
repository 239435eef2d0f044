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
    uint32_t endTime;  // server times
    uint32_t lastClaimTime;
    uint8_t reserved12[4];
    int64_t userId;
};
static_assert(offsetof(MSG_RESP_UPDATE_MONTHCARD, userId) == 16 && sizeof(MSG_RESP_UPDATE_MONTHCARD) == 24);

struct [[gnu::packed]] RefillPackBought {
    int32_t packId;
    int32_t times;
};

// How often each pack of the group was bought; only packs bought at least once are listed.
struct [[gnu::packed]] MSG_RESP_REFILL_PACKS_INFO {
    static constexpr uint16_t kId = 1064;
    AnswerHead head;
    int32_t groupId;
    uint8_t reserved8[8];
    RefillPackBought packs[10];
};
static_assert(offsetof(MSG_RESP_REFILL_PACKS_INFO, packs) == 16 && sizeof(MSG_RESP_REFILL_PACKS_INFO) == 96);

// One pack was bought: its new count.
struct [[gnu::packed]] MSG_RESP_UPDATE_PACKS_BUYTIMES {
    static constexpr uint16_t kId = 1065;
    AnswerHead head;
    uint32_t groupId;
    uint8_t reserved8[8];
    uint32_t packId;
    uint16_t times;
    uint16_t reserved22;
};
static_assert(offsetof(MSG_RESP_UPDATE_PACKS_BUYTIMES, packId) == 16 &&
              offsetof(MSG_RESP_UPDATE_PACKS_BUYTIMES, times) == 20 && sizeof(MSG_RESP_UPDATE_PACKS_BUYTIMES) == 24);

struct [[gnu::packed]] RefillPackItem {
    int32_t itemId;
    int32_t count;
};

struct [[gnu::packed]] RefillPackRecord {
    uint32_t nameTextId;
    uint32_t limit;  // purchases while the group lasts
    uint32_t order;
    int32_t packId;  // also the store's product id
    RefillPackItem items[5];
    int32_t gems;     // given with the items
    uint32_t worth;   // what the whole pack is worth in gems
    uint32_t cents;   // the price in US cents
};
static_assert(sizeof(RefillPackRecord) == 68);

// The refill packs on offer. An offer's times are ahead of the server's clock by the hour offset.
struct [[gnu::packed]] MSG_RESP_REFILL_CONFIG {
    static constexpr uint16_t kId = 1070;
    AnswerHead head;
    int32_t count;
    int16_t groupId;
    uint16_t reserved10;
    uint32_t endTime;
    int32_t arriveTime;  // when the next packs arrive; below 1 when none will
    RefillPackRecord packs[10];
    uint32_t hourOffset;
};
static_assert(offsetof(MSG_RESP_REFILL_CONFIG, packs) == 20 && offsetof(MSG_RESP_REFILL_CONFIG, hourOffset) == 700 &&
              sizeof(MSG_RESP_REFILL_CONFIG) == 704);

struct [[gnu::packed]] MSG_RESP_UPDATETOTAL_CHARGE_CREDIT {
    static constexpr uint16_t kId = 1074;
    AnswerHead head;
    uint32_t total;
};
static_assert(sizeof(MSG_RESP_UPDATETOTAL_CHARGE_CREDIT) == 8);

// The web's gift bag was granted to a player.
struct [[gnu::packed]] MSG_BRASK_DO_GETGIFT_REQ {
    static constexpr uint16_t kId = 5056;
    AnswerHead head;
    uint8_t reserved4[4];
    int64_t userId;
    uint32_t giftBagId;
    uint8_t granted;  // 1 when given
};
static_assert(offsetof(MSG_BRASK_DO_GETGIFT_REQ, giftBagId) == 16 && sizeof(MSG_BRASK_DO_GETGIFT_REQ) == 21);
