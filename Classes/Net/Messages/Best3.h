// Best of three.
#pragma once

#include "Net/Messages/Wire.h"

struct [[gnu::packed]] Best3LineupHero {
    uint8_t cell;  // 1 to 9
    uint8_t heroId;
    uint16_t baseId;
    int32_t exp;
    uint32_t skillExp;
    uint8_t talentId;
    uint8_t posyLevel;
    Packed<uint16_t> posyIds[4];
    uint8_t hallowId;
    uint8_t reserved23;
};

struct [[gnu::packed]] Best3LineupTeam {
    uint8_t count;
    uint8_t reserved1[3];
    Best3LineupHero heroes[9];
};

struct [[gnu::packed]] Best3Lineup {
    Best3LineupTeam teams[3];
};
static_assert(sizeof(Best3Lineup) == 660);

// ---- Requests

struct [[gnu::packed]] MSG_REQUEST_BEST3REMAINTIME {
    static constexpr uint16_t kId = 2801;
    MsgHead head;
};

struct [[gnu::packed]] MSG_REQUEST_BEST3INFO {
    static constexpr uint16_t kId = 2803;
    MsgHead head;
    int64_t userId;
};
static_assert(sizeof(MSG_REQUEST_BEST3INFO) == 16);

struct [[gnu::packed]] MSG_REQUEST_BEST3GETLINEUP {
    static constexpr uint16_t kId = 2805;
    MsgHead head;
    int64_t userId;
};
static_assert(sizeof(MSG_REQUEST_BEST3GETLINEUP) == 16);

struct [[gnu::packed]] MSG_REQUEST_BEST3SETLINEUP {
    static constexpr uint16_t kId = 2807;
    MsgHead head;
    uint8_t reserved8[44];
    Best3Lineup lineup;
};
static_assert(offsetof(MSG_REQUEST_BEST3SETLINEUP, lineup) == 52 && sizeof(MSG_REQUEST_BEST3SETLINEUP) == 712);

struct [[gnu::packed]] MSG_REQUEST_BEST3OPPONENTLINEUP {
    static constexpr uint16_t kId = 2809;
    MsgHead head;
    int64_t userId;
    int64_t opponentId;
};
static_assert(offsetof(MSG_REQUEST_BEST3OPPONENTLINEUP, opponentId) == 16 &&
              sizeof(MSG_REQUEST_BEST3OPPONENTLINEUP) == 24);

struct [[gnu::packed]] MSG_REQUEST_BEST3REFRESH {
    static constexpr uint16_t kId = 2811;
    MsgHead head;
    uint8_t reserved8[8];
};
static_assert(sizeof(MSG_REQUEST_BEST3REFRESH) == 16);

struct [[gnu::packed]] MSG_REQUEST_BEST3RANKING {
    static constexpr uint16_t kId = 2813;
    MsgHead head;
    uint8_t reserved8[8];
    uint32_t page;
    uint8_t reserved20[4];
};
static_assert(offsetof(MSG_REQUEST_BEST3RANKING, page) == 16 && sizeof(MSG_REQUEST_BEST3RANKING) == 24);

struct [[gnu::packed]] MSG_REQUEST_BEST3REWARD {
    static constexpr uint16_t kId = 2823;
    MsgHead head;
    int64_t userId;
};
static_assert(sizeof(MSG_REQUEST_BEST3REWARD) == 16);

struct [[gnu::packed]] MSG_REQUEST_BEST3BATTLE {
    static constexpr uint16_t kId = 2826;
    MsgHead head;
    int64_t userId;
    int64_t opponentId;
    Best3Lineup lineup;
    uint8_t reserved684[4];
};
static_assert(offsetof(MSG_REQUEST_BEST3BATTLE, lineup) == 24 && sizeof(MSG_REQUEST_BEST3BATTLE) == 688);

// ---- Answers

struct [[gnu::packed]] MSG_RESP_BEST3_REMAIN_TIME {
    static constexpr uint16_t kId = 2802;
    AnswerHead head;
};

struct [[gnu::packed]] MSG_RESP_BEST3_INFO {
    static constexpr uint16_t kId = 2804;
    AnswerHead head;
};

struct [[gnu::packed]] MSG_RESP_BEST3_GET_LINEUP {
    static constexpr uint16_t kId = 2806;
    AnswerHead head;
};

struct [[gnu::packed]] MSG_RESP_BEST3_SET_LINEUP {
    static constexpr uint16_t kId = 2808;
    AnswerHead head;
};

struct [[gnu::packed]] MSG_RESP_BEST3_OPPONENT_LINEUP {
    static constexpr uint16_t kId = 2810;
    AnswerHead head;
};

struct [[gnu::packed]] MSG_RESP_BEST3_REFRESH {
    static constexpr uint16_t kId = 2812;
    AnswerHead head;
};

struct [[gnu::packed]] MSG_RESP_BEST3_RANKING {
    static constexpr uint16_t kId = 2814;
    AnswerHead head;
};

struct [[gnu::packed]] MSG_RESP_BEST3_BATTLE_OPPONENT {
    static constexpr uint16_t kId = 2816;
    AnswerHead head;
};

struct [[gnu::packed]] MSG_RESP_BEST3_BATTLE_ROUND {
    static constexpr uint16_t kId = 2818;
    AnswerHead head;
};

struct [[gnu::packed]] MSG_RESP_BEST3_BATTLE_RESULT {
    static constexpr uint16_t kId = 2819;
    AnswerHead head;
};

struct [[gnu::packed]] MSG_RESP_BEST3_WIN_REFRESH {
    static constexpr uint16_t kId = 2821;
    AnswerHead head;
};

struct [[gnu::packed]] MSG_RESP_BEST3_REWARD {
    static constexpr uint16_t kId = 2824;
    AnswerHead head;
};

struct [[gnu::packed]] MSG_RESP_BEST3_BATTLE_WITH_LINEUP {
    static constexpr uint16_t kId = 2827;
    AnswerHead head;
};

struct [[gnu::packed]] MSG_RESP_BEST3_SYN_NUMBER {
    static constexpr uint16_t kId = 2828;
    AnswerHead head;
};
