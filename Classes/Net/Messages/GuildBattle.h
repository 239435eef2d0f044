// The guild battle.
#pragma once

#include "Net/Messages/Wire.h"

// ---- Requests

struct [[gnu::packed]] MSG_REQUEST_CONSORTIABATTLETIME {
    static constexpr uint16_t kId = 3100;
    MsgHead head;
    int64_t userId;
};
static_assert(sizeof(MSG_REQUEST_CONSORTIABATTLETIME) == 16);

struct [[gnu::packed]] MSG_REQUEST_CONSORTIABATTLEINFO {
    static constexpr uint16_t kId = 3102;
    MsgHead head;
    int64_t userId;
};
static_assert(sizeof(MSG_REQUEST_CONSORTIABATTLEINFO) == 16);

struct [[gnu::packed]] MSG_REQUEST_CONSORTIABATTLERANK {
    static constexpr uint16_t kId = 3104;
    MsgHead head;
    int64_t userId;
    uint32_t guildId;
    uint8_t page;
    uint8_t reserved21[3];
};
static_assert(offsetof(MSG_REQUEST_CONSORTIABATTLERANK, page) == 20 && sizeof(MSG_REQUEST_CONSORTIABATTLERANK) == 24);

struct [[gnu::packed]] MSG_REQUEST_CONSORTIABATTLEMEMBER {
    static constexpr uint16_t kId = 3106;
    MsgHead head;
    int64_t userId;
    uint32_t guildId;
    uint8_t reserved20[4];
};
static_assert(offsetof(MSG_REQUEST_CONSORTIABATTLEMEMBER, guildId) == 16 &&
              sizeof(MSG_REQUEST_CONSORTIABATTLEMEMBER) == 24);

struct [[gnu::packed]] MSG_REQUEST_CONSORTIABATTLE {
    static constexpr uint16_t kId = 3108;
    MsgHead head;
    int64_t userId;
    int64_t targetId;
};
static_assert(offsetof(MSG_REQUEST_CONSORTIABATTLE, targetId) == 16 && sizeof(MSG_REQUEST_CONSORTIABATTLE) == 24);

struct [[gnu::packed]] MSG_REQUEST_CONSORTIABATTLEREWARD {
    static constexpr uint16_t kId = 3112;
    MsgHead head;
    int64_t userId;
};
static_assert(sizeof(MSG_REQUEST_CONSORTIABATTLEREWARD) == 16);

struct [[gnu::packed]] MSG_REQUEST_CONSORTIABATTLEINFOINACTIVE {
    static constexpr uint16_t kId = 3115;
    MsgHead head;
    int64_t userId;
};
static_assert(sizeof(MSG_REQUEST_CONSORTIABATTLEINFOINACTIVE) == 16);

struct [[gnu::packed]] MSG_REQUEST_CONSORTIABATTLERANKINACTIVE {
    static constexpr uint16_t kId = 3117;
    MsgHead head;
    int64_t userId;
    uint32_t guildId;
    uint8_t page;
    uint8_t reserved21[3];
};
static_assert(offsetof(MSG_REQUEST_CONSORTIABATTLERANKINACTIVE, page) == 20 &&
              sizeof(MSG_REQUEST_CONSORTIABATTLERANKINACTIVE) == 24);

// ---- Answers

struct [[gnu::packed]] MSG_RESP_CONSORTIA_BATTLE_TIME {
    static constexpr uint16_t kId = 3101;
    AnswerHead head;
};

struct [[gnu::packed]] MSG_RESP_CONSORTIA_BATTLE_INFO {
    static constexpr uint16_t kId = 3103;
    AnswerHead head;
};

struct [[gnu::packed]] MSG_RESP_CONSORTIA_BATTLE_RANK {
    static constexpr uint16_t kId = 3105;
    AnswerHead head;
};

struct [[gnu::packed]] MSG_RESP_CONSORTIA_BATTLE_MEMBER {
    static constexpr uint16_t kId = 3107;
    AnswerHead head;
};

struct [[gnu::packed]] MSG_RESP_CONSORTIA_BATTLE {
    static constexpr uint16_t kId = 3109;
    AnswerHead head;
};

struct [[gnu::packed]] MSG_RESP_CONSORTIA_BATTLE_RESULT {
    static constexpr uint16_t kId = 3110;
    AnswerHead head;
};

struct [[gnu::packed]] MSG_RESP_CONSORTIA_BATTLE_REWARD {
    static constexpr uint16_t kId = 3113;
    AnswerHead head;
};

struct [[gnu::packed]] MSG_RESP_CONSORTIA_BATTLE_INFO_INACTIVE {
    static constexpr uint16_t kId = 3116;
    AnswerHead head;
};

struct [[gnu::packed]] MSG_RESP_CONSORTIA_BATTLE_RANK_INACTIVE {
    static constexpr uint16_t kId = 3118;
    AnswerHead head;
};
