// Team-defence rooms.
#pragma once

#include "Net/Messages/Instance.h"
#include "Net/Messages/Role.h"
#include "Net/Messages/TeamDungeon.h"
#include "Net/Messages/Wire.h"

struct [[gnu::packed]] TeamDefendPlacement {
    uint8_t x;
    uint8_t y;
    uint8_t baseId;
};

// The client fills in only the hero's id; the server completes the copies that it returns.
struct [[gnu::packed]] TeamDefendSeat {
    uint8_t heroId;
    uint8_t reserved1;
    uint16_t baseId;
    uint8_t level;
    uint8_t skillLevel;
    uint8_t talentId;
    uint8_t posyCount;
    uint8_t hallowId;
    uint8_t reserved9;
    Packed<uint16_t> posyIds[4];
};

struct [[gnu::packed]] TeamDefendTower {
    uint8_t bindLevels[3];  // by hero quality
    uint8_t heroCount;
    uint8_t heroIds[3];
};

// One member's layout. Seats and towers follow the order of their buildings.
struct [[gnu::packed]] TeamDefendBuilding {
    uint8_t rotation;  // quarter turns
    uint8_t count;
    TeamDefendPlacement buildings[100];
    TeamDefendSeat seats[6];
    TeamDefendTower towers[9];
    TeamDefendLevel levels[6];
    uint8_t reserved485;
};
static_assert(sizeof(TeamDefendBuilding) == 486);

// Heroes of one kind in a wave, with the ids from `firstId` on.
struct [[gnu::packed]] WaveHeroes {
    uint16_t firstId;
    uint16_t baseId;
    uint8_t level;
    uint8_t skillLevel;
    uint8_t talentId;
    uint8_t count;
};

// A wave's arrivals, by the battle step at which it comes (the wave's id); a wave may come in several entries.
struct [[gnu::packed]] WaveSoldierEntry {
    uint16_t waveId;
    uint8_t count;  // at most 10
    uint8_t reserved3;
    WaveSoldiers soldiers[10];
};
static_assert(sizeof(WaveSoldierEntry) == 44);

struct [[gnu::packed]] WaveHeroEntry {
    uint16_t waveId;
    uint8_t count;  // at most 10
    uint8_t reserved3;
    WaveHeroes heroes[10];
};
static_assert(sizeof(WaveHeroEntry) == 84);

// Why a room could not be made or joined; the screen says so.
enum TeamDefendRefusal : uint8_t {
    kDefendOk = 0,
    kDefendBusy = 1,        // in a queue or a room already
    kDefendNoLayout = 2,    // the layout holds no building
    kDefendFull = 3,        // the room has no free place
    kDefendTooWeak = 4,     // below the stage's battle power
    kDefendUnknown = 5,     // no such stage or room
    kDefendNoEntries = 6,
};

// ---- Requests

// Asks a friend into the player's team-defence room; sent as it stands, not through a request function.
struct [[gnu::packed]] MSG_REQUEST_TEAMDEFEND_INVITE_FRIEND {
    static constexpr uint16_t kId = 2739;
    MsgHead head;
    uint8_t reserved8[8];
    int64_t userId;
    uint8_t reserved24[40];
    uint32_t power;  // the inviter's team-defence power
    uint8_t reserved68[4];
};
static_assert(offsetof(MSG_REQUEST_TEAMDEFEND_INVITE_FRIEND, userId) == 16 &&
              offsetof(MSG_REQUEST_TEAMDEFEND_INVITE_FRIEND, power) == 64 &&
              sizeof(MSG_REQUEST_TEAMDEFEND_INVITE_FRIEND) == 72);

struct [[gnu::packed]] MSG_REQUEST_TEAMDEFENDJOINROOM {
    static constexpr uint16_t kId = 2700;
    MsgHead head;
    uint8_t reserved8[42];
    uint16_t dungeonId;
    TeamDefendBuilding layout;
    uint8_t reserved538[6];
};
static_assert(offsetof(MSG_REQUEST_TEAMDEFENDJOINROOM, layout) == 52 && sizeof(MSG_REQUEST_TEAMDEFENDJOINROOM) == 544);

struct [[gnu::packed]] MSG_REQUEST_TEAMDEFENDCANCELJOINROOM {
    static constexpr uint16_t kId = 2702;
    MsgHead head;
    uint8_t reserved8[8];
};
static_assert(sizeof(MSG_REQUEST_TEAMDEFENDCANCELJOINROOM) == 16);

struct [[gnu::packed]] MSG_REQUEST_TEAMDEFENDCHANGEBUILDING {
    static constexpr uint16_t kId = 2705;
    MsgHead head;
    int64_t userId;
    TeamDefendBuilding layout;
    uint8_t reserved502[2];
};
static_assert(offsetof(MSG_REQUEST_TEAMDEFENDCHANGEBUILDING, layout) == 16 &&
              sizeof(MSG_REQUEST_TEAMDEFENDCHANGEBUILDING) == 504);

struct [[gnu::packed]] MSG_REQUEST_TEAMDEFENDCHANGEPOSITION {
    static constexpr uint16_t kId = 2707;
    MsgHead head;
    uint8_t reserved8[8];
    uint8_t area;
    uint8_t reserved17[7];
};
static_assert(offsetof(MSG_REQUEST_TEAMDEFENDCHANGEPOSITION, area) == 16 &&
              sizeof(MSG_REQUEST_TEAMDEFENDCHANGEPOSITION) == 24);

struct [[gnu::packed]] MSG_REQUEST_TEAMDEFENDCHANGERATATE {
    static constexpr uint16_t kId = 2709;
    MsgHead head;
    uint8_t reserved8[8];
    uint8_t rotation;
    uint8_t reserved17[7];
};
static_assert(offsetof(MSG_REQUEST_TEAMDEFENDCHANGERATATE, rotation) == 16 &&
              sizeof(MSG_REQUEST_TEAMDEFENDCHANGERATATE) == 24);

struct [[gnu::packed]] MSG_REQUEST_TEAMDEFENDEXITROOM {
    static constexpr uint16_t kId = 2711;
    MsgHead head;
    uint8_t reserved8[8];
};
static_assert(sizeof(MSG_REQUEST_TEAMDEFENDEXITROOM) == 16);

struct [[gnu::packed]] MSG_REQUEST_TEAMDEFENDCREATEROOM {
    static constexpr uint16_t kId = 2713;
    MsgHead head;
    uint8_t reserved8[42];
    uint16_t dungeonId;
    TeamDefendBuilding layout;
    uint8_t reserved538[6];
};
static_assert(offsetof(MSG_REQUEST_TEAMDEFENDCREATEROOM, layout) == 52 &&
              sizeof(MSG_REQUEST_TEAMDEFENDCREATEROOM) == 544);

struct [[gnu::packed]] MSG_REQUEST_TEAMDEFENDINVITEPLAYER {
    static constexpr uint16_t kId = 2715;
    MsgHead head;
    uint8_t reserved8[48];
    uint32_t power;
    uint8_t reserved60[4];
};
static_assert(offsetof(MSG_REQUEST_TEAMDEFENDINVITEPLAYER, power) == 56 &&
              sizeof(MSG_REQUEST_TEAMDEFENDINVITEPLAYER) == 64);

struct [[gnu::packed]] MSG_REQUEST_TEAMDEFENDAGREEINVITEPLAYER {
    static constexpr uint16_t kId = 2718;
    MsgHead head;
    uint8_t reserved8[40];
    int32_t roomId;
    uint8_t reserved52[2];
    uint16_t dungeonId;
    TeamDefendBuilding layout;
    uint8_t reserved542[2];
};
static_assert(offsetof(MSG_REQUEST_TEAMDEFENDAGREEINVITEPLAYER, layout) == 56 &&
              sizeof(MSG_REQUEST_TEAMDEFENDAGREEINVITEPLAYER) == 544);

struct [[gnu::packed]] MSG_REQUEST_TEAMDEFENDKICKPLAYER {
    static constexpr uint16_t kId = 2720;
    MsgHead head;
    uint8_t reserved8[8];
    int64_t memberId;
    uint8_t reserved24[8];
};
static_assert(offsetof(MSG_REQUEST_TEAMDEFENDKICKPLAYER, memberId) == 16 &&
              sizeof(MSG_REQUEST_TEAMDEFENDKICKPLAYER) == 32);

struct [[gnu::packed]] MSG_REQUEST_TEAMDEFENDROOMREADY {
    static constexpr uint16_t kId = 2722;
    MsgHead head;
    uint8_t reserved8[8];
};
static_assert(sizeof(MSG_REQUEST_TEAMDEFENDROOMREADY) == 16);

struct [[gnu::packed]] MSG_REQUEST_TEAMDEFENDREWARD {
    static constexpr uint16_t kId = 2731;
    MsgHead head;
};

struct [[gnu::packed]] MSG_REQUEST_TEAMDEFENDBUILDINGLEVELUP {
    static constexpr uint16_t kId = 2734;
    MsgHead head;
    uint8_t reserved8[8];
    uint8_t baseId;
    uint8_t reserved17[7];
};
static_assert(offsetof(MSG_REQUEST_TEAMDEFENDBUILDINGLEVELUP, baseId) == 16 &&
              sizeof(MSG_REQUEST_TEAMDEFENDBUILDINGLEVELUP) == 24);

struct [[gnu::packed]] MSG_REQUEST_TEAMDEFENDBUILDINGLEVELUPSPEEDUP {
    static constexpr uint16_t kId = 2736;
    MsgHead head;
};

// ---- Answers

struct [[gnu::packed]] MSG_RESP_TEAM_DEFEND_JOIN_ROOM {
    static constexpr uint16_t kId = 2701;
    AnswerHead head;
    uint8_t result;  // TeamDefendRefusal
    uint8_t waiting;
    uint8_t reserved6[2];
    int64_t userId;  // whom the answer is for
};
static_assert(offsetof(MSG_RESP_TEAM_DEFEND_JOIN_ROOM, userId) == 8 && sizeof(MSG_RESP_TEAM_DEFEND_JOIN_ROOM) == 16);

struct [[gnu::packed]] MSG_RESP_TEAMDEFENDENTERROOM {
    static constexpr uint16_t kId = 2703;
    AnswerHead head;
    uint8_t reserved4[12];
    uint32_t roomId;
    uint8_t area;
    uint8_t reserved21;
    uint16_t dungeonId;
    TeamDefendBuilding layout;
    uint8_t reserved510[2];
};
static_assert(offsetof(MSG_RESP_TEAMDEFENDENTERROOM, layout) == 24 && sizeof(MSG_RESP_TEAMDEFENDENTERROOM) == 512);

struct [[gnu::packed]] MSG_RESP_TEAMDEFENDOTHERPLAYER {
    static constexpr uint16_t kId = 2704;
    AnswerHead head;
    uint8_t reserved4[12];
    int64_t userId;
    TerminatedText<32> name;
    uint8_t area;
    uint8_t nobilityId;
    TeamDefendBuilding layout;
};
static_assert(offsetof(MSG_RESP_TEAMDEFENDOTHERPLAYER, area) == 56 &&
              offsetof(MSG_RESP_TEAMDEFENDOTHERPLAYER, layout) == 58 && sizeof(MSG_RESP_TEAMDEFENDOTHERPLAYER) == 544);

struct [[gnu::packed]] MSG_RESP_TEAMDEFENDCHANGEBUILDING {
    static constexpr uint16_t kId = 2706;
    AnswerHead head;
    uint8_t refused;  // 1: the layout stays as it was
    uint8_t reserved5[11];
    int64_t userId;
    TeamDefendBuilding layout;
    uint8_t reserved510[2];
};
static_assert(offsetof(MSG_RESP_TEAMDEFENDCHANGEBUILDING, layout) == 24 &&
              sizeof(MSG_RESP_TEAMDEFENDCHANGEBUILDING) == 512);

struct [[gnu::packed]] MSG_RESP_TEAMDEFENDCHANGEPOSITION {
    static constexpr uint16_t kId = 2708;
    AnswerHead head;
    uint8_t reserved4[12];
    int64_t userId;
    uint8_t area;
    uint8_t reserved25[7];
};
static_assert(offsetof(MSG_RESP_TEAMDEFENDCHANGEPOSITION, area) == 24 && sizeof(MSG_RESP_TEAMDEFENDCHANGEPOSITION) == 32);

struct [[gnu::packed]] MSG_RESP_TEAMDEFENDCHANGERATATE {
    static constexpr uint16_t kId = 2710;
    AnswerHead head;
    uint8_t reserved4[12];
    int64_t userId;
    uint8_t rotation;
    uint8_t reserved25[7];
};
static_assert(offsetof(MSG_RESP_TEAMDEFENDCHANGERATATE, rotation) == 24 && sizeof(MSG_RESP_TEAMDEFENDCHANGERATATE) == 32);

struct [[gnu::packed]] MSG_RESP_TEAMDEFENDEXITROOM {
    static constexpr uint16_t kId = 2712;
    AnswerHead head;
    uint8_t reserved4[12];
    int64_t userId;
};
static_assert(offsetof(MSG_RESP_TEAMDEFENDEXITROOM, userId) == 16 && sizeof(MSG_RESP_TEAMDEFENDEXITROOM) == 24);

struct [[gnu::packed]] MSG_RESP_TEAMDEFENDCREATEROOM {
    static constexpr uint16_t kId = 2714;
    AnswerHead head;
    uint8_t result;  // TeamDefendRefusal
    uint8_t reserved5[11];
    uint32_t roomId;
    uint8_t area;
    uint8_t nobilityId;
    uint16_t dungeonId;
    TeamDefendBuilding layout;
    uint8_t reserved510[2];
};
static_assert(offsetof(MSG_RESP_TEAMDEFENDCREATEROOM, layout) == 24 && sizeof(MSG_RESP_TEAMDEFENDCREATEROOM) == 512);

// Why an invitation could not be sent or taken up; the screen says so.
enum TeamDefendInviteRefusal : uint8_t {
    kInviteOk = 0,
    kInviteBusy = 1,       // the invited player waits or is in a room already
    kInviteFull = 2,       // the room has four members
    kInviteNoEntries = 3,
    kInviteNoPlace = 4,    // no place of the stage is free
    kInviteGone = 5,       // no invitation into that room holds, or it has begun
    kInviteNoGuild = 7,    // the guild could not be asked
    kInviteNoLayout = 8,   // the layout holds no building the room can take
    kInviteTooWeak = 9,    // below the stage's battle power
};

struct [[gnu::packed]] MSG_RESP_TEAMDEFENDINVITEPLAYER {
    static constexpr uint16_t kId = 2716;
    AnswerHead head;
    uint8_t result;  // TeamDefendInviteRefusal
    uint8_t reserved5[3];
};

// An invitation to a team defence's room, which the player keeps for three minutes.
struct [[gnu::packed]] MSG_RESP_TEAM_DEFEND_INVITATION {
    static constexpr uint16_t kId = 2717;
    AnswerHead head;
    uint8_t reserved4[12];
    int64_t inviterId;
    FixedText<32> inviterName;
    uint32_t roomId;
    uint16_t stageId;
    uint8_t reserved62[2];
    int32_t inviterPower;  // the inviter's team-defence power, shown beside the flame
    int32_t expiry;        // device seconds; the player model fills it in
};
static_assert(offsetof(MSG_RESP_TEAM_DEFEND_INVITATION, inviterId) == 16 &&
              offsetof(MSG_RESP_TEAM_DEFEND_INVITATION, inviterName) == 24 &&
              offsetof(MSG_RESP_TEAM_DEFEND_INVITATION, roomId) == 56 &&
              offsetof(MSG_RESP_TEAM_DEFEND_INVITATION, stageId) == 60 &&
              offsetof(MSG_RESP_TEAM_DEFEND_INVITATION, inviterPower) == 64 &&
              offsetof(MSG_RESP_TEAM_DEFEND_INVITATION, expiry) == 68 && sizeof(MSG_RESP_TEAM_DEFEND_INVITATION) == 72);

struct [[gnu::packed]] MSG_RESP_TEAMDEFENDAGREEINVITEPLAYER {
    static constexpr uint16_t kId = 2719;
    AnswerHead head;
    uint8_t result;  // TeamDefendInviteRefusal
    uint8_t reserved5[11];
    uint32_t roomId;
    uint8_t reserved20[4];
    int32_t masterId;  // the low half of the master's user id
    uint8_t reserved28[4];
    uint8_t area;
    uint8_t nobilityId;
    uint16_t dungeonId;
    TeamDefendBuilding layout;
    uint8_t reserved522[2];
};
static_assert(offsetof(MSG_RESP_TEAMDEFENDAGREEINVITEPLAYER, area) == 32 &&
              offsetof(MSG_RESP_TEAMDEFENDAGREEINVITEPLAYER, layout) == 36 &&
              sizeof(MSG_RESP_TEAMDEFENDAGREEINVITEPLAYER) == 524);

struct [[gnu::packed]] MSG_RESP_TEAMDEFENDKICKPLAYER {
    static constexpr uint16_t kId = 2721;
    AnswerHead head;
    uint8_t result;  // 0: the member is out
    uint8_t reserved5[11];
    int64_t userId;
};
static_assert(offsetof(MSG_RESP_TEAMDEFENDKICKPLAYER, userId) == 16 && sizeof(MSG_RESP_TEAMDEFENDKICKPLAYER) == 24);

struct [[gnu::packed]] MSG_RESP_TEAMDEFENDROOMREADY {
    static constexpr uint16_t kId = 2723;
    AnswerHead head;
    uint8_t reserved4[12];
    uint8_t seconds;  // of the start count-down; 0 calls it off
    uint8_t reserved17[7];
};
static_assert(offsetof(MSG_RESP_TEAMDEFENDROOMREADY, seconds) == 16 && sizeof(MSG_RESP_TEAMDEFENDROOMREADY) == 24);

struct [[gnu::packed]] MSG_RESP_TEAMDEFENDSTART {
    static constexpr uint16_t kId = 2724;
    AnswerHead head;
    uint8_t reserved4[4];
};

struct [[gnu::packed]] MSG_RESP_TEAM_DEFEND_BATTLE {
    static constexpr uint16_t kId = 2725;
    AnswerHead head;
    uint8_t reserved4[4];
};

// One member's part of the defended city: their layout, with the heroes on its sites and the levels of its towers.
struct [[gnu::packed]] MSG_RESP_TEAMDEFENDBATTLEPLAYER {
    static constexpr uint16_t kId = 2726;
    AnswerHead head;
    uint8_t reserved4[4];
    int64_t userId;
    TeamDefendBuilding layout;
    uint8_t reserved502[242];
};
static_assert(offsetof(MSG_RESP_TEAMDEFENDBATTLEPLAYER, layout) == 16 &&
              sizeof(MSG_RESP_TEAMDEFENDBATTLEPLAYER) == 744);

struct [[gnu::packed]] MSG_RESP_TEAMDEFENDBATTLESOLDIER {
    static constexpr uint16_t kId = 2727;
    AnswerHead head;
    uint8_t count;
    uint8_t reserved5;
    WaveSoldierEntry entries[10];
};
static_assert(offsetof(MSG_RESP_TEAMDEFENDBATTLESOLDIER, entries) == 6 && sizeof(MSG_RESP_TEAMDEFENDBATTLESOLDIER) == 446);

struct [[gnu::packed]] MSG_RESP_TEAMDEFENDBATTLEHERO {
    static constexpr uint16_t kId = 2728;
    AnswerHead head;
    uint8_t count;
    uint8_t reserved5;
    WaveHeroEntry entries[10];
};
static_assert(offsetof(MSG_RESP_TEAMDEFENDBATTLEHERO, entries) == 6 && sizeof(MSG_RESP_TEAMDEFENDBATTLEHERO) == 846);

// The same layout as the team dungeon's result.
struct [[gnu::packed]] MSG_RESP_TEAM_DEFEND_RESULT {
    static constexpr uint16_t kId = 2730;
    AnswerHead head;
    uint8_t won;
    uint8_t count;
    uint8_t reserved6[2];
    CoopRewardRow rows[4];
};
static_assert(offsetof(MSG_RESP_TEAM_DEFEND_RESULT, rows) == 8 && sizeof(MSG_RESP_TEAM_DEFEND_RESULT) == 200);

struct [[gnu::packed]] MSG_RESP_TEAMDEFENDREWARD {
    static constexpr uint16_t kId = 2732;
    AnswerHead head;
};

struct [[gnu::packed]] MSG_RESP_TEAMDEFENDNUM {
    static constexpr uint16_t kId = 2733;
    AnswerHead head;
    uint8_t entriesLeft;
    uint8_t reserved5[3];
    uint32_t refreshSeconds;
};
static_assert(sizeof(MSG_RESP_TEAMDEFENDNUM) == 12);

struct [[gnu::packed]] MSG_RESP_TEAMDEFENDBUILDINGLEVELUP {
    static constexpr uint16_t kId = 2735;
    AnswerHead head;
    uint8_t result;
    uint8_t baseId;
    uint8_t reserved6[10];
    uint32_t seconds;
};
static_assert(offsetof(MSG_RESP_TEAMDEFENDBUILDINGLEVELUP, seconds) == 16 && sizeof(MSG_RESP_TEAMDEFENDBUILDINGLEVELUP) == 20);

struct [[gnu::packed]] MSG_RESP_TEAMDEFENDBUILDINGLEVELUPSPEEDUP {
    static constexpr uint16_t kId = 2737;
    AnswerHead head;
    uint8_t result;
    uint8_t baseId;
    uint8_t level;
    uint8_t reserved7;
};

struct [[gnu::packed]] MSG_RESP_TEAMDEFENDBUILDINGLEVELUPCOMPLETE {
    static constexpr uint16_t kId = 2738;
    AnswerHead head;
    uint8_t baseId;
    uint8_t level;
    uint8_t reserved6[2];
};
