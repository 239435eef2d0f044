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

// The season's clock and the player's unclaimed reward.
struct [[gnu::packed]] MSG_RESP_CONSORTIA_BATTLE_TIME {
    static constexpr uint16_t kId = 3101;
    AnswerHead head;
    uint8_t reserved4[4];
    int64_t userId;
    Packed<uint32_t> rewardMark[2];  // either word non-zero: a reward waits
    uint32_t secondsLeft;    // until the season starts, or ends
    uint8_t started;
    uint8_t reserved29[3];
};
static_assert(offsetof(MSG_RESP_CONSORTIA_BATTLE_TIME, started) == 28 && sizeof(MSG_RESP_CONSORTIA_BATTLE_TIME) == 32);

constexpr size_t kBeatenOpponentsMax = 10;
constexpr size_t kCBOpponentGuilds = 4;

// A guild of the player's group.
struct [[gnu::packed]] ConsortiaBattleOpponentConsortia {
    uint32_t guildId;  // 0 an empty slot
    uint32_t score;
    uint32_t power;
    FixedText<32> name;
    uint8_t bannerId;
    uint8_t reserved45[3];
};
static_assert(offsetof(ConsortiaBattleOpponentConsortia, bannerId) == 44 &&
              sizeof(ConsortiaBattleOpponentConsortia) == 48);

// The player's record of the running season.
struct [[gnu::packed]] MSG_RESP_CONSORTIA_BATTLE_INFO {
    static constexpr uint16_t kId = 3103;
    AnswerHead head;
    uint8_t reserved4[4];
    int64_t userId;
    uint32_t guildScore;
    uint32_t score;
    uint32_t reward;
    uint8_t disqualified;  // 0 qualified, else the error that says why not
    uint8_t wins;
    uint8_t beatenCount;
    uint8_t reserved31;
    Packed<int64_t> beaten[kBeatenOpponentsMax];
    ConsortiaBattleOpponentConsortia opponents[kCBOpponentGuilds];
};
static_assert(offsetof(MSG_RESP_CONSORTIA_BATTLE_INFO, beaten) == 32 &&
              offsetof(MSG_RESP_CONSORTIA_BATTLE_INFO, opponents) == 112 && sizeof(MSG_RESP_CONSORTIA_BATTLE_INFO) == 304);

struct [[gnu::packed]] CBRankMember {
    int64_t userId;
    FixedText<32> name;
    uint32_t power;
    uint32_t score;
};
static_assert(sizeof(CBRankMember) == 48);

constexpr size_t kCBRankPageSize = 10;
constexpr uint8_t kCBPageOfSelf = 255;  // asks for the page that lists the player

// One page of a guild's members, by their score in the running season.
struct [[gnu::packed]] MSG_RESP_CONSORTIA_BATTLE_RANK {
    static constexpr uint16_t kId = 3105;
    AnswerHead head;
    uint8_t reserved4[12];
    uint32_t guildId;
    uint8_t error;  // 0 a page follows
    uint8_t page;   // from 0
    uint8_t memberCount;  // of the guild, in all pages
    uint8_t reserved23;
    CBRankMember members[kCBRankPageSize];
};
static_assert(offsetof(MSG_RESP_CONSORTIA_BATTLE_RANK, members) == 24 && sizeof(MSG_RESP_CONSORTIA_BATTLE_RANK) == 504);

struct [[gnu::packed]] ConsortiaBattleMember {
    int64_t userId;
    FixedText<32> name;
    uint32_t power;
    uint32_t score;
};
static_assert(offsetof(ConsortiaBattleMember, power) == 40 && sizeof(ConsortiaBattleMember) == 48);

constexpr size_t kCBMembersInPart = 20;

// A part of an opponent guild's member list; the last part says so.
struct [[gnu::packed]] MSG_RESP_CONSORTIA_BATTLE_MEMBER {
    static constexpr uint16_t kId = 3107;
    AnswerHead head;
    uint8_t reserved4[16];
    uint8_t error;  // 0 the members follow
    uint8_t count;
    uint8_t last;
    uint8_t reserved23;
    ConsortiaBattleMember members[kCBMembersInPart];
    uint8_t reserved984[40];
};
static_assert(offsetof(MSG_RESP_CONSORTIA_BATTLE_MEMBER, members) == 24 &&
              sizeof(MSG_RESP_CONSORTIA_BATTLE_MEMBER) == 1024);

// The answer to an attack: kind 0 grants it.
struct [[gnu::packed]] MSG_RESP_CONSORTIA_BATTLE {
    // 1 to 7 stand for the errors: no battle, not qualified, not a member, shielded, in battle, no challenges left,
    // already beaten.
    enum Kind : uint8_t {
        kGranted = 0,
        kNoBattle = 1,
        kNotQualified = 2,
        kNotMember = 3,
        kShielded = 4,
        kInBattle = 5,
        kNoChallengesLeft = 6,
        kAlreadyBeaten = 7
    };
    static constexpr uint16_t kId = 3109;
    AnswerHead head;
    uint8_t reserved4[12];
    int64_t opponentId;
    uint32_t watchValue;
    uint8_t kind;
    uint8_t reserved29[3];
};
static_assert(offsetof(MSG_RESP_CONSORTIA_BATTLE, kind) == 28 && sizeof(MSG_RESP_CONSORTIA_BATTLE) == 32);

struct [[gnu::packed]] MSG_RESP_CONSORTIA_BATTLE_RESULT {
    static constexpr uint16_t kId = 3110;
    AnswerHead head;
    uint8_t reserved4[12];
    uint8_t won;
    uint8_t scored;
    uint8_t reserved18[2];
    uint32_t scoreGained;
    uint8_t reserved24[8];
};
static_assert(offsetof(MSG_RESP_CONSORTIA_BATTLE_RESULT, scoreGained) == 20 &&
              sizeof(MSG_RESP_CONSORTIA_BATTLE_RESULT) == 32);

struct [[gnu::packed]] MSG_RESP_CONSORTIA_BATTLE_REWARD {
    enum Result : uint8_t { kGranted = 0, kRefused = 1 };
    static constexpr uint16_t kId = 3113;
    AnswerHead head;
    uint8_t result;  // 0 granted, 1 refused
    uint8_t reserved5[11];
    uint32_t honour;    // granted
    uint32_t exploits;  // granted
    uint8_t reserved24[40];
};
static_assert(offsetof(MSG_RESP_CONSORTIA_BATTLE_REWARD, honour) == 16 &&
              offsetof(MSG_RESP_CONSORTIA_BATTLE_REWARD, exploits) == 20 && sizeof(MSG_RESP_CONSORTIA_BATTLE_REWARD) == 64);

// The player's record of the last season.
struct [[gnu::packed]] MSG_RESP_CONSORTIA_BATTLE_INFO_INACTIVE {
    enum State : uint8_t { kQualified = 0, kNoRanking = 4 };  // others: disqualified
    static constexpr uint16_t kId = 3116;
    AnswerHead head;
    uint8_t reserved4[4];
    int64_t userId;
    uint32_t guildScore;
    uint8_t reserved20[4];
    uint8_t state;  // 0 qualified, 4 no ranking, else disqualified
    uint8_t reserved25[3];
    ConsortiaBattleOpponentConsortia opponents[kCBOpponentGuilds];
    uint8_t reserved220[4];
};
static_assert(offsetof(MSG_RESP_CONSORTIA_BATTLE_INFO_INACTIVE, state) == 24 &&
              sizeof(MSG_RESP_CONSORTIA_BATTLE_INFO_INACTIVE) == 224);
constexpr size_t kLastSeasonRecordKept = 220;

// One page of the last season's ranking of a guild's members.
struct [[gnu::packed]] MSG_RESP_CONSORTIA_BATTLE_RANK_INACTIVE {
    enum Code : uint8_t { kPageFollows = 0, kNoRanking = 1 };
    static constexpr uint16_t kId = 3118;
    AnswerHead head;
    uint8_t reserved4[12];
    uint32_t guildId;
    uint8_t code;  // 0 a page, 1 no ranking
    uint8_t page;  // from 0
    uint8_t memberCount;
    uint8_t reserved23;
    CBRankMember members[kCBRankPageSize];
};
static_assert(offsetof(MSG_RESP_CONSORTIA_BATTLE_RANK_INACTIVE, members) == 24 &&
              sizeof(MSG_RESP_CONSORTIA_BATTLE_RANK_INACTIVE) == 504);
