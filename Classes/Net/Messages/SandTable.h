// The sand table.
#pragma once

#include "Net/Messages/Item.h"
#include "Net/Messages/Wire.h"

// ---- Requests

struct [[gnu::packed]] MSG_REQUEST_CLEANSANDMONSTER {
    static constexpr uint16_t kId = 1072;
    MsgHead head;
};

struct [[gnu::packed]] MSG_REQUEST_SANDTABLEPVPFIELD {
    static constexpr uint16_t kId = 2101;
    MsgHead head;
    int8_t afterLevelUp;
    uint8_t reserved9[7];
    int64_t userId;
    uint8_t reserved24[128];
};
static_assert(offsetof(MSG_REQUEST_SANDTABLEPVPFIELD, userId) == 16 && sizeof(MSG_REQUEST_SANDTABLEPVPFIELD) == 152);

struct [[gnu::packed]] MSG_REQUEST_COLLECTPVPFIELD {
    static constexpr uint16_t kId = 2103;
    MsgHead head;
    int64_t userId;
    int64_t holderId;
    uint8_t reserved24[8];
};
static_assert(offsetof(MSG_REQUEST_COLLECTPVPFIELD, holderId) == 16 && sizeof(MSG_REQUEST_COLLECTPVPFIELD) == 32);

struct [[gnu::packed]] MSG_REQUEST_SANDTABLEPLAYER {
    static constexpr uint16_t kId = 2107;
    MsgHead head;
    int64_t userId;
    int64_t opponentId;
};
static_assert(offsetof(MSG_REQUEST_SANDTABLEPLAYER, opponentId) == 16 && sizeof(MSG_REQUEST_SANDTABLEPLAYER) == 24);

struct [[gnu::packed]] MSG_REQUEST_ADDSPNUM {
    static constexpr uint16_t kId = 2114;
    MsgHead head;
};

struct [[gnu::packed]] MSG_REQUEST_BACKTOSTARTPOINT {
    static constexpr uint16_t kId = 2115;
    MsgHead head;
};

struct [[gnu::packed]] MSG_REQUEST_GAINSANDTABLEBUILDRES {
    static constexpr uint16_t kId = 2119;
    MsgHead head;
    int32_t cellId;
};
static_assert(sizeof(MSG_REQUEST_GAINSANDTABLEBUILDRES) == 12);

struct [[gnu::packed]] MSG_REQUEST_SANDTABLEBATTLE {
    static constexpr uint16_t kId = 2120;
    MsgHead head;
    uint8_t monster;
    uint8_t reserved9[3];
};
static_assert(sizeof(MSG_REQUEST_SANDTABLEBATTLE) == 12);

struct [[gnu::packed]] MSG_REQUEST_SANDTABLEBATTLESNATCH {
    static constexpr uint16_t kId = 2123;
    MsgHead head;
};

struct [[gnu::packed]] MSG_REQUEST_GETSANDTABLEEVENT {
    static constexpr uint16_t kId = 2125;
    MsgHead head;
};

struct [[gnu::packed]] MSG_REQUEST_MOVEPLOTPOINT {
    static constexpr uint16_t kId = 2127;
    MsgHead head;
    int32_t cellId;
    uint32_t steps;
};
static_assert(offsetof(MSG_REQUEST_MOVEPLOTPOINT, steps) == 12 && sizeof(MSG_REQUEST_MOVEPLOTPOINT) == 16);

struct [[gnu::packed]] MSG_REQUEST_UPGRADESANDTABLEBUILDING {
    static constexpr uint16_t kId = 2129;
    MsgHead head;
    int32_t cellId;
};
static_assert(sizeof(MSG_REQUEST_UPGRADESANDTABLEBUILDING) == 12);

struct [[gnu::packed]] MSG_REQUEST_SANDTABLEOWNERINFO {
    static constexpr uint16_t kId = 2134;
    MsgHead head;
    int64_t userId;
    uint8_t cellId;
    uint8_t reserved17[7];
};
static_assert(offsetof(MSG_REQUEST_SANDTABLEOWNERINFO, cellId) == 16 && sizeof(MSG_REQUEST_SANDTABLEOWNERINFO) == 24);

struct [[gnu::packed]] MSG_REQUEST_ADVANCEDEVENTTRIGGER {
    static constexpr uint16_t kId = 2136;
    MsgHead head;
    uint8_t kind;
    uint8_t reserved9[1];
    uint16_t cellId;
};
static_assert(offsetof(MSG_REQUEST_ADVANCEDEVENTTRIGGER, cellId) == 10 &&
              sizeof(MSG_REQUEST_ADVANCEDEVENTTRIGGER) == 12);

struct [[gnu::packed]] MSG_REQUEST_CHESTOPEN {
    static constexpr uint16_t kId = 2141;
    MsgHead head;
    uint8_t box;
    uint8_t reserved9[3];
};
static_assert(sizeof(MSG_REQUEST_CHESTOPEN) == 12);

struct [[gnu::packed]] MSG_REQUEST_RANDOMSHOPBUYITEM {
    static constexpr uint16_t kId = 2143;
    MsgHead head;
    int32_t slot;
};
static_assert(sizeof(MSG_REQUEST_RANDOMSHOPBUYITEM) == 12);

struct [[gnu::packed]] MSG_REQUEST_SANDTABLEBOSSHP {
    static constexpr uint16_t kId = 2145;
    MsgHead head;
    int32_t hp;
};
static_assert(sizeof(MSG_REQUEST_SANDTABLEBOSSHP) == 12);

struct [[gnu::packed]] MSG_REQUEST_BOSSINVITEFRIEND {
    static constexpr uint16_t kId = 2148;
    MsgHead head;
    uint8_t reserved8[264];
};
static_assert(sizeof(MSG_REQUEST_BOSSINVITEFRIEND) == 272);

struct [[gnu::packed]] MSG_REQUEST_STBOSSATTACK {
    static constexpr uint16_t kId = 2150;
    MsgHead head;
    uint8_t mode;
    uint8_t reserved9[15];
    int64_t friendId;
};
static_assert(offsetof(MSG_REQUEST_STBOSSATTACK, friendId) == 24 && sizeof(MSG_REQUEST_STBOSSATTACK) == 32);

struct [[gnu::packed]] MSG_REQUEST_BOSSFRIENDLINEUP {
    static constexpr uint16_t kId = 2151;
    MsgHead head;
    uint8_t reserved8[16];
    int64_t friendId;
};
static_assert(offsetof(MSG_REQUEST_BOSSFRIENDLINEUP, friendId) == 24 && sizeof(MSG_REQUEST_BOSSFRIENDLINEUP) == 32);

struct [[gnu::packed]] MSG_REQUEST_SANDTABLEINFO {
    static constexpr uint16_t kId = 2153;
    MsgHead head;
    int64_t userId;
    uint16_t bossDataVersion;
    uint8_t reserved18[6];
};
static_assert(offsetof(MSG_REQUEST_SANDTABLEINFO, bossDataVersion) == 16 && sizeof(MSG_REQUEST_SANDTABLEINFO) == 24);

struct [[gnu::packed]] MSG_REQUEST_SANDSHOPINFO {
    static constexpr uint16_t kId = 2154;
    MsgHead head;
};

// ---- Answers

struct [[gnu::packed]] MSG_RESP_SANDTABLEPVPFIELD {
    static constexpr uint16_t kId = 2102;
    AnswerHead head;
};

struct [[gnu::packed]] MSG_RESP_COLLECTPVPFIELD {
    static constexpr uint16_t kId = 2104;
    AnswerHead head;
};

// Who holds a field of the sand table that players fight over, as the field's screen and an attack on it show them.
struct [[gnu::packed]] MSG_RESP_SANDTABLEOWNERINFO {
    static constexpr uint16_t kId = 2106;
    AnswerHead head;
    uint8_t reserved4[12];
    int64_t ownerId;
    FixedText<32> name;
    FixedText<32> guildName;
    uint8_t reserved88[8];
};
static_assert(offsetof(MSG_RESP_SANDTABLEOWNERINFO, ownerId) == 16 && offsetof(MSG_RESP_SANDTABLEOWNERINFO, name) == 24 &&
              offsetof(MSG_RESP_SANDTABLEOWNERINFO, guildName) == 56 && sizeof(MSG_RESP_SANDTABLEOWNERINFO) == 96);

// The answer to an attack on another player's sand-table field.
struct [[gnu::packed]] MSG_RESP_SANDTABLEPLAYER {
    enum Result : uint32_t { kFound = 0, kOwnerAway = 1, kOwnerShielded = 2 };
    static constexpr uint16_t kId = 2108;
    AnswerHead head;
    uint32_t result;  // 0 when the battle may begin
    int64_t ownerId;
};
static_assert(offsetof(MSG_RESP_SANDTABLEPLAYER, ownerId) == 8 && sizeof(MSG_RESP_SANDTABLEPLAYER) == 16);

// A monster of the sand table's hero battles.
struct [[gnu::packed]] SandTableMonster {
    uint8_t heroId;
    uint8_t reserved1;
    uint16_t baseId;
    uint8_t level;
    uint8_t skillLevelIndex;  // 0 for level 1
    uint8_t talentId;
    uint8_t reserved7;
    uint16_t x;
    uint8_t reserved10[2];
    uint16_t y;
    uint8_t reserved14[2];
};
static_assert(sizeof(SandTableMonster) == 16);

// A player's hero in the sand table's hero battles.
struct [[gnu::packed]] SandTableHero {
    uint8_t heroId;
    uint8_t hallowId;
    uint16_t baseId;
    uint8_t level;
    uint8_t skillLevel;
    uint8_t talentId;
    uint8_t posyLevel;
    Packed<uint16_t> posyIds[4];
    uint16_t x;
    uint8_t reserved18[2];
    uint16_t y;
    uint8_t reserved22[2];
};
static_assert(sizeof(SandTableHero) == 24);

struct [[gnu::packed]] MSG_RESP_FINISHPVPFIELD {
    static constexpr uint16_t kId = 2111;
    AnswerHead head;
};

struct [[gnu::packed]] MSG_RESP_UPDATESANDTABLEESSENCE {
    static constexpr uint16_t kId = 2112;
    AnswerHead head;
};

struct [[gnu::packed]] MSG_RESP_SP_INFO {
    static constexpr uint16_t kId = 2113;
    AnswerHead head;
};

struct [[gnu::packed]] MSG_RESP_SANDTABLEBUILDINFO {
    static constexpr uint16_t kId = 2116;
    AnswerHead head;
};

struct [[gnu::packed]] MSG_RESP_SANDTABLEVENT {
    static constexpr uint16_t kId = 2117;
    AnswerHead head;
};

struct [[gnu::packed]] MSG_RESP_SANDTABLEECTYPE {
    static constexpr uint16_t kId = 2118;
    AnswerHead head;
};

// A fight with the monsters of a sand-table cell.
struct [[gnu::packed]] MSG_RESP_SAND_TABLE_BATTLE {
    enum Result : uint8_t { kFight = 0, kRefused = 1 };
    static constexpr uint16_t kId = 2121;
    AnswerHead head;
    uint8_t result;  // 0 when the battle may begin
    uint8_t reserved5;
    uint8_t monsterCount;
    uint8_t heroCount;
    SandTableMonster monsters[9];
    SandTableHero heroes[9];
};
static_assert(offsetof(MSG_RESP_SAND_TABLE_BATTLE, heroes) == 152 && sizeof(MSG_RESP_SAND_TABLE_BATTLE) == 368);

struct [[gnu::packed]] MSG_RESP_SAND_TABLE_BATTLE_RESULT {
    static constexpr uint16_t kId = 2122;
    AnswerHead head;
    uint8_t reserved4[2];
    uint8_t won;
    uint8_t reserved7[33];
    uint8_t kind;
};
static_assert(offsetof(MSG_RESP_SAND_TABLE_BATTLE_RESULT, kind) == 40);

// A snatch on the sand table: the game makes a battle result of it.
struct [[gnu::packed]] MSG_RESP_SANDTABLEBATTLESNATCH {
    enum Result : uint8_t { kSnatched = 0, kRefused = 1 };
    static constexpr uint16_t kId = 2124;
    AnswerHead head;
    uint8_t result;  // 0 when it came off
    uint8_t reserved5[3];
    uint32_t gained;
    uint16_t itemId;
    uint8_t count;
    uint8_t reserved15;
    uint8_t detail[24];
};
static_assert(offsetof(MSG_RESP_SANDTABLEBATTLESNATCH, detail) == 16 && sizeof(MSG_RESP_SANDTABLEBATTLESNATCH) == 40);

struct [[gnu::packed]] MSG_RESP_GAINSANDTABLEBUILDRES {
    static constexpr uint16_t kId = 2128;
    AnswerHead head;
};

struct [[gnu::packed]] MSG_RESP_UPGRADESANDTABLERESBUILD {
    static constexpr uint16_t kId = 2130;
    AnswerHead head;
};

// The rewards of a sand-table event; the answer is as long as its items.
struct [[gnu::packed]] MSG_RESP_GETCURRENTEVENT {
    static constexpr uint16_t kId = 2131;
    AnswerHead head;
    int16_t count;
    ItemInfo items[10];
};
static_assert(offsetof(MSG_RESP_GETCURRENTEVENT, items) == 6 && sizeof(MSG_RESP_GETCURRENTEVENT) == 46);

// A fight with another player's heroes on the sand table.
struct [[gnu::packed]] MSG_RESP_SAND_TABLE_PVP {
    static constexpr uint16_t kId = 2132;
    AnswerHead head;
    uint8_t reserved4[4];
    int64_t opponentId;
    uint8_t reserved16[32];
    uint8_t opponentCount;
    uint8_t ownCount;
    uint8_t reserved50[2];
    SandTableHero opponents[9];
    SandTableHero own[9];
};
static_assert(offsetof(MSG_RESP_SAND_TABLE_PVP, opponents) == 52 && offsetof(MSG_RESP_SAND_TABLE_PVP, own) == 268 &&
              sizeof(MSG_RESP_SAND_TABLE_PVP) == 484);

struct [[gnu::packed]] MSG_RESP_UPDATESANDTABLEOWNERINFO {
    static constexpr uint16_t kId = 2133;
    AnswerHead head;
};

struct [[gnu::packed]] MSG_RESP_SANDTABLEADVANCEDEVENT {
    static constexpr uint16_t kId = 2135;
    AnswerHead head;
};

struct [[gnu::packed]] MSG_RESP_SANDTABLEADVANCEDEVENT_TRIGGER {
    static constexpr uint16_t kId = 2137;
    AnswerHead head;
};

struct [[gnu::packed]] MSG_RESP_UPDATECHESTINFO {
    static constexpr uint16_t kId = 2138;
    AnswerHead head;
};

struct [[gnu::packed]] MSG_RESP_UPDATEADVANCEDEVENT {
    static constexpr uint16_t kId = 2139;
    AnswerHead head;
};

struct [[gnu::packed]] MSG_RESP_UPDATERANDOMSHOPINFO {
    static constexpr uint16_t kId = 2140;
    AnswerHead head;
};

struct [[gnu::packed]] MSG_RESP_CHESTOPEN {
    static constexpr uint16_t kId = 2142;
    AnswerHead head;
};

// A fight with the sand table's world boss, beside an ally's heroes.
struct [[gnu::packed]] MSG_RESP_SAND_TABLE_BOSS {
    static constexpr uint16_t kId = 2144;
    AnswerHead head;
    uint8_t reserved4[4];
    int64_t allyId;
    uint8_t reserved16[32];
    int32_t bossMaxHp;
    int32_t bossHp;
    uint8_t bossId;
    uint8_t reserved57;
    uint16_t bossBaseId;
    uint8_t bossLevel;
    uint8_t bossSkillLevelIndex;
    uint8_t bossTalentId;
    uint8_t reserved63;
    int32_t bossX;
    int32_t bossY;
    uint8_t monsterCount;
    uint8_t allyCount;
    uint8_t ownCount;
    uint8_t reserved75;
    SandTableMonster monsters[9];
    SandTableHero allies[9];
    SandTableHero own[9];
};
static_assert(offsetof(MSG_RESP_SAND_TABLE_BOSS, bossId) == 56 && offsetof(MSG_RESP_SAND_TABLE_BOSS, monsters) == 76 &&
              offsetof(MSG_RESP_SAND_TABLE_BOSS, allies) == 220 && offsetof(MSG_RESP_SAND_TABLE_BOSS, own) == 436 &&
              sizeof(MSG_RESP_SAND_TABLE_BOSS) == 652);

struct [[gnu::packed]] MSG_RESP_ADDATTACKBOSSNUM {
    static constexpr uint16_t kId = 2146;
    AnswerHead head;
};

struct [[gnu::packed]] MSG_RESP_UPDATESANDTABLEBOSSINFO {
    static constexpr uint16_t kId = 2147;
    AnswerHead head;
};

struct [[gnu::packed]] MSG_RESP_SANDTABLEBOSSATTACKFRIENDINFO {
    static constexpr uint16_t kId = 2149;
    AnswerHead head;
};

// One hero of a friend's line-up, with what its figures need.
struct [[gnu::packed]] FriendLineupHero {
    int32_t exp;
    uint32_t skillExp;
    uint16_t baseId;
    uint8_t talentId;
    uint8_t teamSlot;  // 0 for none, else counted from 1 through teams of 20
};
static_assert(sizeof(FriendLineupHero) == 12);

constexpr size_t kFriendLineupHeroes = 20;

// A friend's line-up, for the world boss.
struct [[gnu::packed]] MSG_RESP_SANDTABLEINVITEFRIENDLINEUPINFO {
    static constexpr uint16_t kId = 2152;
    AnswerHead head;
    uint8_t reserved4[12];
    int64_t friendId;
    uint8_t heroCount;
    uint8_t reserved25[3];
    FriendLineupHero heroes[kFriendLineupHeroes];
    uint8_t reserved268[12];
};
static_assert(offsetof(MSG_RESP_SANDTABLEINVITEFRIENDLINEUPINFO, heroes) == 28 &&
              sizeof(MSG_RESP_SANDTABLEINVITEFRIENDLINEUPINFO) == 280);

struct [[gnu::packed]] MSG_RESP_SANDSHOPINFO {
    static constexpr uint16_t kId = 2155;
    AnswerHead head;
};
