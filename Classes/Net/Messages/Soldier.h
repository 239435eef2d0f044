// Training, housing and upgrading soldiers.
#pragma once

#include "Net/Messages/Wire.h"

// What one soldier takes in a barracks that shortens training by a percentage. Both sides run this clock.
constexpr int TrainingSeconds(int buildTime, int shortenPercent) {
    // Subtracting a percentage in doubles can land just under a whole second, and the cast
    // truncates. With buildTime 10 and shortenPercent 90, 1 - 0.9 is slightly less than 0.1, so
    // the product would truncate to 0; the added 0.0000001 lifts it to 1. The nudge scales with
    // buildTime and would reach a full second at 10,000,000, so it stays invisible below that.
    // Changing the constant or the order of the arithmetic on one side alone could make the two
    // clocks differ by a second.
    constexpr double kAgainstRoundingDown = 0.0000001;
    return static_cast<int>(buildTime * (1 - shortenPercent / 100.0 + kAgainstRoundingDown));
}

// Four bytes packed, so the fifty slots in the messages below take 200 bytes after their 20-byte
// front part.
struct [[gnu::packed]] SoldierCount {
    uint16_t soldierId;
    uint16_t count;
};

struct [[gnu::packed]] SoldierQueueEntry {
    uint16_t soldierId;
    uint16_t count;
    int32_t seconds;  // left for the whole entry
};

// The level travels zero-based: level 1 arrives as 0 and level 5 as 4, so add 1 before showing it
// or looking it up by level.
struct [[gnu::packed]] SoldierLevelEntry {
    uint16_t soldierId;
    uint8_t levelIndex;  // level - 1
    uint8_t reserved;
};

// ---- Requests

struct [[gnu::packed]] MSG_REQUEST_CREATESOLDIER {
    // Being static, the id takes no room in the struct, so head stays at offset 0 and the size
    // asserts count just the wire fields.
    static constexpr uint16_t kId = 1403;
    MsgHead head;
    int32_t buildingId;
    int32_t soldierId;
    // One byte limits a single request to 255 soldiers, although SoldierCount can hold 65535.
    uint8_t count;
    int8_t useGems;
    // Packing stops the compiler from adding padding, so the two filler bytes are spelled out to
    // bring the size to 20.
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

// Names no soldier, unlike the request that starts an upgrade; MSG_RESP_SOLDIERLEVEL likewise has
// room for one upgradingId.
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
    // Whether the counts are all that a barracks houses, or soldiers that have just left its queue.
    enum class Mode : uint8_t { Housed = 0, Finished = 1 };
    static constexpr uint16_t kId = 1401;
    AnswerHead head;
    uint16_t buildingId;
    // Decides how to read the counts: Housed carries totals, Finished an increment. For a barracks
    // with 30 soldiers, Housed sends 30 and Finished might send the 5 new ones, so treating one as
    // the other corrupts the tally.
    Mode mode;
    uint8_t isLast;  // of the login's messages
    int64_t userId;
    // Says how many slots are filled. The array has 50, so meaningful values run from 0 to 50.
    int32_t count;
    SoldierCount soldiers[50];
};
static_assert(offsetof(MSG_RESP_SOLDIERINFO, soldiers) == 20 && sizeof(MSG_RESP_SOLDIERINFO) == 220);

struct [[gnu::packed]] MSG_RESP_CREATESOLDIER {
    static constexpr uint16_t kId = 1404;
    AnswerHead head;
    int32_t buildingId;
    int32_t soldierId;
    int32_t seconds;  // added to the queue
    uint8_t count;
    uint8_t reserved17[3];
};
static_assert(offsetof(MSG_RESP_CREATESOLDIER, count) == 16 && sizeof(MSG_RESP_CREATESOLDIER) == 20);

struct [[gnu::packed]] MSG_RESP_CANCELSOLDIER {
    static constexpr uint16_t kId = 1406;
    AnswerHead head;
    int32_t buildingId;
    int32_t soldierId;
};
static_assert(offsetof(MSG_RESP_CANCELSOLDIER, soldierId) == 8 && sizeof(MSG_RESP_CANCELSOLDIER) == 12);

struct [[gnu::packed]] MSG_RESP_SOLDIERCOMPLETE {
    static constexpr uint16_t kId = 1407;
    AnswerHead head;
    int32_t buildingId;
    int32_t soldierId;
};
static_assert(offsetof(MSG_RESP_SOLDIERCOMPLETE, soldierId) == 8 && sizeof(MSG_RESP_SOLDIERCOMPLETE) == 12);

struct [[gnu::packed]] MSG_RESP_BUILDSOLDIERINFO {
    static constexpr uint16_t kId = 1409;
    AnswerHead head;
    int32_t buildingId;
    int32_t count;
    SoldierQueueEntry queue[50];
};
static_assert(offsetof(MSG_RESP_BUILDSOLDIERINFO, queue) == 12 && sizeof(MSG_RESP_BUILDSOLDIERINFO) == 412);

struct [[gnu::packed]] MSG_RESP_SOLDIERLEVEL {
    static constexpr uint16_t kId = 1410;
    AnswerHead head;
    uint8_t reserved4[4];
    int64_t userId;
    uint8_t reserved16[8];
    int32_t upgradeSeconds;
    // Signed to make room for -1, so it reaches 32767 while the uint16_t ids elsewhere reach
    // 65535. Test for -1 rather than 0 to learn that no upgrade runs.
    int16_t upgradingId;  // -1 for none
    uint16_t count;
    SoldierLevelEntry levels[50];
};
static_assert(offsetof(MSG_RESP_SOLDIERLEVEL, levels) == 32 && sizeof(MSG_RESP_SOLDIERLEVEL) == 232);

struct [[gnu::packed]] MSG_RESP_UPGRADESOLDIER {
    static constexpr uint16_t kId = 1412;
    AnswerHead head;
    uint16_t soldierId;
    uint8_t reserved6[2];
    int32_t seconds;
};
static_assert(offsetof(MSG_RESP_UPGRADESOLDIER, seconds) == 8 && sizeof(MSG_RESP_UPGRADESOLDIER) == 12);

struct [[gnu::packed]] MSG_RESP_UPGRADESOLDIERCOMPLETE {
    static constexpr uint16_t kId = 1413;
    AnswerHead head;
    int32_t soldierId;
};
static_assert(sizeof(MSG_RESP_UPGRADESOLDIERCOMPLETE) == 8);

struct [[gnu::packed]] MSG_RESP_DELETESOLDIER {
    static constexpr uint16_t kId = 1417;
    AnswerHead head;
    int32_t buildingId;
    int32_t soldierId;
};
static_assert(offsetof(MSG_RESP_DELETESOLDIER, soldierId) == 8 && sizeof(MSG_RESP_DELETESOLDIER) == 12);

// Has the offsets of MSG_RESP_SOLDIERINFO, but bytes 6 and 7 are reserved here where that message
// has mode and isLast, so the two can't be read through one struct.
struct [[gnu::packed]] MSG_RESP_BATTLESOLDIERINFO {
    static constexpr uint16_t kId = 1419;
    AnswerHead head;
    uint16_t buildingId;
    uint8_t reserved6[2];
    int64_t userId;
    int32_t count;
    SoldierCount soldiers[50];
};
static_assert(offsetof(MSG_RESP_BATTLESOLDIERINFO, soldiers) == 20 && sizeof(MSG_RESP_BATTLESOLDIERINFO) == 220);
