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
    // Together with userId this matches the two ids of MSG_RESP_SANDTABLEPVPFIELD_TEMP: the record
    // is filed under userId, while holderId says who has the field.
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
    // A cell id takes four bytes here, two in the building and event records and one in the field
    // records, so its type has to be looked up for the message at hand.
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

// Differs from MSG_REQUEST_GAINSANDTABLEBUILDRES in kId alone: the same four-byte cell id follows
// the head in both, so the wrong type would compile and fit.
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
    // One byte: cell 300 would go out as 44, since 300 - 256 = 44. An id taken from one of the
    // wider fields has to be below 256.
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
    // Counts from 0 as in MSG_RESP_CHESTOPEN, so the last of the three boxes is 2.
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
    // Puts the friend's id at 24, where MSG_REQUEST_BOSSFRIENDLINEUP has it too, there behind
    // sixteen bare bytes.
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

// ---- Records inside the answers

// A resource building on its cell.
struct [[gnu::packed]] MSG_RESP_SANDTABLEBUILDINFO_TEMP {
    // Signed because of the -1; 0 is not the marker. Test it before the other fields of the entry
    // are used.
    int16_t cellId;  // -1 for an empty entry
    uint8_t level;
    uint8_t reserved3;
    int32_t unused;
    int32_t stored;
};
static_assert(offsetof(MSG_RESP_SANDTABLEBUILDINFO_TEMP, stored) == 8 && sizeof(MSG_RESP_SANDTABLEBUILDINFO_TEMP) == 12);

// An event (its id) or a monster team (its team id) on its cell.
struct [[gnu::packed]] MSG_RESP_SANDTABLEVENT_TEMP {
    static constexpr uint8_t kConsumed = 1;
    int16_t cellId;  // -1 for an empty entry
    // Which of the two ids it is depends on the message around it: MSG_RESP_SANDTABLEVENT lists
    // events and MSG_RESP_SANDTABLEECTYPE lists monster teams, both in this record.
    uint16_t id;
    uint8_t state;  // kConsumed once beaten or taken
    uint8_t extra;
};
static_assert(sizeof(MSG_RESP_SANDTABLEVENT_TEMP) == 6);

// A field that players hold in turn.
struct [[gnu::packed]] MSG_RESP_SANDTABLEPVPFIELD_TEMP {
    // The key of the record, not the holder: when a field changes hands it is holderId that
    // differs, while userId still finds the record.
    int64_t userId;  // the record is filed under it
    int64_t holderId;
    int32_t secondsHeld;
    int32_t holderStored;  // what waits for the holder
    int32_t exp;
    int32_t waiting;  // what waits to be collected
    // Two spare bytes bring the single byte of cellId to 34, and 35 + 13 = 48 gives the stride of
    // the `fields` list.
    uint8_t reserved32[2];
    uint8_t cellId;
    uint8_t reserved35[13];
};
static_assert(offsetof(MSG_RESP_SANDTABLEPVPFIELD_TEMP, waiting) == 28 &&
              offsetof(MSG_RESP_SANDTABLEPVPFIELD_TEMP, cellId) == 34 && sizeof(MSG_RESP_SANDTABLEPVPFIELD_TEMP) == 48);

struct [[gnu::packed]] ChestBox {
    uint8_t reserved0;
    uint8_t opened;
    uint16_t itemId;
    uint16_t count;
};
static_assert(sizeof(ChestBox) == 6);

// A treasure chest of three boxes; each box costs the price of the number of boxes already opened.
struct [[gnu::packed]] ChestInfo {
    enum State : uint8_t { kNone = 0, kPresent = 1, kReplaced = 2, kEmptied = 3 };
    int16_t cellId;  // -1 for none
    uint8_t state;
    uint8_t reserved3;
    // Indexed by how many boxes are open, not by which box is picked: with one open, either of the
    // others costs prices[1]. Once all three are open there is no entry left, so the count must be
    // checked before it is used as an index.
    Packed<uint32_t> prices[3];
    uint32_t seconds;
    uint32_t extra;
    ChestBox boxes[3];
};
// 2 + 1 + 1 + 12 = 16 bytes lie before `seconds`, and three boxes of 6 from byte 24 on end at 42.
// Two answers embed the chest, at byte 28 and at byte 4, so its length counts in their layouts
// too.
static_assert(offsetof(ChestInfo, seconds) == 16 && offsetof(ChestInfo, boxes) == 24 && sizeof(ChestInfo) == 42);

// A good of the event shop.
struct [[gnu::packed]] EventShopSlot {
    uint16_t slot;
    uint16_t itemId;
    uint16_t count;
    uint16_t priceKind;
    int32_t price;
    uint8_t bought;
    uint8_t reserved13[3];
};
static_assert(offsetof(EventShopSlot, price) == 8 && sizeof(EventShopSlot) == 16);

// A friend who may lend a line-up against the world boss.
struct [[gnu::packed]] BossFriend {
    FixedText<32> name;
    int64_t userId;
    int32_t battlePower;
    uint32_t cooldown;  // seconds until the line-up may be borrowed again
    // Eight spare bytes round a friend to 56, the stride of the ten-place lists in
    // MSG_RESP_SANDTABLEADVANCEDEVENT and MSG_RESP_SANDTABLEBOSSATTACKFRIENDINFO.
    int32_t reserved48[2];
};
static_assert(offsetof(BossFriend, cooldown) == 44 && sizeof(BossFriend) == 56);

// ---- Answers

struct [[gnu::packed]] MSG_RESP_SANDTABLEPVPFIELD {
    static constexpr uint16_t kId = 2102;
    AnswerHead head;
    uint8_t reserved4;
    uint8_t count;
    uint8_t reserved6[10];
    // 16 + 21 * 48 = 1024 exactly. A count above 21 must not be followed, as there is no 22nd
    // place behind it.
    MSG_RESP_SANDTABLEPVPFIELD_TEMP fields[21];  // as many as a message holds
};
static_assert(offsetof(MSG_RESP_SANDTABLEPVPFIELD, fields) == 16 && sizeof(MSG_RESP_SANDTABLEPVPFIELD) == 1024);

struct [[gnu::packed]] MSG_RESP_COLLECTPVPFIELD {
    enum Result : int32_t { kCollected = 0, kNothing = 1 };
    static constexpr uint16_t kId = 2104;
    AnswerHead head;
    int32_t result;
    uint8_t reserved8[32];
    int64_t holderId;
    uint8_t reserved48[18];
    uint8_t cellId;
    uint8_t reserved67;
};
static_assert(offsetof(MSG_RESP_COLLECTPVPFIELD, holderId) == 40 && offsetof(MSG_RESP_COLLECTPVPFIELD, cellId) == 66 &&
              sizeof(MSG_RESP_COLLECTPVPFIELD) == 68);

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
    // One less than the level: 4 stands for level 5. SandTableHero has a plain skillLevel at the
    // same offset 5, so the byte can't be copied from one record to the other as it is.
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
    // These four ids put x at 16 and make the hero 24 bytes long, against 16 for a monster; the
    // offsets in the battle answers follow from the two sizes.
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
    uint8_t reserved4[12];
    // One record of the same form as in the `fields` list of MSG_RESP_SANDTABLEPVPFIELD, at byte
    // 16 in both, so 16 + 48 = 64 bytes in all.
    MSG_RESP_SANDTABLEPVPFIELD_TEMP field;
};
static_assert(offsetof(MSG_RESP_FINISHPVPFIELD, field) == 16 && sizeof(MSG_RESP_FINISHPVPFIELD) == 64);

struct [[gnu::packed]] MSG_RESP_UPDATESANDTABLEESSENCE {
    static constexpr uint16_t kId = 2112;
    AnswerHead head;
    // The new figure for `waiting` in the record that userId picks out; neither holderStored nor
    // the cell id is sent along.
    int32_t waiting;
    uint8_t reserved8[8];
    int64_t userId;  // of the record
    int64_t holderId;
};
static_assert(offsetof(MSG_RESP_UPDATESANDTABLEESSENCE, userId) == 16 && sizeof(MSG_RESP_UPDATESANDTABLEESSENCE) == 32);

// The map information: action points, experience, where the team stands, and the essences.
struct [[gnu::packed]] MSG_RESP_SP_INFO {
    static constexpr uint16_t kId = 2113;
    AnswerHead head;
    // A remaining time, not a clock reading, so it has to be counted down from the moment the
    // message arrives.
    int32_t spRestoreSeconds;  // until the next action point
    int32_t spPurchases;       // today
    uint16_t sp;
    uint8_t reserved14[2];
    uint32_t exp;
    uint16_t heroCellId;
    uint8_t reserved22[2];
    uint32_t blueEssence;
    uint32_t redEssence;
};
static_assert(offsetof(MSG_RESP_SP_INFO, exp) == 16 && offsetof(MSG_RESP_SP_INFO, heroCellId) == 20 &&
              offsetof(MSG_RESP_SP_INFO, redEssence) == 28 && sizeof(MSG_RESP_SP_INFO) == 32);

// The fixed length of three lists: buildings, events and monsters. Their messages are 16 + 16 * 12
// = 208, 24 + 16 * 6 = 120 and 16 + 16 * 6 = 112 bytes long, so another number here fails all
// three size checks.
constexpr size_t kSandTableListEntries = 16;

struct [[gnu::packed]] MSG_RESP_SANDTABLEBUILDINFO {
    static constexpr uint16_t kId = 2116;
    AnswerHead head;
    // Signed, so a loop bound taken from it has to be held between 0 and 16. An entry can be empty
    // as well, which its cellId of -1 shows.
    int16_t count;
    uint8_t reserved6[10];
    MSG_RESP_SANDTABLEBUILDINFO_TEMP buildings[kSandTableListEntries];
};
static_assert(offsetof(MSG_RESP_SANDTABLEBUILDINFO, buildings) == 16 && sizeof(MSG_RESP_SANDTABLEBUILDINFO) == 208);

struct [[gnu::packed]] MSG_RESP_SANDTABLEVENT {
    static constexpr uint16_t kId = 2117;
    AnswerHead head;
    uint8_t reserved4[4];
    // At byte 8, whereas MSG_RESP_SANDTABLEECTYPE has its count at 4 and its list at 16 instead of
    // 24. The records inside are alike, the messages around them are not.
    int16_t count;
    uint8_t reserved10[14];
    MSG_RESP_SANDTABLEVENT_TEMP events[kSandTableListEntries];
};
static_assert(offsetof(MSG_RESP_SANDTABLEVENT, count) == 8 && offsetof(MSG_RESP_SANDTABLEVENT, events) == 24 &&
              sizeof(MSG_RESP_SANDTABLEVENT) == 120);

struct [[gnu::packed]] MSG_RESP_SANDTABLEECTYPE {
    static constexpr uint16_t kId = 2118;
    AnswerHead head;
    int16_t count;
    uint8_t reserved6[10];
    MSG_RESP_SANDTABLEVENT_TEMP monsters[kSandTableListEntries];
};
static_assert(offsetof(MSG_RESP_SANDTABLEECTYPE, monsters) == 16 && sizeof(MSG_RESP_SANDTABLEECTYPE) == 112);

// A fight with the monsters of a sand-table cell.
struct [[gnu::packed]] MSG_RESP_SAND_TABLE_BATTLE {
    enum Result : uint8_t { kFight = 0, kRefused = 1 };
    static constexpr uint16_t kId = 2121;
    AnswerHead head;
    uint8_t result;  // 0 when the battle may begin
    uint8_t reserved5;
    // Bounded, like heroCount, by the nine places of its list. The offsets are fixed: heroes begin
    // at 8 + 9 * 16 = 152 however few monsters there are.
    uint8_t monsterCount;
    uint8_t heroCount;
    SandTableMonster monsters[9];
    SandTableHero heroes[9];
};
static_assert(offsetof(MSG_RESP_SAND_TABLE_BATTLE, heroes) == 152 && sizeof(MSG_RESP_SAND_TABLE_BATTLE) == 368);

// A reward of a sand-table battle: 1 red essence, 2 blue essence, 3 sand-table experience, 4 money, 5 crystal.
struct [[gnu::packed]] SandTableReward {
    enum Kind : uint8_t { kRedEssence = 1, kBlueEssence = 2, kExp = 3, kMoney = 4, kCrystal = 5 };
    uint8_t kind;
    uint8_t reserved1;
    uint16_t amount;
};
static_assert(sizeof(SandTableReward) == 4);

// The end of a sand-table battle. A boss's result marks byte 40, inside the seventh reward, so it has six at most.
struct [[gnu::packed]] MSG_RESP_SAND_TABLE_BATTLE_RESULT {
    static constexpr uint16_t kId = 2122;
    static constexpr uint8_t kBossKind = 2;
    // 16 + 6 * 4 = 40 is the byte of `kind`, so a seventh reward would lie on top of it and the
    // three bytes behind. `rewards` has six places too, and a walk by rewardCount has to stop
    // there.
    static constexpr size_t kBossRewards = 6;
    AnswerHead head;
    uint16_t monsterTeamId;
    uint8_t won;  // 1 for a victory
    uint8_t reserved7;
    uint16_t itemId;
    uint8_t reserved10[2];
    uint16_t itemCount;
    uint8_t rewardCount;
    uint8_t reserved15;
    SandTableReward rewards[6];
    uint8_t kind;  // kBossKind for the world boss
    uint8_t reserved41[3];
};
static_assert(offsetof(MSG_RESP_SAND_TABLE_BATTLE_RESULT, won) == 6 &&
              offsetof(MSG_RESP_SAND_TABLE_BATTLE_RESULT, rewards) == 16 &&
              offsetof(MSG_RESP_SAND_TABLE_BATTLE_RESULT, kind) == 40 && sizeof(MSG_RESP_SAND_TABLE_BATTLE_RESULT) == 44);

// A monster passed for gems on the sand table: the game makes a won battle result of what it brought.
struct [[gnu::packed]] MSG_RESP_SANDTABLEBATTLESNATCH {
    enum Result : uint8_t { kSnatched = 0, kRefused = 1 };
    static constexpr uint16_t kId = 2124;
    AnswerHead head;
    uint8_t result;  // 0 when it came off
    uint8_t reserved5[3];
    // Four bytes wide, where MSG_RESP_SAND_TABLE_BATTLE_RESULT has two for its itemId. Making such
    // a result from this answer narrows the id, which fits up to 65535.
    uint32_t itemId;  // 0 for none
    uint16_t itemCount;
    uint8_t rewardCount;
    uint8_t reserved15;
    SandTableReward rewards[6];
};
static_assert(offsetof(MSG_RESP_SANDTABLEBATTLESNATCH, itemCount) == 12 &&
              offsetof(MSG_RESP_SANDTABLEBATTLESNATCH, rewardCount) == 14 &&
              offsetof(MSG_RESP_SANDTABLEBATTLESNATCH, rewards) == 16 && sizeof(MSG_RESP_SANDTABLEBATTLESNATCH) == 40);

struct [[gnu::packed]] MSG_RESP_GAINSANDTABLEBUILDRES {
    static constexpr uint16_t kId = 2128;
    AnswerHead head;
    int32_t cellId;
    int32_t stored;
};
static_assert(sizeof(MSG_RESP_GAINSANDTABLEBUILDRES) == 12);

struct [[gnu::packed]] MSG_RESP_UPGRADESANDTABLERESBUILD {
    static constexpr uint16_t kId = 2130;
    AnswerHead head;
    int32_t cellId;
    // MSG_RESP_GAINSANDTABLEBUILDRES has cellId and stored at the same offsets, 4 and 8; this
    // answer goes on with the level at 12.
    int32_t stored;
    uint8_t level;
    uint8_t reserved13[3];
};
static_assert(offsetof(MSG_RESP_UPGRADESANDTABLERESBUILD, level) == 12 && sizeof(MSG_RESP_UPGRADESANDTABLERESBUILD) == 16);

// The rewards of a sand-table event; the answer is as long as its items.
struct [[gnu::packed]] MSG_RESP_GETCURRENTEVENT {
    static constexpr uint16_t kId = 2131;
    AnswerHead head;
    // The struct is the longest form. Three items arrive as 6 + 3 * 4 = 18 bytes, so a check for
    // the full 46 would turn a good answer away; the length has to be held against the count
    // instead.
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
    // Each side has nine places of SandTableHero: 52 + 9 * 24 = 268 starts the own team, and 268 +
    // 216 = 484 ends the message. Neither count may lead past 9.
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
    static constexpr int32_t kIgnored = 1;
    AnswerHead head;
    uint8_t reserved4[12];
    int32_t kind;
    uint8_t reserved20[12];
    // This update has part of a field record: userId, holderStored and waiting are not in it, so a
    // record already kept has to hold on to its own values for those.
    int64_t holderId;
    int32_t secondsHeld;
    uint8_t reserved44[4];
    int32_t exp;
    uint8_t reserved52[6];
    uint8_t cellId;
    uint8_t reserved59;
};
static_assert(offsetof(MSG_RESP_UPDATESANDTABLEOWNERINFO, holderId) == 32 &&
              offsetof(MSG_RESP_UPDATESANDTABLEOWNERINFO, exp) == 48 &&
              offsetof(MSG_RESP_UPDATESANDTABLEOWNERINFO, cellId) == 58 && sizeof(MSG_RESP_UPDATESANDTABLEOWNERINFO) == 60);

// The advanced event, the treasure chest and the world boss, as they stand.
struct [[gnu::packed]] MSG_RESP_SANDTABLEADVANCEDEVENT {
    static constexpr uint16_t kId = 2135;
    AnswerHead head;
    uint8_t reserved4[12];
    int16_t eventCellId;  // -1 for none
    uint8_t eventDone;
    uint8_t reserved19[5];
    int32_t chestPresent;
    ChestInfo chest;
    uint8_t reserved70[90];
    uint32_t bossSeconds;
    // With 0 here the boss's other numbers describe nothing, so this is the field to test first.
    uint32_t bossId;  // 0 for none
    uint32_t bossMaxHp;
    uint32_t bossHp;
    uint32_t freeAttackSeconds;
    uint8_t freeAttacks;
    uint8_t reserved181[11];
    // 192 + 10 * 56 = 752. The ten is written out, as kBossFriends is declared further down; a
    // change to that constant leaves this list as it is.
    BossFriend attackers[10];
};
static_assert(offsetof(MSG_RESP_SANDTABLEADVANCEDEVENT, chest) == 28 &&
              offsetof(MSG_RESP_SANDTABLEADVANCEDEVENT, bossSeconds) == 160 &&
              offsetof(MSG_RESP_SANDTABLEADVANCEDEVENT, freeAttacks) == 180 &&
              offsetof(MSG_RESP_SANDTABLEADVANCEDEVENT, attackers) == 192 && sizeof(MSG_RESP_SANDTABLEADVANCEDEVENT) == 752);

struct [[gnu::packed]] MSG_RESP_SANDTABLEADVANCEDEVENT_TRIGGER {
    static constexpr uint16_t kId = 2137;
    // The two constants share the value 1 but not their use: this one is a mask for &, so that a
    // result of 3 still says a chest is waiting, while kNewChest is compared with `kind` as a
    // whole.
    static constexpr uint8_t kChestWaiting = 1;  // bit 0 of the result: an older chest stands
    static constexpr uint8_t kNewChest = 1;      // the kind
    AnswerHead head;
    uint8_t result;
    uint8_t kind;
};
static_assert(sizeof(MSG_RESP_SANDTABLEADVANCEDEVENT_TRIGGER) == 6);

struct [[gnu::packed]] MSG_RESP_UPDATECHESTINFO {
    static constexpr uint16_t kId = 2138;
    AnswerHead head;
    // The whole chest is sent, 4 + 42 = 46 bytes, so one kept from before can be replaced outright
    // with its state, prices and boxes.
    ChestInfo chest;
};
static_assert(sizeof(MSG_RESP_UPDATECHESTINFO) == 46);

struct [[gnu::packed]] MSG_RESP_UPDATEADVANCEDEVENT {
    static constexpr uint16_t kId = 2139;
    AnswerHead head;
    // Unsigned, while MSG_RESP_SANDTABLEADVANCEDEVENT has it signed with -1 for none: the bytes of
    // that -1 would read as 65535 here, which does not compare equal to -1.
    uint16_t eventCellId;
    uint8_t eventDone;
    uint8_t reserved7;
};
static_assert(sizeof(MSG_RESP_UPDATEADVANCEDEVENT) == 8);

// Also the length of `goods` in MSG_RESP_SANDSHOPINFO, so both shops change together: 8 + 6 * 16 =
// 104 and 16 + 6 * 16 = 112 bytes.
constexpr size_t kEventShopSlots = 6;

struct [[gnu::packed]] MSG_RESP_UPDATERANDOMSHOPINFO {
    static constexpr uint16_t kId = 2140;
    AnswerHead head;
    int32_t count;
    EventShopSlot slots[kEventShopSlots];
};
static_assert(offsetof(MSG_RESP_UPDATERANDOMSHOPINFO, slots) == 8 && sizeof(MSG_RESP_UPDATERANDOMSHOPINFO) == 104);

struct [[gnu::packed]] MSG_RESP_CHESTOPEN {
    enum Result : int32_t { kOpened = 0, kRefused = 1 };
    static constexpr uint16_t kId = 2142;
    AnswerHead head;
    int32_t result;
    uint8_t box;  // 0 to 2
    uint8_t reserved9;
    uint16_t itemId;
    uint16_t count;
    uint8_t reserved14[2];
};
static_assert(offsetof(MSG_RESP_CHESTOPEN, itemId) == 10 && sizeof(MSG_RESP_CHESTOPEN) == 16);

// A fight with the sand table's world boss, beside an ally's heroes.
struct [[gnu::packed]] MSG_RESP_SAND_TABLE_BOSS {
    static constexpr uint16_t kId = 2144;
    AnswerHead head;
    uint8_t reserved4[4];
    int64_t allyId;
    uint8_t reserved16[32];
    int32_t bossMaxHp;
    int32_t bossHp;
    // One byte here against four in MSG_RESP_SANDTABLEADVANCEDEVENT and
    // MSG_RESP_UPDATESANDTABLEBOSSINFO, so an id above 255 does not fit this answer.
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
    // Three lists of nine in a row: 76 + 144 = 220 starts the allies and 220 + 216 = 436 the own
    // team, which ends at 652. Each has its own count, to be held to 9.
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
    uint8_t freeAttacks;
    uint8_t reserved5[3];
    uint32_t seconds;  // until the next free attack
};
static_assert(sizeof(MSG_RESP_ADDATTACKBOSSNUM) == 12);

struct [[gnu::packed]] MSG_RESP_UPDATESANDTABLEBOSSINFO {
    static constexpr uint16_t kId = 2147;
    AnswerHead head;
    // These four numbers come in the order of bossSeconds, bossId, bossMaxHp and bossHp in
    // MSG_RESP_SANDTABLEADVANCEDEVENT, there from byte 160 and here from byte 4.
    uint32_t seconds;
    uint32_t bossId;
    uint32_t maxHp;
    uint32_t hp;
};
static_assert(sizeof(MSG_RESP_UPDATESANDTABLEBOSSINFO) == 20);

constexpr size_t kBossFriends = 10;

struct [[gnu::packed]] MSG_RESP_SANDTABLEBOSSATTACKFRIENDINFO {
    static constexpr uint16_t kId = 2149;
    AnswerHead head;
    uint8_t reserved4[12];
    // Up to kBossFriends, as 24 + 10 * 56 = 584 closes the message; being signed, it needs a lower
    // bound of 0 too.
    int32_t count;
    uint8_t reserved20[4];
    BossFriend friends[kBossFriends];
};
static_assert(offsetof(MSG_RESP_SANDTABLEBOSSATTACKFRIENDINFO, friends) == 24 &&
              sizeof(MSG_RESP_SANDTABLEBOSSATTACKFRIENDINFO) == 584);

// One hero of a friend's line-up, with what its figures need.
struct [[gnu::packed]] FriendLineupHero {
    int32_t exp;
    uint32_t skillExp;
    uint16_t baseId;
    uint8_t talentId;
    // Take 1 off, then divide by 20 for the team and use the remainder for the place: 45 gives 44
    // / 20 = 2 and 44 % 20 = 4, the third team's fifth place. Sort out 0 first, since 0 - 1 leaves
    // a remainder of -1.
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
    // Bounded by kFriendLineupHeroes: 28 + 20 * 12 = 268 is where the list ends and the spare tail
    // begins.
    uint8_t heroCount;
    uint8_t reserved25[3];
    FriendLineupHero heroes[kFriendLineupHeroes];
    uint8_t reserved268[12];
};
static_assert(offsetof(MSG_RESP_SANDTABLEINVITEFRIENDLINEUPINFO, heroes) == 28 &&
              sizeof(MSG_RESP_SANDTABLEINVITEFRIENDLINEUPINFO) == 280);

// A good of the sand-table shop; an item id of 0 ends the list.
struct [[gnu::packed]] SandShopGood {
    uint8_t bought;
    uint8_t priceKind;
    uint8_t reserved2[2];
    int32_t price;
    int32_t count;
    // Six goods leave no place for a closing 0, so a loop has to end at kEventShopSlots as well;
    // the message has no count to go by.
    int32_t itemId;
};
static_assert(sizeof(SandShopGood) == 16);

struct [[gnu::packed]] MSG_RESP_SANDSHOPINFO {
    static constexpr uint16_t kId = 2155;
    AnswerHead head;
    uint8_t reserved4[4];
    // A point in time, not a time left: what remains is this minus the server's present time, and
    // a local clock that differs from it would give another result.
    uint32_t endTime;  // on the server's clock
    uint8_t reserved12[4];
    SandShopGood goods[kEventShopSlots];
};
static_assert(offsetof(MSG_RESP_SANDSHOPINFO, goods) == 16 && sizeof(MSG_RESP_SANDSHOPINFO) == 112);
