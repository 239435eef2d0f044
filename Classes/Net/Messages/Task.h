// Achievements, active tasks, daily and online awards and the bounty board.
#pragma once

#include "Net/Messages/Wire.h"

// Fixes the byte layout of the messages for tasks and awards, with static_asserts guarding most of
// the sizes and offsets. Requests start with an 8-byte MsgHead and answers with a 4-byte
// AnswerHead, and kId tells the messages apart. Lists fill a fixed array and say in count how much
// of it is used; the update messages then carry a single entry of the same type, so one routine
// can apply both. Achievements and active tasks share AchievementTask, while the bounty board has
// its own entry type, state and timers. Soldier donations go out without a building and come back
// listed by building.
struct [[gnu::packed]] DonateSoldier {
    uint16_t reserved;
    uint16_t soldierId;
    uint16_t count;
};

// Matches DonateSoldier byte for byte except that the first two bytes hold the building. A soldier
// type housed in two barracks can therefore take two rows, and the rows must be summed to get the
// total for that type.
struct [[gnu::packed]] DonatedSoldiers {
    uint16_t buildingId;
    uint16_t soldierId;
    uint16_t count;
};

// ---- Requests

struct [[gnu::packed]] MSG_REQUEST_GAINACHIEVEAWARD {
    static constexpr uint16_t kId = 1902;
    MsgHead head;
    // Sent as 32 bits, but AchievementTask holds the id in one byte, so ids known from the
    // server's lists lie between 0 and 255.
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
    // Five entries of 6 bytes after the 12-byte front end at offset 42, and the two reserved bytes
    // bring the message to 44. Changing the number of slots moves the tail and trips the assert.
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

// An achievement, the main task or an active task, as the server counts it.
struct [[gnu::packed]] AchievementTask {
    // The counter has no goal beside it; for an active task the goal is target in
    // MSG_RESP_ACTIVETASKCOMMENT_TEMP.
    uint32_t progress;
    // Unique within one kind of list only: an achievement and an active task may share a number,
    // so the message it came in must decide which is meant. In the achievement messages, 99 is
    // still an achievement and 100 already the main task.
    uint8_t id;
    uint8_t stage;
    uint8_t finished;
    // Separate from finished, because a task can be done while its award still waits: finished 1
    // with claimed 0 is the state in which there is something to collect.
    uint8_t claimed;
};
static_assert(sizeof(AchievementTask) == 8);

// Achievements have ids below this; the main task is sent under this id and above.
constexpr uint8_t kFirstMainTaskId = 100;

struct [[gnu::packed]] MSG_RESP_ACHIEVEMENTINFO {
    static constexpr uint16_t kId = 1901;
    AnswerHead head;
    int32_t count;
    uint8_t reserved8[8];
    // 126 entries of 8 bytes after the 16-byte front part give the 1024 bytes asserted below.
    AchievementTask tasks[126];
};
static_assert(offsetof(MSG_RESP_ACHIEVEMENTINFO, tasks) == 16 && sizeof(MSG_RESP_ACHIEVEMENTINFO) == 1024);

struct [[gnu::packed]] MSG_RESP_UPDATEACHIEVEMENT {
    static constexpr uint16_t kId = 1904;
    AnswerHead head;
    AchievementTask task;
};
static_assert(offsetof(MSG_RESP_UPDATEACHIEVEMENT, task) == 4 && sizeof(MSG_RESP_UPDATEACHIEVEMENT) == 12);

struct [[gnu::packed]] MSG_RESP_GAINCASHAWARD {
    static constexpr uint16_t kId = 1906;
    AnswerHead head;
    int32_t rewardBits;
};

struct [[gnu::packed]] MSG_RESP_ACTIVETASKINFO {
    static constexpr uint16_t kId = 1907;
    AnswerHead head;
    int32_t count;
    uint8_t reserved8[8];
    AchievementTask tasks[126];
};
static_assert(offsetof(MSG_RESP_ACTIVETASKINFO, tasks) == 16 && sizeof(MSG_RESP_ACTIVETASKINFO) == 1024);

struct [[gnu::packed]] MSG_RESP_UPDATEACTIVETASK {
    static constexpr uint16_t kId = 1909;
    AnswerHead head;
    AchievementTask task;
};
static_assert(offsetof(MSG_RESP_UPDATEACTIVETASK, task) == 4 && sizeof(MSG_RESP_UPDATEACTIVETASK) == 12);

// What an active task asks and gives, kept as it came.
struct [[gnu::packed]] MSG_RESP_ACTIVETASKCOMMENT_TEMP {
    // This record has no kId or head because it travels inside MSG_RESP_ACTIVETASKCOMMENT.
    uint8_t reserved0[32];
    FixedText<128> comment;
    uint32_t target;
    int32_t gems;
    int32_t heroClips;
    int32_t honor;
    uint8_t hidden;
    uint8_t sortOrder;
    // One byte wide like AchievementTask::id, which lets the description be paired with the
    // progress that arrives in another message.
    uint8_t taskId;  // the key under which it is kept
    // Kind and identity are separate: kDoubleProductionTask is a kind, so it belongs in a
    // comparison with this field and not with taskId.
    uint8_t mark;    // the kind of task
    int32_t blueCrystal;
    int32_t redCrystal;
    uint8_t reserved188[12];
};
static_assert(offsetof(MSG_RESP_ACTIVETASKCOMMENT_TEMP, target) == 160 &&
              offsetof(MSG_RESP_ACTIVETASKCOMMENT_TEMP, taskId) == 178 &&
              offsetof(MSG_RESP_ACTIVETASKCOMMENT_TEMP, redCrystal) == 184 &&
              sizeof(MSG_RESP_ACTIVETASKCOMMENT_TEMP) == 200);

// A task of this kind doubles what the buildings produce.
constexpr uint8_t kDoubleProductionTask = 21;

struct [[gnu::packed]] MSG_RESP_ACTIVETASKCOMMENT {
    static constexpr uint16_t kId = 1910;
    AnswerHead head;
    int32_t count;
    // Five records of 200 bytes fit in a message, while MSG_RESP_ACTIVETASKINFO can list 126
    // tasks. Describing more than five takes several messages, so a new one must add to the
    // descriptions already held instead of replacing them.
    MSG_RESP_ACTIVETASKCOMMENT_TEMP comments[5];
};
static_assert(offsetof(MSG_RESP_ACTIVETASKCOMMENT, comments) == 8 && sizeof(MSG_RESP_ACTIVETASKCOMMENT) == 1008);

struct [[gnu::packed]] MSG_RESP_GAINDAILYAWARD {
    static constexpr uint16_t kId = 1913;
    AnswerHead head;
    uint8_t loginDays;
    uint8_t claimedToday;  // 1: today's award is taken
};
static_assert(sizeof(MSG_RESP_GAINDAILYAWARD) == 6);

// A bounty on the board; for the board's completion chest the two flags count the tiers earned and claimed.
struct [[gnu::packed]] ExtBattleTask {
    // The default values make a fresh entry read as bounty 0 with nothing done. They cover just
    // these fields: a default-initialized message that holds entries still has its other plain
    // fields unset.
    int32_t progress = 0;
    uint16_t taskId = 0;
    uint8_t finished = 0;
    // Don't treat this as a yes or no for the chest: finished 3 with claimed 1 means two earned
    // tiers are still to be collected.
    uint8_t claimed = 0;
};
static_assert(sizeof(ExtBattleTask) == 8);

// What the bounty board is doing.
enum class BountyBoardState : int16_t { Closed = 0, Running = 1, CoolingDown = 2 };

// The most bounties on the board, and the chest after them.
constexpr int kMostBounties = 10;

struct [[gnu::packed]] MSG_RESP_EXTBATTLETASKINFO {
    static constexpr uint16_t kId = 1914;
    AnswerHead head;
    BountyBoardState state;
    int16_t count;
    uint8_t reserved8[8];
    uint16_t quickFinishesUsed;
    uint16_t refreshesUsed;
    // Its meaning follows state, so read the two together: the same 600 is time left to work on
    // bounties while Running, but time to wait while CoolingDown.
    int32_t secondsLeft;  // of the running set, or of the cool-down
    int32_t baseValue;    // what the needs and rewards are reckoned from
    // The extra slot is for the chest, which makes 11 entries of 8 bytes after offset 28, or 116
    // in all. Raising kMostBounties changes the wire size and trips the assert.
    ExtBattleTask entries[kMostBounties + 1];
};
static_assert(offsetof(MSG_RESP_EXTBATTLETASKINFO, quickFinishesUsed) == 16 &&
              offsetof(MSG_RESP_EXTBATTLETASKINFO, entries) == 28 && sizeof(MSG_RESP_EXTBATTLETASKINFO) == 116);

// Carries one entry without the board's state, timer or used counts; those come with
// MSG_RESP_EXTBATTLETASKINFO.
struct [[gnu::packed]] MSG_RESP_UPDATEBATTLETASK {
    static constexpr uint16_t kId = 1916;
    AnswerHead head;
    ExtBattleTask entry;
};
static_assert(sizeof(MSG_RESP_UPDATEBATTLETASK) == 12);

struct [[gnu::packed]] MSG_RESP_GAINONLINEAWARD {
    // Both enums are unscoped, so the plain integer fields below compare with their names without
    // a cast. Zero is the one result that grants the award.
    enum Result : uint32_t { kGranted = 0, kTooEarly = 1, kGone = 2 };
    enum State : uint8_t { kCounting = 0, kStageTaken = 1 };
    static constexpr uint16_t kId = 1919;
    AnswerHead head;
    uint32_t result;  // 0 granted, 1 and 2 refused
    uint8_t stage;
    uint8_t state;
    uint8_t reserved10[2];
    uint32_t secondsCounted;
};
static_assert(offsetof(MSG_RESP_GAINONLINEAWARD, secondsCounted) == 12 && sizeof(MSG_RESP_GAINONLINEAWARD) == 16);

// The award for the time left when every tier of the chest is claimed early.
struct [[gnu::packed]] MSG_RESP_REMAINTIMETASKAWARD {
    static constexpr uint16_t kId = 1922;
    AnswerHead head;
    uint16_t awardId;
    uint8_t reserved6[2];
    int32_t secondsLeft;
};
static_assert(offsetof(MSG_RESP_REMAINTIMETASKAWARD, secondsLeft) == 8 && sizeof(MSG_RESP_REMAINTIMETASKAWARD) == 12);

struct [[gnu::packed]] MSG_RESP_DONATESOLDIERTASK {
    static constexpr uint16_t kId = 1925;
    AnswerHead head;
    int16_t count;
    // Rows are 6 bytes and start at offset 6, so a full list of 169 ends at 1020. Read just the
    // first count rows.
    DonatedSoldiers soldiers[169];
};
static_assert(offsetof(MSG_RESP_DONATESOLDIERTASK, soldiers) == 6 && sizeof(MSG_RESP_DONATESOLDIERTASK) == 1020);
