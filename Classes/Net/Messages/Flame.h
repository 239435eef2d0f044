// The torch war.
#pragma once

#include "Net/Messages/Wire.h"

// ---- Requests

struct [[gnu::packed]] MSG_REQUEST_FLAMEINFO {
    static constexpr uint16_t kId = 2400;
    MsgHead head;
    uint8_t reserved8[8];
};
static_assert(sizeof(MSG_REQUEST_FLAMEINFO) == 16);

struct [[gnu::packed]] MSG_REQUEST_FLAMERANK {
    static constexpr uint16_t kId = 2402;
    MsgHead head;
    uint8_t reserved8[8];
    uint8_t kind;
    uint8_t reserved17[1];
    uint16_t page;
    uint8_t reserved20[4];
};
static_assert(offsetof(MSG_REQUEST_FLAMERANK, page) == 18 && sizeof(MSG_REQUEST_FLAMERANK) == 24);

struct [[gnu::packed]] MSG_REQUEST_FLAMEGRABHERO {
    static constexpr uint16_t kId = 2404;
    MsgHead head;
    uint8_t reserved8[8];
    int32_t guildId;
    uint8_t reserved20[324];
};
static_assert(offsetof(MSG_REQUEST_FLAMEGRABHERO, guildId) == 16 && sizeof(MSG_REQUEST_FLAMEGRABHERO) == 344);

struct [[gnu::packed]] MSG_REQUEST_FLAMEGRAB {
    static constexpr uint16_t kId = 2406;
    MsgHead head;
    uint8_t reserved8[8];
    int32_t heroId;
    int32_t guildId;
    uint8_t reserved24[56];
};
static_assert(offsetof(MSG_REQUEST_FLAMEGRAB, guildId) == 20 && sizeof(MSG_REQUEST_FLAMEGRAB) == 80);

struct [[gnu::packed]] MSG_REQUEST_FLAMEDEFENDLIST {
    static constexpr uint16_t kId = 2408;
    MsgHead head;
    uint8_t reserved8[8];
    uint16_t page;
    uint8_t reserved18[6];
};
static_assert(offsetof(MSG_REQUEST_FLAMEDEFENDLIST, page) == 16 && sizeof(MSG_REQUEST_FLAMEDEFENDLIST) == 24);

struct [[gnu::packed]] MSG_REQUEST_FLAMEDEFENDHERO {
    static constexpr uint16_t kId = 2410;
    MsgHead head;
    uint8_t reserved8[336];
};
static_assert(sizeof(MSG_REQUEST_FLAMEDEFENDHERO) == 344);

struct [[gnu::packed]] MSG_REQUEST_FLAMEDEFEND {
    static constexpr uint16_t kId = 2412;
    MsgHead head;
    uint8_t reserved8[8];
    int32_t heroId;
    uint8_t reserved20[4];
    int64_t runnerId;
    int32_t runId;
    uint8_t reserved36[4];
};
static_assert(offsetof(MSG_REQUEST_FLAMEDEFEND, runId) == 32 && sizeof(MSG_REQUEST_FLAMEDEFEND) == 40);

struct [[gnu::packed]] MSG_REQUEST_FLAMEDEFENDRESULT {
    static constexpr uint16_t kId = 2414;
    MsgHead head;
    int8_t won;
    uint8_t reserved9[3];
};
static_assert(sizeof(MSG_REQUEST_FLAMEDEFENDRESULT) == 12);

struct [[gnu::packed]] MSG_REQUEST_FLAMEREWARD {
    static constexpr uint16_t kId = 2415;
    MsgHead head;
    uint8_t reserved8[8];
};
static_assert(sizeof(MSG_REQUEST_FLAMEREWARD) == 16);

struct [[gnu::packed]] MSG_REQUEST_FLAMECOUNT {
    static constexpr uint16_t kId = 2421;
    MsgHead head;
    int64_t userId;
};
static_assert(sizeof(MSG_REQUEST_FLAMECOUNT) == 16);

// ---- Answers

struct [[gnu::packed]] MSG_RESP_FLAME_INFO {
    static constexpr uint16_t kId = 2401;
    AnswerHead head;
};

struct [[gnu::packed]] MSG_RESP_FLAME_RANK {
    static constexpr uint16_t kId = 2403;
    AnswerHead head;
};

struct [[gnu::packed]] MSG_RESP_FLAME_GRAB_HERO {
    static constexpr uint16_t kId = 2405;
    AnswerHead head;
};

struct [[gnu::packed]] MSG_RESP_FLAME_GRAB {
    static constexpr uint16_t kId = 2407;
    AnswerHead head;
};

struct [[gnu::packed]] MSG_RESP_FLAME_DEFEND_LIST {
    static constexpr uint16_t kId = 2409;
    AnswerHead head;
};

struct [[gnu::packed]] MSG_RESP_FLAME_DEFEND_HERO {
    static constexpr uint16_t kId = 2411;
    AnswerHead head;
};

struct [[gnu::packed]] MSG_RESP_FLAME_DEFEND {
    static constexpr uint16_t kId = 2413;
    AnswerHead head;
};

struct [[gnu::packed]] MSG_RESP_FLAME_REWARD {
    static constexpr uint16_t kId = 2416;
    AnswerHead head;
};

struct [[gnu::packed]] MSG_RESP_FLAME_COUNT {
    static constexpr uint16_t kId = 2422;
    AnswerHead head;
};
