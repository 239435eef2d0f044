// Visits, raids, the league, and what any battle reports.
#pragma once

#include "Net/Messages/Wire.h"

enum class BattleReceiver : uint8_t { Battle = 1, Arena = 2 };

struct [[gnu::packed]] PlunderEntry {
    uint32_t buildingId;
    uint32_t amount;  // since the previous report
};

// ---- Requests

struct [[gnu::packed]] MSG_REQUEST_CHOOSEPLAYER {
    static constexpr uint16_t kId = 1015;
    MsgHead head;
    int64_t targetId;
};
static_assert(sizeof(MSG_REQUEST_CHOOSEPLAYER) == 16);

struct [[gnu::packed]] MSG_REQUEST_BATTLEPLAYER {
    static constexpr uint16_t kId = 1017;
    MsgHead head;
    uint8_t reserved8[8];
    int64_t targetId;
    uint8_t reserved24[8];
};
static_assert(offsetof(MSG_REQUEST_BATTLEPLAYER, targetId) == 16 && sizeof(MSG_REQUEST_BATTLEPLAYER) == 32);

struct [[gnu::packed]] MSG_REQUEST_FINISHBATTLE {
    static constexpr uint16_t kId = 1019;
    MsgHead head;
    uint8_t reserved8[20];
    uint8_t result;
    uint8_t reserved29[3];
};
static_assert(offsetof(MSG_REQUEST_FINISHBATTLE, result) == 28 && sizeof(MSG_REQUEST_FINISHBATTLE) == 32);

struct [[gnu::packed]] MSG_REQUEST_LEAGUEPLAYER {
    static constexpr uint16_t kId = 1045;
    MsgHead head;
    int64_t userId;
    uint8_t reserved16[8];
    int32_t step;
    uint8_t reserved28[4];
};
static_assert(offsetof(MSG_REQUEST_LEAGUEPLAYER, step) == 24 && sizeof(MSG_REQUEST_LEAGUEPLAYER) == 32);

struct [[gnu::packed]] MSG_REQUEST_CLEANROBPLAYER {
    static constexpr uint16_t kId = 1073;
    MsgHead head;
};

struct [[gnu::packed]] MSG_REQUEST_BATTLELOSING {
    static constexpr uint16_t kId = 2000;
    MsgHead head;
    int32_t extra;
    int32_t kind;
    int32_t unitId;
};
static_assert(offsetof(MSG_REQUEST_BATTLELOSING, unitId) == 16 && sizeof(MSG_REQUEST_BATTLELOSING) == 20);

struct [[gnu::packed]] MSG_REQUEST_DEFENDERBATTLELOSING {
    static constexpr uint16_t kId = 2001;
    MsgHead head;
    int32_t extra;
    int32_t kind;
    int32_t unitId;
};
static_assert(offsetof(MSG_REQUEST_DEFENDERBATTLELOSING, unitId) == 16 &&
              sizeof(MSG_REQUEST_DEFENDERBATTLELOSING) == 20);

struct [[gnu::packed]] MSG_REQUEST_BATTLEDEATHAWARD {
    static constexpr uint16_t kId = 2004;
    MsgHead head;
};

struct [[gnu::packed]] MSG_REQUEST_BATTLELAYHERO {
    static constexpr uint16_t kId = 2007;
    MsgHead head;
    int32_t heroId;
};
static_assert(sizeof(MSG_REQUEST_BATTLELAYHERO) == 12);

struct [[gnu::packed]] MSG_REQUEST_GETBATTLERESOURCE {
    static constexpr uint16_t kId = 2008;
    MsgHead head;
    uint32_t count;
    PlunderEntry entries[32];
};
static_assert(offsetof(MSG_REQUEST_GETBATTLERESOURCE, entries) == 12 && sizeof(MSG_REQUEST_GETBATTLERESOURCE) == 268);

// One soldier kind laid since the previous report.
struct [[gnu::packed]] LaidSoldierEntry {
    uint16_t soldierId;
    uint16_t count;
};

struct [[gnu::packed]] MSG_REQUEST_BATTLELAYSOLDIERS {
    static constexpr uint16_t kId = 2010;
    MsgHead head;
    uint32_t count;
    LaidSoldierEntry entries[30];
};
static_assert(offsetof(MSG_REQUEST_BATTLELAYSOLDIERS, entries) == 12 && sizeof(MSG_REQUEST_BATTLELAYSOLDIERS) == 132);

struct [[gnu::packed]] MSG_REQUEST_BEGINBATTLE {
    static constexpr uint16_t kId = 2009;
    MsgHead head;
};

// One thing that the player did in a battle.
struct [[gnu::packed]] OperationEntry {
    // With what `id`, `x` and `y` hold. In the arena the kind is the hero's line-up cell instead.
    enum Kind : uint8_t {
        kSoldierDropped = 3,  // static id, cell
        kHeroDropped = 4,     // unique id, cell
        kSpellCast = 5,       // skill id, map position
        kTrialWave = 13,      // step
        kDefensiveWave = 14,  // step
        kSpellMoved = 15,     // slot, map position
    };
    static constexpr uint8_t kKindMask = 0x0F;
    static constexpr uint8_t kLastOfFrame = 0x10;

    uint16_t id;
    uint16_t x;
    uint16_t y;
    uint8_t kindAndMarks;
    uint8_t reserved7;
};

// A stretch of a battle, from which the server can run it too. Only the used entries are sent.
struct [[gnu::packed]] MSG_REQUEST_CLIENT_OPERATION {
    static constexpr uint16_t kId = 4603;
    MsgHead head;
    uint8_t busyFrames[20];  // a bit for each frame that has entries, lowest first
    uint16_t checkSum;
    uint8_t frames;
    uint8_t count;
    OperationEntry entries[50];
};
static_assert(offsetof(MSG_REQUEST_CLIENT_OPERATION, entries) == 32 && sizeof(MSG_REQUEST_CLIENT_OPERATION) == 432);

// ---- Answers

struct [[gnu::packed]] MSG_RESP_BATTLEPLAYER {
    // 0 found; 1 nobody to attack; 2 the target is shielded; 3 too poor for the search.
    enum Result : int32_t { kFound = 0, kNobody = 1, kShielded = 2, kTooPoor = 3 };
    static constexpr uint16_t kId = 1018;
    AnswerHead head;
    int32_t result;
    int64_t targetId;
    uint8_t reserved16[12];
    uint32_t reportId;  // under which the battle is recorded
    FixedText<32> guildName;
    uint8_t guildBanner;
    uint8_t reserved65[3];
};
static_assert(offsetof(MSG_RESP_BATTLEPLAYER, reportId) == 28 && offsetof(MSG_RESP_BATTLEPLAYER, guildName) == 32 &&
              offsetof(MSG_RESP_BATTLEPLAYER, guildBanner) == 64 && sizeof(MSG_RESP_BATTLEPLAYER) == 68);

// The outcome of a battle. The detail lists what both sides used: sections split by ";" (the defender's units,
// the attacker's units, spells, buffs), entries by "#", and an entry is "id" or "id,count".
struct [[gnu::packed]] MSG_RESP_FINISHBATTLE {
    enum Refusal : uint8_t { kAccepted = 0, kRefused = 1 };
    static constexpr uint16_t kId = 1020;
    AnswerHead head;
    uint8_t result;  // destruction percent, and bit 7 when the main building fell
    uint8_t refused;
    uint8_t heroCount;
    uint8_t reserved7[5];
    int32_t experienceFlag;
    int32_t money;
    int32_t crystal;
    int32_t experience;
    int32_t honor;
    int32_t heroClips;
    int32_t leaguePoints;
    FixedText<248> detail;
    uint8_t heroIds[10];
    uint16_t leagueHonor;
    Packed<int32_t> heroExperience[10];
};
static_assert(offsetof(MSG_RESP_FINISHBATTLE, experienceFlag) == 12 && offsetof(MSG_RESP_FINISHBATTLE, detail) == 40 &&
              offsetof(MSG_RESP_FINISHBATTLE, heroIds) == 288 && offsetof(MSG_RESP_FINISHBATTLE, leagueHonor) == 298 &&
              offsetof(MSG_RESP_FINISHBATTLE, heroExperience) == 300 && sizeof(MSG_RESP_FINISHBATTLE) == 340);

// The heroes that may join this attack.
struct [[gnu::packed]] MSG_RESP_BATTLEBASEHERO {
    static constexpr uint16_t kId = 1044;
    AnswerHead head;
    uint8_t count;
    uint8_t heroIds[255];
};

struct [[gnu::packed]] MSG_RESP_LEAGUEPLAYER {
    static constexpr uint16_t kId = 1046;
    AnswerHead head;
    uint8_t reserved4[12];
    int64_t opponentId;  // -1: no opponent found
};
static_assert(offsetof(MSG_RESP_LEAGUEPLAYER, opponentId) == 16 && sizeof(MSG_RESP_LEAGUEPLAYER) == 24);

struct [[gnu::packed]] MSG_BATTLE_SECTION {
    static constexpr uint16_t kId = 2054;
    AnswerHead head;
};

struct [[gnu::packed]] MSG_BATTLE_SPELL {
    static constexpr uint16_t kId = 2055;
    AnswerHead head;
};

struct [[gnu::packed]] MSG_BATTLE_REPLAY_MAGIC {
    static constexpr uint16_t kId = 2056;
    AnswerHead head;
};

struct [[gnu::packed]] MSG_BATTLE_REPLAY_COMMAND {
    static constexpr uint16_t kId = 2057;
    AnswerHead head;
};

struct [[gnu::packed]] MSG_RESP_BATTLE_OPERATION {
    static constexpr uint16_t kId = 4602;
    AnswerHead head;
    uint32_t seed;
    uint16_t reportMode;  // 1 when the client reports its operations
    BattleReceiver receiver;
    uint8_t reserved11[1];
};
static_assert(offsetof(MSG_RESP_BATTLE_OPERATION, receiver) == 10 && sizeof(MSG_RESP_BATTLE_OPERATION) == 12);
