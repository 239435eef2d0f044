// Training, housing and upgrading soldiers.
#pragma once

#include "Net/Messages/Wire.h"

// ---- Requests

struct [[gnu::packed]] MSG_REQUEST_CREATESOLDIER {
    static constexpr uint16_t kId = 1403;
    MsgHead head;
    int32_t buildingId;
    int32_t soldierId;
    uint8_t count;
    int8_t useGems;
    uint8_t reserved18[2];
};
static_assert(offsetof(MSG_REQUEST_CREATESOLDIER, useGems) == 17 && sizeof(MSG_REQUEST_CREATESOLDIER) == 20);

struct [[gnu::packed]] MSG_REQUEST_CANCELSOLDIER {
    static constexpr uint16_t kId = 1405;
    MsgHead head;
    int32_t buildingId;
    int32_t soldierId;
};
static_assert(offsetof(MSG_REQUEST_CANCELSOLDIER, soldierId) == 12 && sizeof(MSG_REQUEST_CANCELSOLDIER) == 16);

struct [[gnu::packed]] MSG_REQUEST_BUILDSOLDIERINFO {
    static constexpr uint16_t kId = 1408;
    MsgHead head;
    int32_t buildingId;
};
static_assert(sizeof(MSG_REQUEST_BUILDSOLDIERINFO) == 12);

struct [[gnu::packed]] MSG_REQUEST_UPGRADESOLDIER {
    static constexpr uint16_t kId = 1411;
    MsgHead head;
    int32_t soldierId;
};
static_assert(sizeof(MSG_REQUEST_UPGRADESOLDIER) == 12);

struct [[gnu::packed]] MSG_REQUEST_SPEEDSOLDIER {
    static constexpr uint16_t kId = 1414;
    MsgHead head;
    int32_t buildingId;
};
static_assert(sizeof(MSG_REQUEST_SPEEDSOLDIER) == 12);

struct [[gnu::packed]] MSG_REQUEST_SPEEDUPGRADESOLDIER {
    static constexpr uint16_t kId = 1415;
    MsgHead head;
};

struct [[gnu::packed]] MSG_REQUEST_DELETESOLDIER {
    static constexpr uint16_t kId = 1416;
    MsgHead head;
    int32_t buildingId;
    int32_t soldierId;
};
static_assert(offsetof(MSG_REQUEST_DELETESOLDIER, soldierId) == 12 && sizeof(MSG_REQUEST_DELETESOLDIER) == 16);

// ---- Answers

struct [[gnu::packed]] MSG_RESP_SOLDIERINFO {
    static constexpr uint16_t kId = 1401;
    AnswerHead head;
    uint8_t reserved4[4];
    int64_t userId;
};

struct [[gnu::packed]] MSG_RESP_CREATESOLDIER {
    static constexpr uint16_t kId = 1404;
    AnswerHead head;
};

struct [[gnu::packed]] MSG_RESP_CANCELSOLDIER {
    static constexpr uint16_t kId = 1406;
    AnswerHead head;
};

struct [[gnu::packed]] MSG_RESP_SOLDIERCOMPLETE {
    static constexpr uint16_t kId = 1407;
    AnswerHead head;
};

struct [[gnu::packed]] MSG_RESP_BUILDSOLDIERINFO {
    static constexpr uint16_t kId = 1409;
    AnswerHead head;
};

struct [[gnu::packed]] MSG_RESP_SOLDIERLEVEL {
    static constexpr uint16_t kId = 1410;
    AnswerHead head;
    uint8_t reserved4[4];
    int64_t userId;
};

struct [[gnu::packed]] MSG_RESP_UPGRADESOLDIER {
    static constexpr uint16_t kId = 1412;
    AnswerHead head;
};

struct [[gnu::packed]] MSG_RESP_UPGRADESOLDIERCOMPLETE {
    static constexpr uint16_t kId = 1413;
    AnswerHead head;
};

struct [[gnu::packed]] MSG_RESP_DELETESOLDIER {
    static constexpr uint16_t kId = 1417;
    AnswerHead head;
};

struct [[gnu::packed]] MSG_RESP_BATTLESOLDIERINFO {
    static constexpr uint16_t kId = 1419;
    AnswerHead head;
    uint8_t reserved4[4];
    int64_t userId;
};
