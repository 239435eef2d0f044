// Team-dungeon rooms.
#pragma once

#include "Net/Messages/Dungeon.h"
#include "Net/Messages/Wire.h"

struct [[gnu::packed]] RoomHeroEntry {
    int32_t heroId;
    uint8_t reserved4[12];
    int32_t cell;
    uint8_t reserved20[24];
};

// ---- Requests

// Asks a friend into the player's team-dungeon room; sent as it stands, not through a request function.
struct [[gnu::packed]] MSG_REQUEST_ROOM_INVITE_FRIEND {
    static constexpr uint16_t kId = 2634;
    MsgHead head;
    uint8_t reserved8[8];
    int64_t userId;
    uint8_t reserved24[48];
};
static_assert(offsetof(MSG_REQUEST_ROOM_INVITE_FRIEND, userId) == 16 && sizeof(MSG_REQUEST_ROOM_INVITE_FRIEND) == 72);

struct [[gnu::packed]] MSG_REQUEST_JOINROOM {
    static constexpr uint16_t kId = 2600;
    MsgHead head;
    int64_t userId;
    uint8_t reserved16[32];
    uint16_t dungeonId;
    uint8_t reserved50[1];
    uint8_t count;
    RoomHeroEntry heroes[9];
};
static_assert(offsetof(MSG_REQUEST_JOINROOM, heroes) == 52 && sizeof(MSG_REQUEST_JOINROOM) == 448);

struct [[gnu::packed]] MSG_REQUEST_CANCELJOINROOM {
    static constexpr uint16_t kId = 2602;
    MsgHead head;
    uint8_t reserved8[8];
};
static_assert(sizeof(MSG_REQUEST_CANCELJOINROOM) == 16);

struct [[gnu::packed]] MSG_REQUEST_ROOMPLAYERLINEUP {
    static constexpr uint16_t kId = 2604;
    MsgHead head;
    uint8_t reserved8[8];
    int64_t memberId;
};
static_assert(offsetof(MSG_REQUEST_ROOMPLAYERLINEUP, memberId) == 16 && sizeof(MSG_REQUEST_ROOMPLAYERLINEUP) == 24);

struct [[gnu::packed]] MSG_REQUEST_ROOMCHANGELINEUP {
    static constexpr uint16_t kId = 2606;
    MsgHead head;
    uint8_t reserved8[408];
};
static_assert(sizeof(MSG_REQUEST_ROOMCHANGELINEUP) == 416);

struct [[gnu::packed]] MSG_REQUEST_TEAMDUNGEONCHANGEPOS {
    static constexpr uint16_t kId = 2608;
    MsgHead head;
    int64_t userId;
    uint8_t position;
    uint8_t reserved17[7];
};
static_assert(offsetof(MSG_REQUEST_TEAMDUNGEONCHANGEPOS, position) == 16 &&
              sizeof(MSG_REQUEST_TEAMDUNGEONCHANGEPOS) == 24);

struct [[gnu::packed]] MSG_REQUEST_TEAMDUNGEONEXITROOM {
    static constexpr uint16_t kId = 2610;
    MsgHead head;
    uint8_t reserved8[8];
};
static_assert(sizeof(MSG_REQUEST_TEAMDUNGEONEXITROOM) == 16);

struct [[gnu::packed]] MSG_REQUEST_CREATEROOM {
    static constexpr uint16_t kId = 2612;
    MsgHead head;
    int64_t userId;
    uint8_t reserved16[32];
    uint16_t dungeonId;
    uint8_t reserved50[1];
    uint8_t count;
    RoomHeroEntry heroes[9];
};
static_assert(offsetof(MSG_REQUEST_CREATEROOM, heroes) == 52 && sizeof(MSG_REQUEST_CREATEROOM) == 448);

struct [[gnu::packed]] MSG_REQUEST_TEAMDUNGEONINVITEPLAYER {
    static constexpr uint16_t kId = 2614;
    MsgHead head;
    uint8_t reserved8[56];
};
static_assert(sizeof(MSG_REQUEST_TEAMDUNGEONINVITEPLAYER) == 64);

struct [[gnu::packed]] MSG_REQUEST_TEAMDUNGEONAGREEINVITE {
    static constexpr uint16_t kId = 2617;
    MsgHead head;
    uint8_t reserved8[40];
    int32_t roomId;
    uint16_t dungeonId;
    uint8_t reserved54[1];
    uint8_t count;
    RoomHeroEntry heroes[9];
    uint8_t reserved452[4];
};
static_assert(offsetof(MSG_REQUEST_TEAMDUNGEONAGREEINVITE, heroes) == 56 &&
              sizeof(MSG_REQUEST_TEAMDUNGEONAGREEINVITE) == 456);

struct [[gnu::packed]] MSG_REQUEST_ROOMKICKPLAYER {
    static constexpr uint16_t kId = 2619;
    MsgHead head;
    uint8_t reserved8[8];
    int64_t memberId;
    uint8_t reserved24[8];
};
static_assert(offsetof(MSG_REQUEST_ROOMKICKPLAYER, memberId) == 16 && sizeof(MSG_REQUEST_ROOMKICKPLAYER) == 32);

struct [[gnu::packed]] MSG_REQUEST_TEAMDUNGEONROOMREADY {
    static constexpr uint16_t kId = 2621;
    MsgHead head;
    uint8_t reserved8[8];
};
static_assert(sizeof(MSG_REQUEST_TEAMDUNGEONROOMREADY) == 16);

struct [[gnu::packed]] MSG_REQUEST_TEAMDUNGEONINFO {
    static constexpr uint16_t kId = 2624;
    MsgHead head;
    uint8_t reserved8[8];
};
static_assert(sizeof(MSG_REQUEST_TEAMDUNGEONINFO) == 16);

struct [[gnu::packed]] MSG_REQUEST_ROOMDUNGEONREWARD {
    static constexpr uint16_t kId = 2631;
    MsgHead head;
};

// ---- Answers

// The results that refuse a room: 4 and 5 have texts of their own.
enum RoomRefusal : uint8_t {
    kRoomOk = 0,
    kRoomUnknownDungeon = 1,
    kRoomNoEntries = 2,
    kRoomBusy = 3,  // already queued
    kRoomBegun = 4,    // the room's battle has begun
    kRoomInARoom = 5,
    kRoomNoLineup = 6,
    kRoomTooWeak = 7,
};

// Queued, or refused.
struct [[gnu::packed]] MSG_RESP_ROOM_JOIN_ROOM {
    static constexpr uint16_t kId = 2601;
    AnswerHead head;
    uint8_t result;
    uint8_t waiting;  // players who wait for the same dungeon, the player too
    uint8_t reserved6[2];
};
static_assert(sizeof(MSG_RESP_ROOM_JOIN_ROOM) == 8);

// One member of a team-dungeon room.
struct [[gnu::packed]] RoomMemberEntry {
    int64_t userId;
    uint8_t team;
    uint8_t cell;  // 0 to 35
    TerminatedText<32> name;
    uint16_t leaderHero;  // the base id that stands for the member; 0 for none
    uint16_t level;
    uint8_t reserved46[2];
    uint32_t battlePower;
    uint8_t reserved52[4];
};
static_assert(offsetof(RoomMemberEntry, leaderHero) == 42 && offsetof(RoomMemberEntry, battlePower) == 48 &&
              sizeof(RoomMemberEntry) == 56);

// The room that the player has entered, whole: sent to every member whenever someone enters.
struct [[gnu::packed]] MSG_RESP_ROOM_ENTER_ROOM {
    static constexpr uint16_t kId = 2603;
    AnswerHead head;
    uint8_t reserved4[12];
    uint32_t roomId;
    uint8_t reserved20[4];
    uint32_t masterId;  // the low half of the master's user id
    uint8_t reserved28[4];
    uint8_t count;  // at most 4
    uint8_t reserved33[7];
    RoomMemberEntry members[4];
    uint16_t dungeonId;
    uint8_t reserved266[2];
};
static_assert(offsetof(MSG_RESP_ROOM_ENTER_ROOM, roomId) == 16 && offsetof(MSG_RESP_ROOM_ENTER_ROOM, masterId) == 24 &&
              offsetof(MSG_RESP_ROOM_ENTER_ROOM, members) == 40 && offsetof(MSG_RESP_ROOM_ENTER_ROOM, dungeonId) == 264 &&
              sizeof(MSG_RESP_ROOM_ENTER_ROOM) == 268);

struct [[gnu::packed]] RoomLineupEntry {
    uint8_t reserved0[8];
    uint32_t battlePower;
    uint16_t heroBaseId;
    uint8_t reserved14[2];
    uint8_t cell;  // 0 to 8
    uint8_t reserved17[27];
};
static_assert(offsetof(RoomLineupEntry, heroBaseId) == 12 && offsetof(RoomLineupEntry, cell) == 16 &&
              sizeof(RoomLineupEntry) == 44);

// A member's line-up, as the member brought it into the room.
struct [[gnu::packed]] MSG_RESP_ROOM_PLAYER_LINEUP {
    enum Result : uint8_t { kShown = 0, kNoSuchMember = 1 };
    static constexpr uint16_t kId = 2605;
    AnswerHead head;
    uint8_t result;
    uint8_t reserved5[11];
    int64_t userId;
    uint8_t count;
    uint8_t reserved25[3];
    RoomLineupEntry entries[9];
};
static_assert(offsetof(MSG_RESP_ROOM_PLAYER_LINEUP, entries) == 28 && sizeof(MSG_RESP_ROOM_PLAYER_LINEUP) == 424);

// A member's leading hero, level or power changed.
struct [[gnu::packed]] MSG_RESP_ROOM_CHANGE_LINEUP {
    static constexpr uint16_t kId = 2607;
    AnswerHead head;
    uint8_t result;
    uint8_t reserved5[11];
    int64_t userId;
    uint8_t reserved24[2];
    uint16_t leaderHero;
    uint16_t level;
    uint8_t reserved30[2];
    uint32_t battlePower;
};
static_assert(offsetof(MSG_RESP_ROOM_CHANGE_LINEUP, leaderHero) == 26 && sizeof(MSG_RESP_ROOM_CHANGE_LINEUP) == 36);

// A member moved to another attack cell.
struct [[gnu::packed]] MSG_RESP_ROOM_CHANGE_POSITION {
    static constexpr uint16_t kId = 2609;
    AnswerHead head;
    uint8_t reserved4[12];
    int64_t userId;
    uint8_t cell;
    uint8_t reserved25[7];
};
static_assert(offsetof(MSG_RESP_ROOM_CHANGE_POSITION, cell) == 24 && sizeof(MSG_RESP_ROOM_CHANGE_POSITION) == 32);

// A member left the room, of their own will, kicked or gone.
struct [[gnu::packed]] MSG_RESP_ROOM_EXIT_ROOM {
    static constexpr uint16_t kId = 2611;
    AnswerHead head;
    uint8_t reserved4[12];
    int64_t userId;
};
static_assert(offsetof(MSG_RESP_ROOM_EXIT_ROOM, userId) == 16 && sizeof(MSG_RESP_ROOM_EXIT_ROOM) == 24);

// The player's own new room, of which the player is the master.
struct [[gnu::packed]] MSG_RESP_ROOM_CREATE_ROOM {
    static constexpr uint16_t kId = 2613;
    AnswerHead head;
    uint8_t result;  // RoomRefusal
    uint8_t reserved5[11];
    uint32_t roomId;
    uint8_t reserved20;
    uint8_t cell;
    uint16_t dungeonId;
    uint16_t leaderHero;
    uint16_t level;
    uint32_t battlePower;
};
static_assert(offsetof(MSG_RESP_ROOM_CREATE_ROOM, roomId) == 16 && offsetof(MSG_RESP_ROOM_CREATE_ROOM, cell) == 21 &&
              offsetof(MSG_RESP_ROOM_CREATE_ROOM, battlePower) == 28 && sizeof(MSG_RESP_ROOM_CREATE_ROOM) == 32);

struct [[gnu::packed]] MSG_RESP_ROOM_INVITE_PLAYER {
    enum Result : uint8_t { kSent = 0, kRefused = 1 };
    static constexpr uint16_t kId = 2615;
    AnswerHead head;
    uint8_t result;
    uint8_t reserved5[3];
};

// An invitation to a team dungeon's room, which the player keeps for three minutes.
struct [[gnu::packed]] MSG_RESP_ROOM_INVITATION {
    static constexpr uint16_t kId = 2616;
    AnswerHead head;
    uint8_t reserved4[12];
    int64_t inviterId;
    FixedText<32> inviterName;
    uint32_t roomId;
    uint16_t dungeonId;
    uint8_t reserved62[2];
    int32_t inviterPower;  // shown beside the power icon
    int32_t expiry;        // device seconds; the player model fills it in
};
static_assert(offsetof(MSG_RESP_ROOM_INVITATION, inviterId) == 16 &&
              offsetof(MSG_RESP_ROOM_INVITATION, inviterName) == 24 && offsetof(MSG_RESP_ROOM_INVITATION, roomId) == 56 &&
              offsetof(MSG_RESP_ROOM_INVITATION, dungeonId) == 60 &&
              offsetof(MSG_RESP_ROOM_INVITATION, inviterPower) == 64 && offsetof(MSG_RESP_ROOM_INVITATION, expiry) == 68 &&
              sizeof(MSG_RESP_ROOM_INVITATION) == 72);

struct [[gnu::packed]] MSG_RESP_ROOM_AGREE_INVITE {
    enum Result : uint8_t {
        kJoined = 0,
        kNoRoom = 1,
        kRoomFull = 2,
        kNoEntries = 3,
        kRefused = 4,  // told nothing
        kBegun = 5,
        kInARoom = 6
    };
    static constexpr uint16_t kId = 2618;
    AnswerHead head;
    uint8_t result;
    uint8_t reserved5[11];
    int32_t roomId;
    uint16_t dungeonId;
};
static_assert(offsetof(MSG_RESP_ROOM_AGREE_INVITE, dungeonId) == 20);

struct [[gnu::packed]] MSG_RESP_ROOM_KICK_PLAYER {
    enum Result : uint8_t { kKicked = 0, kRefused = 1 };
    static constexpr uint16_t kId = 2620;
    AnswerHead head;
    uint8_t result;
    uint8_t reserved5[3];
};

// The start count-down, to every member; 0 calls it off.
struct [[gnu::packed]] MSG_RESP_ROOM_READY {
    static constexpr uint16_t kId = 2622;
    AnswerHead head;
    uint8_t reserved4[12];
    uint8_t seconds;
    uint8_t reserved17[7];
};
static_assert(offsetof(MSG_RESP_ROOM_READY, seconds) == 16 && sizeof(MSG_RESP_ROOM_READY) == 24);

struct [[gnu::packed]] MSG_RESP_ROOM_START {
    static constexpr uint16_t kId = 2623;
    AnswerHead head;
    uint8_t reserved4[4];
};

// A hero of a room member, where it enters the team dungeon.
struct [[gnu::packed]] RoomMemberHero {
    int64_t ownerId;
    int32_t heroId;
    uint16_t baseId;
    uint16_t level;
    uint32_t skillExp;
    uint8_t talentId;
    uint8_t posyLevel;
    Packed<uint16_t> posyIds[4];
    uint8_t hallowId;
    uint8_t reserved31;
    int32_t x;  // on the map, in points
    int32_t y;
};
static_assert(sizeof(RoomMemberHero) == 40);

// The last of a team dungeon's set-up: the members' heroes, and the go-ahead.
struct [[gnu::packed]] MSG_RESP_ROOM_DUNGEON_INFO {
    enum Result : uint8_t { kFight = 0, kRefused = 1 };
    static constexpr uint16_t kId = 2625;
    AnswerHead head;
    uint8_t result;  // 0 when the battle may begin
    uint8_t reserved5[11];
    uint16_t dungeonId;
    uint8_t reserved18[6];
    uint8_t heroCount;
    uint8_t reserved25[7];
    RoomMemberHero heroes[24];
};
static_assert(offsetof(MSG_RESP_ROOM_DUNGEON_INFO, dungeonId) == 16 &&
              offsetof(MSG_RESP_ROOM_DUNGEON_INFO, heroes) == 32 && sizeof(MSG_RESP_ROOM_DUNGEON_INFO) == 992);

struct [[gnu::packed]] MSG_RESP_ROOM_DUNGEON_BUILDING {
    static constexpr uint16_t kId = 2626;
    AnswerHead head;
    uint8_t isLast;
    uint8_t count;
    uint8_t reserved6[2];
    EctypeBuilding buildings[84];
};
static_assert(offsetof(MSG_RESP_ROOM_DUNGEON_BUILDING, buildings) == 8 &&
              sizeof(MSG_RESP_ROOM_DUNGEON_BUILDING) == 1016);

struct [[gnu::packed]] MSG_RESP_ROOM_DUNGEON_SOLDIER {
    static constexpr uint16_t kId = 2627;
    AnswerHead head;
    uint8_t reserved4[2];
    uint16_t count;
    EctypeSoldier soldiers[127];
};
static_assert(offsetof(MSG_RESP_ROOM_DUNGEON_SOLDIER, soldiers) == 8 && sizeof(MSG_RESP_ROOM_DUNGEON_SOLDIER) == 1024);

struct [[gnu::packed]] RoomDungeonHero {
    uint8_t heroId;
    uint8_t reserved1;
    uint16_t baseId;
    uint8_t level;
    uint8_t skillLevelIndex;  // 0 for level 1
    uint8_t talentId;
    uint8_t reserved7;
    int16_t siteBuildingId;
};
static_assert(sizeof(RoomDungeonHero) == 10);

// The defenders of a team dungeon, who stand on its hero sites.
struct [[gnu::packed]] MSG_RESP_ROOM_DUNGEON_HERO {
    static constexpr uint16_t kId = 2628;
    AnswerHead head;
    uint8_t count;
    uint8_t reserved5;
    RoomDungeonHero heroes[20];
};
static_assert(offsetof(MSG_RESP_ROOM_DUNGEON_HERO, heroes) == 6 && sizeof(MSG_RESP_ROOM_DUNGEON_HERO) == 206);

// What one member of a co-operative battle won.
struct [[gnu::packed]] CoopRewardRow {
    int64_t userId;
    TerminatedText<32> name;
    uint32_t itemId;
    uint16_t count;
    uint8_t reserved46[2];
};
static_assert(offsetof(CoopRewardRow, itemId) == 40 && sizeof(CoopRewardRow) == 48);

// The end of a co-operative battle, with every member's reward; the team defence's result has the same layout.
struct [[gnu::packed]] MSG_RESP_ROOM_DUNGEON_RESULT {
    static constexpr uint16_t kId = 2630;
    AnswerHead head;
    uint8_t won;
    uint8_t count;
    uint8_t reserved6[2];
    CoopRewardRow rows[4];
};
static_assert(offsetof(MSG_RESP_ROOM_DUNGEON_RESULT, rows) == 8 && sizeof(MSG_RESP_ROOM_DUNGEON_RESULT) == 200);

struct [[gnu::packed]] MSG_RESP_ROOMDUNGEONREWARD {
    static constexpr uint16_t kId = 2632;
    AnswerHead head;
};

struct [[gnu::packed]] MSG_RESP_TEAMDUNGEONENTERNUM {
    static constexpr uint16_t kId = 2633;
    AnswerHead head;
    uint8_t entriesLeft;
    uint8_t reserved5[3];
    uint32_t refreshSeconds;
};
static_assert(sizeof(MSG_RESP_TEAMDUNGEONENTERNUM) == 12);
