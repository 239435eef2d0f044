// Achievements, active tasks, daily and online awards and the bounty board.
#pragma once

#include "Net/Messages/Wire.h"

struct [[gnu::packed]] DonateSoldier {
    uint16_t reserved;
    uint16_t soldierId;
    uint16_t count;
};

struct [[gnu::packed]] DonatedSoldiers {
    uint16_t buildingId;
    uint16_t soldierId;
    uint16_t count;
};

// ---- Requests

struct [[gnu::packed]] MSG_REQUEST_GAINACHIEVEAWARD {
    static constexpr uint16_t kId = 1902;
    MsgHead head;
    int32_t achievementId;
};
static_assert(sizeof(MSG_REQUEST_GAINACHIEVEAWARD) == 12);

struct [[gnu::packed]] MSG_REQUEST_GAINCASHAWARD {
    static constexpr uint16_t kId = 1905;
    MsgHead head;
    int8_t claim;
    uint8_t kind;
    uint8_t reserved10[2];
};
static_assert(offsetof(MSG_REQUEST_GAINCASHAWARD, kind) == 9 && sizeof(MSG_REQUEST_GAINCASHAWARD) == 12);

struct [[gnu::packed]] MSG_REQUEST_GAINACTIVETASKAWARD {
    static constexpr uint16_t kId = 1908;
    MsgHead head;
    int32_t taskId;
};
static_assert(sizeof(MSG_REQUEST_GAINACTIVETASKAWARD) == 12);

struct [[gnu::packed]] MSG_REQUEST_COMPLETEACTIVETASK {
    static constexpr uint16_t kId = 1911;
    MsgHead head;
    int32_t taskId;
};
static_assert(sizeof(MSG_REQUEST_COMPLETEACTIVETASK) == 12);

struct [[gnu::packed]] MSG_REQUEST_GAINDAILYAWARD {
    static constexpr uint16_t kId = 1912;
    MsgHead head;
};

struct [[gnu::packed]] MSG_REQUEST_GAINBATTLETASKAWARD {
    static constexpr uint16_t kId = 1917;
    MsgHead head;
    uint32_t taskId;
};
static_assert(sizeof(MSG_REQUEST_GAINBATTLETASKAWARD) == 12);

struct [[gnu::packed]] MSG_REQUEST_GAINONLINEAWARD {
    static constexpr uint16_t kId = 1918;
    MsgHead head;
};

struct [[gnu::packed]] MSG_REQUEST_SPEEDBATTLETASK {
    static constexpr uint16_t kId = 1920;
    MsgHead head;
    uint16_t taskId;
    uint8_t reserved10[2];
};
static_assert(sizeof(MSG_REQUEST_SPEEDBATTLETASK) == 12);

struct [[gnu::packed]] MSG_REQUEST_REFRESHBATTLETASK {
    static constexpr uint16_t kId = 1921;
    MsgHead head;
};

struct [[gnu::packed]] MSG_REQUEST_DONATERESOURCETASK {
    static constexpr uint16_t kId = 1923;
    MsgHead head;
    uint16_t taskId;
    uint8_t reserved10[2];
};
static_assert(sizeof(MSG_REQUEST_DONATERESOURCETASK) == 12);

struct [[gnu::packed]] MSG_REQUEST_DONATESOLDIERTASK {
    static constexpr uint16_t kId = 1924;
    MsgHead head;
    uint16_t taskId;
    uint16_t count;
    DonateSoldier soldiers[5];
    uint8_t reserved42[2];
};
static_assert(offsetof(MSG_REQUEST_DONATESOLDIERTASK, soldiers) == 12 && sizeof(MSG_REQUEST_DONATESOLDIERTASK) == 44);

struct [[gnu::packed]] MSG_REQUEST_BATTLETASKGUIDE {
    static constexpr uint16_t kId = 1926;
    MsgHead head;
};

struct [[gnu::packed]] MSG_REQUEST_GOSENDGETTASK {
    static constexpr uint16_t kId = 1927;
    MsgHead head;
    int16_t tableVersion;
    uint8_t reserved10[2];
};
static_assert(sizeof(MSG_REQUEST_GOSENDGETTASK) == 12);

// ---- Answers

struct [[gnu::packed]] MSG_RESP_ACHIEVEMENTINFO {
    static constexpr uint16_t kId = 1901;
    AnswerHead head;
};

struct [[gnu::packed]] MSG_RESP_UPDATEACHIEVEMENT {
    static constexpr uint16_t kId = 1904;
    AnswerHead head;
};

struct [[gnu::packed]] MSG_RESP_GAINCASHAWARD {
    static constexpr uint16_t kId = 1906;
    AnswerHead head;
    int32_t rewardBits;
};

struct [[gnu::packed]] MSG_RESP_ACTIVETASKINFO {
    static constexpr uint16_t kId = 1907;
    AnswerHead head;
};

struct [[gnu::packed]] MSG_RESP_UPDATEACTIVETASK {
    static constexpr uint16_t kId = 1909;
    AnswerHead head;
};

struct [[gnu::packed]] MSG_RESP_ACTIVETASKCOMMENT {
    static constexpr uint16_t kId = 1910;
    AnswerHead head;
};

struct [[gnu::packed]] MSG_RESP_GAINDAILYAWARD {
    static constexpr uint16_t kId = 1913;
    AnswerHead head;
};

struct [[gnu::packed]] MSG_RESP_EXTBATTLETASKINFO {
    static constexpr uint16_t kId = 1914;
    AnswerHead head;
};

struct [[gnu::packed]] MSG_RESP_UPDATEBATTLETASK {
    static constexpr uint16_t kId = 1916;
    AnswerHead head;
};

struct [[gnu::packed]] MSG_RESP_GAINONLINEAWARD {
    static constexpr uint16_t kId = 1919;
    AnswerHead head;
};

struct [[gnu::packed]] MSG_RESP_REMAINTIMETASKAWARD {
    static constexpr uint16_t kId = 1922;
    AnswerHead head;
};

struct [[gnu::packed]] MSG_RESP_DONATESOLDIERTASK {
    static constexpr uint16_t kId = 1925;
    AnswerHead head;
    int16_t count;
    DonatedSoldiers soldiers[169];
};
static_assert(offsetof(MSG_RESP_DONATESOLDIERTASK, soldiers) == 6 && sizeof(MSG_RESP_DONATESOLDIERTASK) == 1020);
