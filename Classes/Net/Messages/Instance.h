// Defensive battles (instances) and the hero trial.
#pragma once

#include "Net/Messages/Wire.h"

// ---- Requests

struct [[gnu::packed]] MSG_REQUEST_INSTANCEINFO {
    static constexpr uint16_t kId = 1830;
    MsgHead head;
    uint16_t instanceId;
    uint8_t reserved10[1];
    uint8_t continuing;
};
static_assert(offsetof(MSG_REQUEST_INSTANCEINFO, continuing) == 11 && sizeof(MSG_REQUEST_INSTANCEINFO) == 12);

struct [[gnu::packed]] MSG_REQUEST_INSTANCEREWARD {
    static constexpr uint16_t kId = 1835;
    MsgHead head;
    uint8_t choice;
    uint8_t reserved9[3];
};
static_assert(sizeof(MSG_REQUEST_INSTANCEREWARD) == 12);

struct [[gnu::packed]] MSG_REQUEST_INSTANCERANK {
    static constexpr uint16_t kId = 1838;
    MsgHead head;
    int64_t userId;
    uint32_t sequenceCopy;
    uint16_t instanceId;
    uint8_t reserved22[1];
    uint8_t kind;
};
static_assert(offsetof(MSG_REQUEST_INSTANCERANK, kind) == 23 && sizeof(MSG_REQUEST_INSTANCERANK) == 24);

struct [[gnu::packed]] MSG_REQUEST_HEROBATTLEINFO {
    static constexpr uint16_t kId = 1840;
    MsgHead head;
};

struct [[gnu::packed]] MSG_REQUEST_STARTHEROBATTLE {
    static constexpr uint16_t kId = 1842;
    MsgHead head;
    uint16_t level;
    uint8_t reserved10[2];
};
static_assert(sizeof(MSG_REQUEST_STARTHEROBATTLE) == 12);

struct [[gnu::packed]] MSG_REQUEST_HEROBATTLERANK {
    static constexpr uint16_t kId = 1844;
    MsgHead head;
    int64_t userId;
    uint16_t level;
    uint16_t heroKind;
    uint8_t reserved20[4];
};
static_assert(offsetof(MSG_REQUEST_HEROBATTLERANK, heroKind) == 18 && sizeof(MSG_REQUEST_HEROBATTLERANK) == 24);

struct [[gnu::packed]] MSG_REQUEST_HEROBATTLEHERO {
    static constexpr uint16_t kId = 1846;
    MsgHead head;
};

struct [[gnu::packed]] MSG_REQUEST_HEROBATTLEREWARD {
    static constexpr uint16_t kId = 1849;
    MsgHead head;
};

struct [[gnu::packed]] MSG_REQUEST_INSTANCESTART {
    static constexpr uint16_t kId = 1852;
    MsgHead head;
    uint16_t instanceId;
    uint8_t reserved10[2];
};
static_assert(sizeof(MSG_REQUEST_INSTANCESTART) == 12);

struct [[gnu::packed]] MSG_REQUEST_INSTANCECLEAN {
    static constexpr uint16_t kId = 1854;
    MsgHead head;
    uint16_t instanceId;
    uint8_t reserved10[2];
    Packed<uint32_t> heroIds[6];
};
static_assert(offsetof(MSG_REQUEST_INSTANCECLEAN, heroIds) == 12 && sizeof(MSG_REQUEST_INSTANCECLEAN) == 36);

// ---- Answers

struct [[gnu::packed]] MSG_RESP_INSTANCEINFO {
    enum Result : uint8_t { kInfoFollows = 0, kRefused = 1 };
    static constexpr uint16_t kId = 1831;
    AnswerHead head;
    int32_t refreshSeconds;  // until an attempt comes back
    uint16_t attempts;
    uint16_t progress;
    uint8_t result;
    uint8_t reserved13[3];
};
static_assert(offsetof(MSG_RESP_INSTANCEINFO, result) == 12 && sizeof(MSG_RESP_INSTANCEINFO) == 16);

struct [[gnu::packed]] WaveSoldiers {
    uint8_t baseId;
    uint8_t level;
    uint16_t count;
};

// The last of these sets the announced waves loose.
struct [[gnu::packed]] MSG_RESP_INSTANCE_SOLDIER {
    static constexpr uint16_t kId = 1832;
    AnswerHead head;
    uint8_t reserved4;
    uint8_t wave;
    uint8_t moreFollow;
    uint8_t count;
    WaveSoldiers groups[254];
};
static_assert(offsetof(MSG_RESP_INSTANCE_SOLDIER, groups) == 8);

struct [[gnu::packed]] InstanceHeroEntry {
    uint16_t baseId;
    uint16_t talentId;
    uint8_t skillLevel;
    uint8_t level;
    uint8_t heroId;
    uint8_t reserved7;
};

struct [[gnu::packed]] MSG_RESP_INSTANCE_HERO {
    static constexpr uint16_t kId = 1833;
    AnswerHead head;
    uint8_t reserved4;
    uint8_t wave;
    uint8_t continues;  // 0 forgets what was announced before
    uint8_t count;
    InstanceHeroEntry heroes[127];
};
static_assert(offsetof(MSG_RESP_INSTANCE_HERO, heroes) == 8 && sizeof(InstanceHeroEntry) == 8);

// The end of a wave.
struct [[gnu::packed]] MSG_RESP_INSTANCE_STATUS {
    static constexpr uint16_t kId = 1834;
    enum Result : uint8_t { kLost = 0, kPassed = 1 };
    AnswerHead head;
    uint8_t reserved4[3];
    uint8_t result;
    uint8_t rewardFollows;  // 1 when the wave's prize may be drawn
    uint8_t reserved9[3];
};
static_assert(offsetof(MSG_RESP_INSTANCE_STATUS, result) == 7 && sizeof(MSG_RESP_INSTANCE_STATUS) == 12);

// A wave's prize: up to two kinds of the defensive-battle reward table.
struct [[gnu::packed]] MSG_RESP_INSTANCE_REWARD {
    static constexpr uint16_t kId = 1836;
    AnswerHead head;
    uint8_t reserved4[2];
    uint16_t firstKind;
    int32_t firstAmount;
    int32_t secondAmount;
    uint16_t secondKind;
    uint8_t reserved18[2];
};
static_assert(offsetof(MSG_RESP_INSTANCE_REWARD, secondKind) == 16 && sizeof(MSG_RESP_INSTANCE_REWARD) == 20);

struct [[gnu::packed]] InstanceRankEntry {
    FixedText<32> name;
    int64_t userId;
    uint32_t value;  // the highest battle reached, or a clear time in milliseconds
    uint8_t reserved44[4];
};
static_assert(sizeof(InstanceRankEntry) == 48);

struct [[gnu::packed]] MSG_RESP_INSTANCE_RANK {
    static constexpr uint16_t kId = 1839;
    enum Kind : uint8_t { kBattleRank = 1, kClearTimes = 2 };
    AnswerHead head;
    uint8_t reserved4[4];
    int64_t userId;
    uint16_t battleId;  // of a clear-time ranking
    uint8_t kind;
    uint8_t count;
    uint8_t reserved20[4];
    InstanceRankEntry entries[20];
};
static_assert(offsetof(MSG_RESP_INSTANCE_RANK, entries) == 24 && sizeof(MSG_RESP_INSTANCE_RANK) == 984);

struct [[gnu::packed]] MSG_RESP_HERO_INVADE_INFO {
    static constexpr uint16_t kId = 1841;
    AnswerHead head;
    uint16_t attemptsLeft;
    uint8_t reserved6[2];
    uint32_t secondsToRefill;
    uint16_t highestLevel;
    uint8_t reserved14[2];
};
static_assert(offsetof(MSG_RESP_HERO_INVADE_INFO, highestLevel) == 12);

struct [[gnu::packed]] MSG_RESP_HERO_INVADE_START {
    enum Status : uint8_t { kStarted = 0, kNotOpen = 1, kTooWeak = 2, kNoAttempts = 3 };
    static constexpr uint16_t kId = 1843;
    AnswerHead head;
    uint8_t status;  // 0 when started
    uint8_t reserved5;
    uint16_t level;
    uint16_t heroKind;  // the invader's static id
    uint8_t reserved10[2];
};
static_assert(offsetof(MSG_RESP_HERO_INVADE_START, heroKind) == 8 && sizeof(MSG_RESP_HERO_INVADE_START) == 12);

struct [[gnu::packed]] HeroInvadeRankEntry {
    int64_t userId;
    FixedText<32> name;
    uint32_t clearMilliseconds;
    uint8_t reserved44[4];
};
static_assert(sizeof(HeroInvadeRankEntry) == 48);

struct [[gnu::packed]] MSG_RESP_HERO_INVADE_RANK {
    enum Status : uint8_t { kRankingFollows = 0, kRefused = 1 };
    static constexpr uint16_t kId = 1845;
    AnswerHead head;
    uint8_t status;  // 0 when the ranking follows
    uint8_t reserved5[3];
    int64_t userId;
    uint16_t level;
    uint16_t heroKind;
    uint16_t count;
    uint8_t reserved22[2];
    HeroInvadeRankEntry entries[20];
};
static_assert(offsetof(MSG_RESP_HERO_INVADE_RANK, heroKind) == 18 && offsetof(MSG_RESP_HERO_INVADE_RANK, entries) == 24 &&
              sizeof(MSG_RESP_HERO_INVADE_RANK) == 984);

struct [[gnu::packed]] InvaderEntry {
    uint8_t heroId;
    uint8_t group;  // heroes of one group arrive together
    uint16_t baseId;
    uint8_t level;
    uint8_t reserved5;
    uint8_t skillLevel;
    uint8_t reserved7;
    uint8_t talentId;
    uint8_t reserved9;
};

struct [[gnu::packed]] MSG_RESP_HERO_INVADE_HERO {
    enum Result : uint8_t { kHeroFollows = 0, kRefused = 1 };
    static constexpr uint16_t kId = 1847;
    AnswerHead head;
    uint8_t result;
    uint8_t reserved5;
    uint16_t count;
    InvaderEntry heroes[101];
};
static_assert(offsetof(MSG_RESP_HERO_INVADE_HERO, heroes) == 8 && sizeof(InvaderEntry) == 10);

struct [[gnu::packed]] MSG_RESP_HERO_INVADE_RESULT {
    static constexpr uint16_t kId = 1848;
    enum Result : uint8_t { kFailed = 0, kPassed = 1 };
    AnswerHead head;
    uint8_t result;
    uint8_t reserved5[3];
};
static_assert(sizeof(MSG_RESP_HERO_INVADE_RESULT) == 8);

struct [[gnu::packed]] MSG_RESP_HERO_INVADE_REWARD {
    enum Status : uint8_t { kRewardFollows = 0, kRefused = 1 };
    static constexpr uint16_t kId = 1850;
    enum Kind : uint8_t { kHero = 6, kItem = 7 };  // other kinds are an amount of a resource
    AnswerHead head;
    uint8_t status;  // 0 when a reward follows
    uint8_t kind;
    uint8_t reserved6[2];
    uint32_t value;  // a hero's static id, an item id, or the amount
};
static_assert(offsetof(MSG_RESP_HERO_INVADE_REWARD, value) == 8 && sizeof(MSG_RESP_HERO_INVADE_REWARD) == 12);

struct [[gnu::packed]] MSG_RESP_INSTANCESTART {
    enum Result : uint8_t { kStarted = 0, kNotOpen = 1, kNoAttempts = 2 };
    static constexpr uint16_t kId = 1853;
    AnswerHead head;
    uint8_t result;
    uint8_t reserved5[3];
};

struct [[gnu::packed]] InstanceCleanReward {
    enum Kind : uint32_t { kMoney = 0, kCrystal = 1, kExperience = 2, kHeroClips = 3 };
    uint32_t kind;
    int32_t amount;
};

// A defensive-battle sweep.
struct [[gnu::packed]] MSG_RESP_INSTANCE_CLEAN {
    enum Result : uint8_t { kSwept = 0, kRefused = 1 };
    static constexpr uint16_t kId = 1855;
    AnswerHead head;
    uint8_t result;  // 0 when swept
    uint8_t reserved5;
    uint16_t battleId;
    InstanceCleanReward rewards[10];
};
static_assert(offsetof(MSG_RESP_INSTANCE_CLEAN, rewards) == 8 && sizeof(MSG_RESP_INSTANCE_CLEAN) == 88);
