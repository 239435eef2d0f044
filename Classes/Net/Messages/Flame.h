// The torch war.
#pragma once

#include "Net/Messages/Wire.h"

// ---- Requests

struct [[gnu::packed]] MSG_REQUEST_FLAMEINFO {
    // In the torch war an answer's id is its request's id plus 1: 2400 is answered by 2401, 2415
    // by 2416 and 2421 by 2422.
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
    // At offset 18, after the kind and a filler byte. MSG_REQUEST_FLAMEDEFENDLIST has its page at
    // 16, so the two requests cannot share a layout although both are 24 bytes.
    uint16_t page;
    uint8_t reserved20[4];
};
static_assert(offsetof(MSG_REQUEST_FLAMERANK, page) == 18 && sizeof(MSG_REQUEST_FLAMERANK) == 24);

struct [[gnu::packed]] MSG_REQUEST_FLAMEGRABHERO {
    static constexpr uint16_t kId = 2404;
    MsgHead head;
    uint8_t reserved8[8];
    int32_t guildId;
    // Most of the message is filler: 20 bytes of header and fields plus 324 give 344, the length
    // that MSG_REQUEST_FLAMEDEFENDHERO also has. Shortening it changes the length on the wire.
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

// Names the player's own hero and the run to stop. The filler after heroId puts the 64-bit
// runnerId at 24. The run id is signed here and unsigned in FlameRunner, so convert it when
// copying from the list.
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
    // The outcome is all that is sent: neither the runner nor the run is named, so this message
    // cannot by itself tell which fight it ends.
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

// The torch war record.
struct [[gnu::packed]] MSG_RESP_FLAME_INFO {
    static constexpr uint16_t kId = 2401;
    AnswerHead head;
    uint8_t reserved4[4];
    int64_t userId;         // the record is shown only for the logged-in user
    uint32_t openSeconds;   // the torch cool-down
    int32_t closeSeconds;   // counted down while the cool-down is 0
    int16_t torchId;        // the guild's rank from 0; -1 takes no part
    uint16_t rankPosition;  // torches held
    uint16_t rankCount;     // the torch maximum
    uint8_t rewardMark;     // 1: a reward waits
    uint8_t reserved31;
    uint16_t rewardCount;
    // The last byte, at offset 34, which makes the message 35 bytes long. Without packing, the
    // 64-bit userId would round the size up to 40.
    uint8_t rewardRow;
};
static_assert(offsetof(MSG_RESP_FLAME_INFO, rewardMark) == 30 && sizeof(MSG_RESP_FLAME_INFO) == 35);

struct [[gnu::packed]] FlameRankEntry {
    uint32_t guildId;
    uint16_t rank;
    uint16_t held;
    uint16_t maximum;
    uint16_t shown;
};
static_assert(sizeof(FlameRankEntry) == 12);

struct [[gnu::packed]] MSG_RESP_FLAME_RANK {
    static constexpr uint16_t kId = 2403;
    AnswerHead head;
    uint8_t reserved4[14];
    uint16_t page;
    // Whatever this number says, entries has room for 10 guilds, so a loop over them needs 10 as
    // its upper bound.
    uint16_t guildCount;
    uint8_t reserved22[2];
    uint16_t rankPosition;
    uint16_t rankCount;
    FlameRankEntry entries[10];
    uint8_t reserved148[4];
};
static_assert(offsetof(MSG_RESP_FLAME_RANK, entries) == 28 && sizeof(MSG_RESP_FLAME_RANK) == 152);

// Both times are unsigned. Subtracting 610 elapsed from a total of 600 gives 4294967286, not -10,
// so compare them before working out the time left.
struct [[gnu::packed]] FlameRunningHero {
    uint32_t heroId;
    uint32_t totalSeconds;
    uint32_t elapsedSeconds;
};

// Two lists in one message, each with its own count: up to 80 free heroes from offset 32 and up to
// 30 running ones from 356. The second starts at a fixed place however few heroes the first holds,
// because 32 + 80 * 4 = 352 is where runningCount lies.
struct [[gnu::packed]] MSG_RESP_FLAME_GRAB_HERO {
    static constexpr uint16_t kId = 2405;
    AnswerHead head;
    uint8_t reserved4[16];
    uint8_t grabsUsed;
    uint8_t reserved21[3];
    uint32_t grabCooldown;
    uint16_t heroCount;  // free heroes
    uint8_t reserved30[2];
    Packed<uint32_t> heroIds[80];
    uint16_t runningCount;
    uint8_t reserved354[2];
    FlameRunningHero running[30];
    uint8_t reserved716[4];
};
static_assert(offsetof(MSG_RESP_FLAME_GRAB_HERO, heroIds) == 32 && offsetof(MSG_RESP_FLAME_GRAB_HERO, running) == 356 &&
              sizeof(MSG_RESP_FLAME_GRAB_HERO) == 720);

struct [[gnu::packed]] MSG_RESP_FLAME_GRAB {
    // 1 and 2 are both told as the war not being open.
    enum Result : uint8_t {
        kGrabbed = 0,
        kClosed = 1,
        kNotOpen = 2,
        kTorchGone = 3,
        kTorchesFull = 4,
        kNoGrabsLeft = 5,
        kHeroBusy = 6
    };
    static constexpr uint16_t kId = 2407;
    AnswerHead head;
    uint8_t result;
    uint8_t reserved5[11];
    uint32_t heroId;  // the hero used
    uint8_t reserved20[4];
    // The same counter sits at offset 20 in MSG_RESP_FLAME_GRAB_HERO, at 24 here and at 4 in
    // MSG_RESP_FLAME_COUNT, so read it through the right struct.
    uint8_t grabsUsed;
    uint8_t reserved25[3];
    uint32_t grabCooldown;
};
static_assert(offsetof(MSG_RESP_FLAME_GRAB, grabCooldown) == 28 && sizeof(MSG_RESP_FLAME_GRAB) == 32);

// One run in the defence list, 96 bytes. Ten of them after a 24-byte start give the 984 bytes of
// MSG_RESP_FLAME_DEFEND_LIST. ownerId and runId together point at the run that a defence is aimed
// at.
struct [[gnu::packed]] FlameRunner {
    int64_t ownerId;
    uint32_t runId;
    uint16_t baseId;
    uint16_t level;
    FixedText<32> guildName;
    FixedText<32> ownerName;
    uint8_t bannerId;
    uint8_t reserved81[3];
    int32_t secondsLeft;
    uint8_t reserved88[8];
};
static_assert(sizeof(FlameRunner) == 96);

struct [[gnu::packed]] MSG_RESP_FLAME_DEFEND_LIST {
    enum Result : uint8_t { kListFollows = 0, kRefused = 1 };
    static constexpr uint16_t kId = 2409;
    AnswerHead head;
    uint8_t result;
    uint8_t reserved5[11];
    uint16_t rankPosition;  // torches held
    uint16_t page;
    // Must not exceed 10, the room in runners.
    uint16_t runnerCount;
    uint8_t reserved22[2];
    FlameRunner runners[10];
};
static_assert(offsetof(MSG_RESP_FLAME_DEFEND_LIST, runners) == 24 && sizeof(MSG_RESP_FLAME_DEFEND_LIST) == 984);

// Close to MSG_RESP_FLAME_GRAB_HERO but not the same: the used count is at 16, not 20, the hero
// ids start at 28, not 32, and no running heroes follow.
struct [[gnu::packed]] MSG_RESP_FLAME_DEFEND_HERO {
    static constexpr uint16_t kId = 2411;
    AnswerHead head;
    uint8_t reserved4[12];
    uint8_t defencesUsed;
    uint8_t reserved17[3];
    uint32_t defendCooldown;
    uint16_t heroCount;
    uint8_t reserved26[2];
    Packed<uint32_t> heroIds[80];
};
static_assert(offsetof(MSG_RESP_FLAME_DEFEND_HERO, heroIds) == 28 && sizeof(MSG_RESP_FLAME_DEFEND_HERO) == 348);

// Carries what is needed to set up the fight against the runner's hero: its base, level, skill
// level, talent and posies. The player's own hero is given by id alone.
struct [[gnu::packed]] MSG_RESP_FLAME_DEFEND {
    // 1, 2 and 6 are all told as the war not being open.
    enum Result : uint8_t {
        kFight = 0,
        kClosed = 1,
        kNotOpen = 2,
        kCannotAttack = 3,
        kUnderAttack = 4,
        kNoDefencesLeft = 5,
        kOver = 6
    };
    static constexpr uint16_t kId = 2413;
    AnswerHead head;
    uint8_t result;
    uint8_t reserved5[11];
    uint32_t heroId;  // the player's own hero
    uint8_t reserved20[4];
    int64_t runnerOwnerId;
    uint32_t runnerHeroId;
    uint16_t runnerBaseId;
    uint16_t runnerLevel;
    uint16_t runnerSkillLevel;
    uint8_t runnerTalentId;
    // How many places of runnerPosyIds are filled, from 0 to 4.
    uint8_t runnerPosyCount;
    Packed<uint16_t> runnerPosyIds[4];
    uint8_t defencesUsed;
    uint8_t runnerProperty;
    uint8_t reserved54[2];
    uint32_t defendCooldown;
};
static_assert(offsetof(MSG_RESP_FLAME_DEFEND, defencesUsed) == 52 &&
              offsetof(MSG_RESP_FLAME_DEFEND, defendCooldown) == 56 && sizeof(MSG_RESP_FLAME_DEFEND) == 60);

// The amounts are 16-bit, so one reward gives at most 65535 of a kind. Check result first: they
// belong to a reward that was given.
struct [[gnu::packed]] MSG_RESP_FLAME_REWARD {
    enum Result : uint8_t { kGiven = 0, kRefused = 1 };
    static constexpr uint16_t kId = 2416;
    AnswerHead head;
    uint8_t result;
    uint8_t reserved5[11];
    uint16_t honour;
    uint16_t heroClips;
    uint16_t credits;
    uint8_t reserved22[2];
};
static_assert(offsetof(MSG_RESP_FLAME_REWARD, credits) == 20 && sizeof(MSG_RESP_FLAME_REWARD) == 24);

// Updates the grab counter and its cool-down without the hero lists. It has no field for defences,
// and userId says whose counter it is.
struct [[gnu::packed]] MSG_RESP_FLAME_COUNT {
    static constexpr uint16_t kId = 2422;
    AnswerHead head;
    uint8_t grabsUsed;
    uint8_t reserved5[3];
    uint32_t grabCooldown;
    uint8_t reserved12[4];
    int64_t userId;
};
static_assert(offsetof(MSG_RESP_FLAME_COUNT, userId) == 16 && sizeof(MSG_RESP_FLAME_COUNT) == 24);
