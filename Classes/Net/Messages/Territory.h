// The territory war and its strongholds (judian).
#pragma once

#include "Net/Messages/Wire.h"

// Fixes the byte layout of the territory war's messages: requests start with an eight-byte
// MsgHead, answers with a four-byte AnswerHead, and each carries its message number in kId. A
// request's answer has the next number, as 3300 is answered by 3301; answers such as 3328, 3346
// and 3355 have no request of their own. Shared records (heroes, line-ups, nodes, reward pairs)
// are embedded whole, so a change to one moves the fields of every message that holds it. Packing
// rules out padding, and reserved fields are named by their byte offset in their struct. The rank
// type is itself a message field, so its 32-bit width is part of the layout.
enum class TERRIROTY_RANK_TYPE : int32_t { Person = 1, Guild = 2, World = 3 };

// A hero of a territory-war team, as the line-up messages and the stronghold battles carry it.
struct [[gnu::packed]] JudianHero {
    // Counts from 1, so a zeroed record names no cell of the grid.
    uint8_t cell;  // 1 to 9 on the 3 x 3 grid
    uint8_t heroId;
    uint16_t baseId;
    int32_t exp;
    uint32_t skillExp;
    uint8_t talentId;
    uint8_t posyLevel;
    uint8_t hallowId;
    // Decides how `life` is read. With 0 here a `life` of 0 says nothing about the hero, who has
    // not fought yet; with 1 here the same 0 means that the hero has fallen. Test this flag before
    // `life`.
    uint8_t hasFought;  // 1: `life` is what the hero has left; cleared by a revive
    Packed<uint16_t> posyIds[4];
    Packed<uint32_t> jewels[4];
    int32_t life;  // with `hasFought`, 0 marks a fallen hero
    uint16_t secondLife;
    uint8_t reserved46[2];
};
// The single bytes fill offsets 0, 1 and 12 to 15, which puts `posyIds` at 16 and `jewels` at 24.
// Nine of these records make up a line-up and five a battle side, so another size would shift
// both.
static_assert(offsetof(JudianHero, hasFought) == 15 && offsetof(JudianHero, jewels) == 24 &&
              offsetof(JudianHero, life) == 40 && sizeof(JudianHero) == 48);

// One team with its place on the map. It travels whole in the request that saves it and in the
// answers 3309, 3311 and 3355; it starts at byte 56 in the request and at byte 16 in those
// answers.
struct [[gnu::packed]] JudianLineup {
    uint8_t reserved0[8];
    // A single byte here, while the move request and its answer carry node ids in 32 bits; an id
    // above 255 would not fit.
    uint8_t nodeId;  // 0 at the guild's birth place
    uint8_t state;
    // Says how many of the nine hero records count. A reader has to hold it to 9 before it walks
    // the array.
    uint8_t count;
    uint8_t team;
    JudianHero heroes[9];
};
// 12 bytes of header and 9 heroes of 48 bytes: 12 + 432 = 444.
static_assert(sizeof(JudianLineup) == 444);

// The state of one stronghold node, as the map pages carry it.
struct [[gnu::packed]] HoldSimInfo {
    uint32_t id;
    uint32_t owner;        // guild id, 0 for none
    uint32_t secondGuild;  // the guild contesting it, or holding it for passage
    // Server time in 32 bits, unlike the 64-bit end time of the war's phase, so widen it before
    // the two are compared.
    uint32_t openTime;     // server time from which the owner's neighbours may pass
    // Written on this side after the record has arrived, so it reflects the local timer and not
    // what the server sent.
    uint8_t timedOut;      // set here when the occupation timer ran out
    // Follows `timedOut` here, but precedes it in MSG_RESP_STRONG_HOLD_INFO. Copy the two bytes by
    // name between these structs, not as a block.
    uint8_t state;         // 2 contested
    uint8_t reserved18[2];
};
static_assert(offsetof(HoldSimInfo, state) == 17 && sizeof(HoldSimInfo) == 20);

struct [[gnu::packed]] TerritoryGuildEntry {
    TerminatedText<32> name;
    int32_t score;
    uint32_t guildId;
};
static_assert(sizeof(TerritoryGuildEntry) == 40);

// Five of these stand in a reward answer and five in each row of the reward list. At 8 bytes each
// they take 40, which puts the amount of item 3001 at byte 48 in both.
struct [[gnu::packed]] TerritoryRewardPair {
    uint32_t itemId;
    uint32_t count;
};

// ---- Requests

struct [[gnu::packed]] MSG_REQUEST_CONSORTIATERRITORYSTATE {
    static constexpr uint16_t kId = 3300;
    MsgHead head;
    int64_t userId;
};
static_assert(sizeof(MSG_REQUEST_CONSORTIATERRITORYSTATE) == 16);

struct [[gnu::packed]] MSG_REQUEST_FORTIFIEDBOSSINFO {
    static constexpr uint16_t kId = 3302;
    MsgHead head;
    int64_t userId;
};
static_assert(sizeof(MSG_REQUEST_FORTIFIEDBOSSINFO) == 16);

struct [[gnu::packed]] MSG_REQUEST_ENTERFORTIFIEDBOSS {
    static constexpr uint16_t kId = 3304;
    MsgHead head;
    int64_t userId;
};
static_assert(sizeof(MSG_REQUEST_ENTERFORTIFIEDBOSS) == 16);

struct [[gnu::packed]] MSG_REQUEST_ATTACKFORTIFIEDBOSS {
    static constexpr uint16_t kId = 3306;
    MsgHead head;
    int64_t userId;
    int32_t damage;
    int32_t bossId;
};
static_assert(offsetof(MSG_REQUEST_ATTACKFORTIFIEDBOSS, bossId) == 20 && sizeof(MSG_REQUEST_ATTACKFORTIFIEDBOSS) == 24);

struct [[gnu::packed]] MSG_REQUEST_JUDIANGETLINEUP {
    static constexpr uint16_t kId = 3308;
    MsgHead head;
    int64_t userId;
};
static_assert(sizeof(MSG_REQUEST_JUDIANGETLINEUP) == 16);

struct [[gnu::packed]] MSG_REQUEST_JUDIANSETLINEUP {
    static constexpr uint16_t kId = 3310;
    MsgHead head;
    int64_t userId;
    uint8_t reserved16[40];
    // 16 bytes of head and user id and 40 reserved bytes come first, so the line-up starts at 56;
    // it ends at 500, where the last four reserved bytes begin.
    JudianLineup lineup;
    uint8_t reserved500[4];
};
static_assert(offsetof(MSG_REQUEST_JUDIANSETLINEUP, lineup) == 56 && sizeof(MSG_REQUEST_JUDIANSETLINEUP) == 504);

struct [[gnu::packed]] MSG_REQUEST_FORTIFIEDRANKINFO {
    static constexpr uint16_t kId = 3314;
    MsgHead head;
    // Stored as the enum itself, not as a plain integer: the enum's underlying type sets this
    // field's size and with it the offsets of `page` and `userIdLow`.
    TERRIROTY_RANK_TYPE kind;
    int32_t page;
    // Only the low 32 bits of the user id, where most requests here send all 64.
    uint32_t userIdLow;
};
static_assert(offsetof(MSG_REQUEST_FORTIFIEDRANKINFO, userIdLow) == 16 && sizeof(MSG_REQUEST_FORTIFIEDRANKINFO) == 20);

struct [[gnu::packed]] MSG_REQUEST_FORTIFIEDREWARD {
    static constexpr uint16_t kId = 3316;
    MsgHead head;
    int64_t userId;
};
static_assert(sizeof(MSG_REQUEST_FORTIFIEDREWARD) == 16);

struct [[gnu::packed]] MSG_REQUEST_TERRIROTYMAPMOVE {
    static constexpr uint16_t kId = 3318;
    MsgHead head;
    int64_t userId;
    // 32 bits wide, although a line-up stores its team number in one byte.
    int32_t team;
    int32_t nodeId;
    uint8_t reserved24[8];
};
static_assert(offsetof(MSG_REQUEST_TERRIROTYMAPMOVE, nodeId) == 20 && sizeof(MSG_REQUEST_TERRIROTYMAPMOVE) == 32);

struct [[gnu::packed]] MSG_REQUEST_TERRIROTYBUILD {
    static constexpr uint16_t kId = 3320;
    MsgHead head;
    int64_t userId;
    uint16_t x;
    uint16_t y;
    uint8_t reserved20[4];
};
static_assert(offsetof(MSG_REQUEST_TERRIROTYBUILD, y) == 18 && sizeof(MSG_REQUEST_TERRIROTYBUILD) == 24);

struct [[gnu::packed]] MSG_REQUEST_TERRITORYGATHER {
    static constexpr uint16_t kId = 3322;
    MsgHead head;
    int64_t userId;
    int32_t nodeId;
    int32_t previousNodeId;
    // Ends at byte 70, and two reserved bytes fill the message to 72. The answer's `name` has 48
    // bytes, so the two text fields differ in size and cannot be copied over each other as blocks
    // of equal length.
    TerminatedText<46> text;
    uint8_t reserved70[2];
};
static_assert(offsetof(MSG_REQUEST_TERRITORYGATHER, text) == 24 && sizeof(MSG_REQUEST_TERRITORYGATHER) == 72);

struct [[gnu::packed]] MSG_REQUEST_GATHERINFO {
    static constexpr uint16_t kId = 3324;
    MsgHead head;
    int64_t userId;
};
static_assert(sizeof(MSG_REQUEST_GATHERINFO) == 16);

struct [[gnu::packed]] MSG_REQUEST_BROKENHOLD {
    static constexpr uint16_t kId = 3326;
    MsgHead head;
    int64_t userId;
    int32_t nodeId;
    uint8_t reserved20[4];
};
static_assert(offsetof(MSG_REQUEST_BROKENHOLD, nodeId) == 16 && sizeof(MSG_REQUEST_BROKENHOLD) == 24);

struct [[gnu::packed]] MSG_REQUEST_JUDIANBATTLE {
    static constexpr uint16_t kId = 3332;
    MsgHead head;
    // Takes the place of the user id that the similar node requests carry, which keeps `nodeId` at
    // byte 16 as in theirs.
    uint8_t reserved8[8];
    int32_t nodeId;
    uint8_t reserved20[4];
};
static_assert(offsetof(MSG_REQUEST_JUDIANBATTLE, nodeId) == 16 && sizeof(MSG_REQUEST_JUDIANBATTLE) == 24);

struct [[gnu::packed]] MSG_REQUEST_FORTIFIEDREWARDLIST {
    static constexpr uint16_t kId = 3334;
    MsgHead head;
    int64_t userId;
    // The group whose rewards are wanted. For a guild of the last season it comes from the
    // `rewardGroup` byte of its history record, widened to 32 bits.
    int32_t group;
    uint32_t forModel;
};
static_assert(offsetof(MSG_REQUEST_FORTIFIEDREWARDLIST, forModel) == 20 &&
              sizeof(MSG_REQUEST_FORTIFIEDREWARDLIST) == 24);

struct [[gnu::packed]] MSG_REQUEST_STRONGHOLDINFO {
    static constexpr uint16_t kId = 3336;
    MsgHead head;
    int64_t userId;
    int32_t nodeId;
    uint8_t reserved20[4];
};
static_assert(offsetof(MSG_REQUEST_STRONGHOLDINFO, nodeId) == 16 && sizeof(MSG_REQUEST_STRONGHOLDINFO) == 24);

struct [[gnu::packed]] MSG_REQUEST_CONSORTIABRONID {
    static constexpr uint16_t kId = 3338;
    MsgHead head;
    int64_t userId;
};
static_assert(sizeof(MSG_REQUEST_CONSORTIABRONID) == 16);

struct [[gnu::packed]] MSG_REQUEST_JUDIANBUFF {
    static constexpr uint16_t kId = 3340;
    MsgHead head;
    int64_t userId;
};
static_assert(sizeof(MSG_REQUEST_JUDIANBUFF) == 16);

struct [[gnu::packed]] MSG_REQUEST_TERRIROTYHISTORYMAP {
    static constexpr uint16_t kId = 3342;
    MsgHead head;
    int64_t userId;
};
static_assert(sizeof(MSG_REQUEST_TERRIROTYHISTORYMAP) == 16);

struct [[gnu::packed]] MSG_REQUEST_MAPHOLDINFO {
    static constexpr uint16_t kId = 3344;
    MsgHead head;
    int64_t userId;
};
static_assert(sizeof(MSG_REQUEST_MAPHOLDINFO) == 16);

struct [[gnu::packed]] MSG_REQUEST_REVIVEJUDIANLINEUP {
    static constexpr uint16_t kId = 3349;
    MsgHead head;
    // The low half of the user id. `team` follows directly at byte 12, so a 64-bit id written here
    // would overwrite the team number.
    uint32_t userIdLow;
    int32_t team;
};
static_assert(offsetof(MSG_REQUEST_REVIVEJUDIANLINEUP, team) == 12 && sizeof(MSG_REQUEST_REVIVEJUDIANLINEUP) == 16);

struct [[gnu::packed]] MSG_REQUEST_TEAMINFO {
    static constexpr uint16_t kId = 3351;
    MsgHead head;
    int64_t userId;
    int32_t nodeId;
    // An answer has room for nine armies, so a node with 20 of them takes three pages.
    int32_t page;
};
static_assert(offsetof(MSG_REQUEST_TEAMINFO, page) == 20 && sizeof(MSG_REQUEST_TEAMINFO) == 24);

struct [[gnu::packed]] MSG_REQUEST_TERRIROTYMAP {
    static constexpr uint16_t kId = 3356;
    MsgHead head;
    int64_t userId;
};
static_assert(sizeof(MSG_REQUEST_TERRIROTYMAP) == 16);

// The head is the whole request, so it sends neither an amount nor a price. The answer brings only
// a result; a stamina value travels in 3346 and 3348.
struct [[gnu::packed]] MSG_REQUEST_BUYJUDIANSTA {
    static constexpr uint16_t kId = 3358;
    MsgHead head;
};

// ---- Answers

struct [[gnu::packed]] MSG_RESP_CONSORTIA_TERRITORY_STATE {
    // Nested, as the Result enums below are, so that names such as kRefused can recur from message
    // to message. The field beside it is a plain integer, so the enum's type does not affect the
    // layout.
    enum State : uint8_t { kNone = 0, kFirstPhase = 1, kSecondPhase = 2 };
    static constexpr uint16_t kId = 3301;
    AnswerHead head;
    uint8_t reserved4[12];
    uint8_t state;  // 0 none, 1 and 2 the two phases
    uint8_t reserved17[7];
    int64_t endTime;  // server time
};
static_assert(offsetof(MSG_RESP_CONSORTIA_TERRITORY_STATE, endTime) == 24 &&
              sizeof(MSG_RESP_CONSORTIA_TERRITORY_STATE) == 32);

struct [[gnu::packed]] MSG_RESP_JUDIANBOSSINFO {
    static constexpr uint16_t kId = 3303;
    AnswerHead head;
    // Unsigned here and signed in MSG_RESP_ENTERJUDIANBOSS. `bossId` also sits elsewhere, at byte
    // 20 here and at 16 there, so the two answers need separate readers.
    uint32_t bossHp;
    uint8_t reserved8[8];
    uint32_t damage;
    uint8_t bossId;
    uint8_t killed;
    uint8_t reserved22[2];
};
static_assert(offsetof(MSG_RESP_JUDIANBOSSINFO, killed) == 21 && sizeof(MSG_RESP_JUDIANBOSSINFO) == 24);

// The territory's boss may be fought; its hero record has come as a dungeon hero before this.
struct [[gnu::packed]] MSG_RESP_ENTERJUDIANBOSS {
    static constexpr uint16_t kId = 3305;
    AnswerHead head;
    int32_t bossHp;  // what is left of it
    uint8_t reserved8[8];
    uint8_t bossId;
    uint8_t reserved17[3];
};
static_assert(offsetof(MSG_RESP_ENTERJUDIANBOSS, bossId) == 16 && sizeof(MSG_RESP_ENTERJUDIANBOSS) == 20);

// The end of a fight with the territory boss.
struct [[gnu::packed]] MSG_CENTERSERVER_ATTACKJUDIANBOSSHP {
    enum Result : uint8_t { kStanding = 0, kFell = 1 };
    static constexpr uint16_t kId = 3307;
    AnswerHead head;
    uint8_t bossId;
    // Bytes 5 to 23, so that `result` comes at 24, away from `bossId`.
    uint8_t reserved5[19];
    uint8_t result;  // 1 when the boss fell
    uint8_t reserved25[3];
    int32_t damage;
    int32_t record;  // above 0 when this fight set the guild's best
};
static_assert(offsetof(MSG_CENTERSERVER_ATTACKJUDIANBOSSHP, result) == 24 &&
              offsetof(MSG_CENTERSERVER_ATTACKJUDIANBOSSHP, damage) == 28 &&
              sizeof(MSG_CENTERSERVER_ATTACKJUDIANBOSSHP) == 36);

struct [[gnu::packed]] MSG_RESP_JUDIAN_GET_LINEUP {
    static constexpr uint16_t kId = 3309;
    AnswerHead head;
    uint8_t reserved4[12];
    JudianLineup lineup;
};
static_assert(offsetof(MSG_RESP_JUDIAN_GET_LINEUP, lineup) == 16 && sizeof(MSG_RESP_JUDIAN_GET_LINEUP) == 460);

// Has the line-up at the same offset as answer 3309 and differs from it only in the result byte at
// 4, which is reserved there.
struct [[gnu::packed]] MSG_RESP_JUDIAN_SET_LINEUP {
    enum Result : uint8_t { kSaved = 0, kRefused = 1 };
    static constexpr uint16_t kId = 3311;
    AnswerHead head;
    uint8_t result;  // 0 saved
    uint8_t reserved5[11];
    JudianLineup lineup;
};
static_assert(offsetof(MSG_RESP_JUDIAN_SET_LINEUP, lineup) == 16 && sizeof(MSG_RESP_JUDIAN_SET_LINEUP) == 460);

// One entry of a territory ranking: a player with his kills, or a guild with its battle power.
struct [[gnu::packed]] TERRIROTY_RANK_INFO {
    // A page has no count of its own, so a reader stops at the first rank of 0 or less, or after
    // ten entries when the page is full.
    int32_t rank;  // from 1; 0 or less ends a page's entries, or marks an own entry that is not ranked
    TerminatedText<32> name;
    uint32_t power;  // the guild kinds
    uint32_t score;
    uint32_t kills;   // the person kind
    int32_t guildId;  // opens the guild's members from the world kind
    uint8_t bannerId;
    uint8_t reserved53[3];
};
static_assert(offsetof(TERRIROTY_RANK_INFO, guildId) == 48 && sizeof(TERRIROTY_RANK_INFO) == 56);

// Part of the message layout, not just a display setting: ten entries of 56 bytes from byte 28 put
// `own` at 588. Another value moves `own` and fails the assertion below.
constexpr int kTerritoryRankPage = 10;

struct [[gnu::packed]] MSG_RESP_TERRIROTY_RANKINFO {
    static constexpr uint16_t kId = 3315;
    AnswerHead head;
    uint8_t reserved4[12];
    // Covers all pages, not this one. A total of 23 gives three pages, the last with three ranked
    // entries.
    int32_t total;  // entries of the whole ranking
    uint32_t page;  // from 1
    TERRIROTY_RANK_TYPE kind;
    TERRIROTY_RANK_INFO entries[kTerritoryRankPage];
    // Stands apart from the page, so it is there even when the player's own place is on another
    // page.
    TERRIROTY_RANK_INFO own;  // the player's, or his guild's
};
static_assert(offsetof(MSG_RESP_TERRIROTY_RANKINFO, entries) == 28 && offsetof(MSG_RESP_TERRIROTY_RANKINFO, own) == 588 &&
              sizeof(MSG_RESP_TERRIROTY_RANKINFO) == 644);

struct [[gnu::packed]] MSG_RESP_TERRIROTY_REWARD {
    enum Result : int32_t { kGiven = 0, kRefused = 1 };
    static constexpr uint16_t kId = 3317;
    AnswerHead head;
    int32_t result;
    TerritoryRewardPair items[5];
    int32_t amount3001;  // of item 3001
};
static_assert(offsetof(MSG_RESP_TERRIROTY_REWARD, amount3001) == 48 && sizeof(MSG_RESP_TERRIROTY_REWARD) == 52);

struct [[gnu::packed]] MSG_RESP_TERRIROTY_MAP_MOVE {
    enum Result : uint32_t { kMoved = 0, kRefused = 1 };
    static constexpr uint16_t kId = 3319;
    AnswerHead head;
    uint32_t result;
    uint8_t reserved8[8];
    int32_t team;
    int32_t nodeId;  // reached
};
static_assert(offsetof(MSG_RESP_TERRIROTY_MAP_MOVE, nodeId) == 20 && sizeof(MSG_RESP_TERRIROTY_MAP_MOVE) == 24);

struct [[gnu::packed]] MSG_RESP_TERRIROTYBUILD {
    static constexpr uint16_t kId = 3321;
    AnswerHead head;
};

struct [[gnu::packed]] MSG_RESP_TERRITORY_GATHER {
    enum Result : uint8_t { kGathered = 0, kRefused = 1 };
    static constexpr uint16_t kId = 3323;
    AnswerHead head;
    uint8_t result;
    uint8_t reserved5[11];
    uint32_t nodeId;
    // Signed, so that a negative number can say none as well as 0 does; test for greater than 0,
    // not for non-zero.
    int32_t previousNodeId;  // 0 or less: none
    uint8_t reserved24[4];
    FixedText<48> name;
};
static_assert(offsetof(MSG_RESP_TERRITORY_GATHER, name) == 28 && sizeof(MSG_RESP_TERRITORY_GATHER) == 76);

struct [[gnu::packed]] TerritoryGatherEntry {
    int32_t nodeId;
    FixedText<48> name;
};

struct [[gnu::packed]] MSG_RESP_GATHER_INFO {
    static constexpr uint16_t kId = 3325;
    AnswerHead head;
    uint8_t reserved4[12];
    // Comes without a count; its size is fixed at three entries of 52 bytes, from byte 16 to 172.
    TerritoryGatherEntry entries[3];
};
static_assert(offsetof(MSG_RESP_GATHER_INFO, entries) == 16 && sizeof(MSG_RESP_GATHER_INFO) == 172);

struct [[gnu::packed]] MSG_RESP_BROKEN_HOLD {
    enum Result : uint8_t { kBroken = 0, kRefused = 1 };
    static constexpr uint16_t kId = 3327;
    AnswerHead head;
    uint8_t result;
    uint8_t reserved5[11];
    uint32_t nodeId;
    uint32_t openTime;
};
static_assert(offsetof(MSG_RESP_BROKEN_HOLD, openTime) == 20 && sizeof(MSG_RESP_BROKEN_HOLD) == 24);

struct [[gnu::packed]] MSG_RESP_TERRIROTY_REWARD_UPDATE {
    static constexpr uint16_t kId = 3328;
    AnswerHead head;
    uint32_t rewardFlag;  // 1 once the season reward was taken
};
static_assert(sizeof(MSG_RESP_TERRIROTY_REWARD_UPDATE) == 8);

// One side of a stronghold battle.
struct [[gnu::packed]] JudianLineupView {
    uint8_t reserved0[9];  // read by the battle's HUD
    uint8_t debuffLevel;
    // Five here against nine in a line-up, so the heroes of a JudianLineup cannot be copied over
    // by its own `count`; hold the number to 5.
    uint8_t heroCount;  // at most 5
    uint8_t reserved11;
    JudianHero heroes[5];

    // Clears the whole side, so a battle message declared without an initializer still has two
    // empty sides. Its plain integer fields, such as `battleId` and `isReport`, get no value that
    // way and must be set or cleared separately.
    JudianLineupView() : reserved0{}, debuffLevel(0), heroCount(0), reserved11(0), heroes{} {}
};
static_assert(offsetof(JudianLineupView, heroes) == 12 && sizeof(JudianLineupView) == 252);

// A whole battle over a stronghold, or its report.
struct [[gnu::packed]] MSG_RESP_TERRITORY_BATTLE_INFO {
    static constexpr uint16_t kId = 3333;
    // What the battle view keeps of it.
    static constexpr size_t kKept = 698;
    AnswerHead head;
    uint8_t reserved4[12];
    uint32_t hudValue;
    uint32_t randomSeed;
    FixedText<32> names[2];         // attacker, defender
    FixedText<32> guildNames[2];    // attacker, defender
    Packed<uint32_t> hudValues[4];  // the last two, like the guild names, stay from the battle when its report comes
    JudianLineupView attackers;
    uint8_t reserved420[4];
    JudianLineupView defenders;
    uint8_t reserved676[4];
    // Tells the two uses of this message apart. A handler must look at it before it replaces what
    // it holds, since the guild names and the last two HUD values stay from the battle when the
    // report comes.
    uint8_t isReport;
    uint8_t reserved681[7];
    uint64_t battleId;
    uint8_t attackerShrine;
    uint8_t defenderShrine;
    uint8_t reserved698[6];
};
static_assert(offsetof(MSG_RESP_TERRITORY_BATTLE_INFO, randomSeed) == 20 &&
              offsetof(MSG_RESP_TERRITORY_BATTLE_INFO, guildNames) == 88 &&
              offsetof(MSG_RESP_TERRITORY_BATTLE_INFO, hudValues) == 152 &&
              offsetof(MSG_RESP_TERRITORY_BATTLE_INFO, attackers) == 168 &&
              offsetof(MSG_RESP_TERRITORY_BATTLE_INFO, defenders) == 424 &&
              offsetof(MSG_RESP_TERRITORY_BATTLE_INFO, isReport) == 680 &&
              offsetof(MSG_RESP_TERRITORY_BATTLE_INFO, battleId) == 688 &&
              offsetof(MSG_RESP_TERRITORY_BATTLE_INFO, defenderShrine) == 697 &&
              sizeof(MSG_RESP_TERRITORY_BATTLE_INFO) == 704);

// One rank range of the season rewards.
struct [[gnu::packed]] TerritoryRewardRow {
    // With `maxRank` it bounds the places that share this row's rewards.
    int32_t minRank;
    int32_t maxRank;
    TerritoryRewardPair items[5];
    int32_t amount3001;  // of item 3001
};
static_assert(sizeof(TerritoryRewardRow) == 52);

struct [[gnu::packed]] MSG_RESP_TERRIROTY_REWARD_LIST {
    static constexpr uint16_t kId = 3335;
    AnswerHead head;
    uint8_t reserved4[12];
    uint32_t group;     // 1 to 4
    // Tells who the rows are for, so check it before they are stored or shown: 1 marks last
    // season's rows, which belong in the model.
    uint32_t pageKind;  // 1: the rows of the last season, for the model
    // Always 15 rows of 52 bytes, 780 in all, from byte 24 to 804; the message has no field that
    // says how many are filled.
    TerritoryRewardRow rows[15];
};
static_assert(offsetof(MSG_RESP_TERRIROTY_REWARD_LIST, group) == 16 && offsetof(MSG_RESP_TERRIROTY_REWARD_LIST, rows) == 24 && sizeof(MSG_RESP_TERRIROTY_REWARD_LIST) == 804);

struct [[gnu::packed]] MSG_RESP_STRONG_HOLD_INFO {
    static constexpr uint16_t kId = 3337;
    AnswerHead head;
    uint8_t reserved4[12];
    int32_t nodeId;
    int32_t secondNodeId;
    int32_t level;
    uint32_t owner;     // occupier guild
    uint32_t openTime;  // end of the progress
    int32_t battleSeconds;
    // State first, then the progress flag: the reverse of the order in HoldSimInfo.
    uint8_t state;
    uint8_t timedOut;  // the progress flag
    // 34 bytes, not the usual 32. Starting at 42, it ends at 76, which puts `secondGuild` on a
    // multiple of four.
    FixedText<34> ownerName;
    uint32_t secondGuild;  // the attacker
};
static_assert(offsetof(MSG_RESP_STRONG_HOLD_INFO, state) == 40 &&
              offsetof(MSG_RESP_STRONG_HOLD_INFO, ownerName) == 42 &&
              offsetof(MSG_RESP_STRONG_HOLD_INFO, secondGuild) == 76 && sizeof(MSG_RESP_STRONG_HOLD_INFO) == 80);

struct [[gnu::packed]] MSG_RESP_CONSORTIA_BRONID {
    static constexpr uint16_t kId = 3339;
    AnswerHead head;
    uint8_t reserved4[12];
    Packed<uint32_t> guildIds[4];
    // Four bytes for each node id, while a history guild keeps its birth node in one byte.
    Packed<uint32_t> bornNodeIds[4];
};
static_assert(offsetof(MSG_RESP_CONSORTIA_BRONID, bornNodeIds) == 32 && sizeof(MSG_RESP_CONSORTIA_BRONID) == 48);

struct [[gnu::packed]] MSG_RESP_JUDIANBUFF {
    static constexpr uint16_t kId = 3341;
    AnswerHead head;
    uint8_t reserved4[12];
    // One entry shorter than `secondValues`, so the indexes differ by one: buff 3 is at index 1
    // here and at index 2 there.
    Packed<uint32_t> firstValues[3];  // of buffs 2 to 4; buff 1 has none
    Packed<uint32_t> secondValues[4];
};
static_assert(offsetof(MSG_RESP_JUDIANBUFF, secondValues) == 28 && sizeof(MSG_RESP_JUDIANBUFF) == 44);

struct [[gnu::packed]] TerritoryHistoryGuild {
    uint32_t guildId;
    int32_t score;
    // The odd length of 65 puts `rewardGroup` at byte 73 and `bornNodeId` at 74; the reserved tail
    // then fills the record to 108.
    FixedText<65> name;
    uint8_t rewardGroup;  // sent with the reward-list request
    uint8_t bornNodeId;
    uint8_t reserved75[33];
};
static_assert(offsetof(TerritoryHistoryGuild, rewardGroup) == 73 && sizeof(TerritoryHistoryGuild) == 108);

struct [[gnu::packed]] TerritoryHistoryNode {
    uint32_t nodeId;
    uint32_t owner;
};

// The map of the last season.
struct [[gnu::packed]] MSG_RESP_TERRIROTY_HISTORY_MAP {
    enum Result : uint32_t { kMapFollows = 0, kRefused = 1 };
    static constexpr uint16_t kId = 3343;
    AnswerHead head;
    uint32_t result;
    // A 64-bit value that serves as a flag. Compare all of it with 0, because a cut to 32 bits
    // could lose the bits that are set.
    int64_t held;  // non-zero when there is a last season
    uint32_t seasonValue;
    int32_t guildRank;  // of the player's guild
    // Needs 63 x 8 = 504 bytes from byte 24, so the guilds start at 528.
    TerritoryHistoryNode nodes[63];
    TerritoryHistoryGuild guilds[4];
};
static_assert(offsetof(MSG_RESP_TERRIROTY_HISTORY_MAP, guildRank) == 20 &&
              offsetof(MSG_RESP_TERRIROTY_HISTORY_MAP, guilds) == 528 && sizeof(MSG_RESP_TERRIROTY_HISTORY_MAP) == 960);

struct [[gnu::packed]] MSG_RESP_MAP_HOLD_INFO {
    static constexpr uint16_t kId = 3345;
    AnswerHead head;
    uint8_t reserved4[12];
    uint8_t pageKind;  // 1 first page, 2 last page
    uint8_t reserved17[3];
    // A page with all 32 places taken has no closing id 0, so a reader needs the array's size as a
    // second limit. Two full pages carry 64 nodes.
    HoldSimInfo nodes[32];  // up to the first id 0
};
static_assert(offsetof(MSG_RESP_MAP_HOLD_INFO, nodes) == 20 && sizeof(MSG_RESP_MAP_HOLD_INFO) == 660);

struct [[gnu::packed]] MSG_RESP_JUDIAN_STA {
    static constexpr uint16_t kId = 3346;
    AnswerHead head;
    int32_t stamina;
    int32_t refreshSeconds;  // until the next refresh
};
static_assert(sizeof(MSG_RESP_JUDIAN_STA) == 12);

// Carries the stamina alone, at byte 16 instead of 4, and no time until the next refresh; that
// time comes only with 3346.
struct [[gnu::packed]] MSG_RESP_JUDIAN_MODIFY_STA {
    static constexpr uint16_t kId = 3348;
    AnswerHead head;
    uint8_t reserved4[12];
    int32_t stamina;
};
static_assert(offsetof(MSG_RESP_JUDIAN_MODIFY_STA, stamina) == 16 && sizeof(MSG_RESP_JUDIAN_MODIFY_STA) == 20);

struct [[gnu::packed]] MSG_RESP_REVIVE_JUDIAN_LINE_UP {
    enum Result : uint32_t { kRevived = 0, kRefused = 1 };
    static constexpr uint16_t kId = 3350;
    AnswerHead head;
    uint32_t result;
    uint8_t reserved8[4];
    int32_t team;
};
static_assert(offsetof(MSG_RESP_REVIVE_JUDIAN_LINE_UP, team) == 12 && sizeof(MSG_RESP_REVIVE_JUDIAN_LINE_UP) == 16);

// One army standing on a node.
struct [[gnu::packed]] TerritoryArmyEntry {
    // Raw bytes here; JudianTeamInfo gives their meaning and has the same size.
    uint8_t bytes[100];
};

// What an army entry holds: its owner, strength, tiredness and up to five heroes.
struct [[gnu::packed]] JudianTeamHero {
    uint16_t baseId;
    uint8_t level;
    uint8_t reserved3;
    uint32_t hp;
    uint32_t maxHp;
};

struct [[gnu::packed]] JudianTeamInfo {
    FixedText<32> ownerName;
    uint32_t power;
    uint8_t tiredness;  // the count of fights since the last rest
    // At most 5, the size of `heroes`; check it before the array is walked.
    uint8_t heroCount;
    uint8_t reserved38[2];
    JudianTeamHero heroes[5];
};
// Ties the readable form to the raw entry: 40 bytes of header and 5 heroes of 12 make 100. If
// either changed alone, reading an entry as a JudianTeamInfo would run past it or miss its end.
static_assert(sizeof(JudianTeamHero) == 12 && offsetof(JudianTeamInfo, heroes) == 40 &&
              sizeof(JudianTeamInfo) == sizeof(TerritoryArmyEntry));

struct [[gnu::packed]] MSG_RESP_TEAM_INFO {
    static constexpr uint16_t kId = 3352;
    AnswerHead head;
    uint32_t nodeId;
    uint8_t reserved8[8];
    // This and the next two values are named by their byte offsets, 16, 20 and 22.
    uint32_t value16;
    uint16_t value20;
    uint16_t value22;
    FixedText<32> firstText;
    FixedText<32> secondText;
    TerritoryArmyEntry armies[9];
    // Comes after the array it describes, at byte 988, so it can be read only once the full
    // message is there. Nine is the most that the array holds.
    uint8_t count;
    uint8_t reserved989[3];
};
static_assert(offsetof(MSG_RESP_TEAM_INFO, armies) == 88 && offsetof(MSG_RESP_TEAM_INFO, count) == 988 &&
              sizeof(MSG_RESP_TEAM_INFO) == 992);

struct [[gnu::packed]] MSG_RESP_UPDATE_JUDIAN_STATUS {
    static constexpr uint16_t kId = 3353;
    AnswerHead head;
    // Names the node and brings none of its new state.
    uint32_t nodeId;
};
static_assert(sizeof(MSG_RESP_UPDATE_JUDIAN_STATUS) == 8);

// A team of the player's moved or changed.
struct [[gnu::packed]] MSG_DB_RESP_UPDATE_JUDIAN_LINE {
    static constexpr uint16_t kId = 3355;
    AnswerHead head;
    uint8_t reserved4[12];
    // The full line-up and not just the change, at the same offset as in the answers to the get
    // and set requests.
    JudianLineup lineup;
};
static_assert(offsetof(MSG_DB_RESP_UPDATE_JUDIAN_LINE, lineup) == 16 && sizeof(MSG_DB_RESP_UPDATE_JUDIAN_LINE) == 460);

// The running war: the four guilds.
struct [[gnu::packed]] MSG_RESP_TERRIROTY_MAP {
    enum Result : uint32_t { kMapFollows = 0, kRefused = 1 };
    static constexpr uint16_t kId = 3357;
    AnswerHead head;
    uint32_t result;
    // Works as a flag: 0 means that no map is held, whatever the guild entries contain.
    int64_t userId;  // non-zero while a map is held
    // 64 bits wide here, but 32 in the history map.
    int64_t seasonValue;
    TerritoryGuildEntry guilds[4];
};
static_assert(offsetof(MSG_RESP_TERRIROTY_MAP, guilds) == 24 && sizeof(MSG_RESP_TERRIROTY_MAP) == 184);

struct [[gnu::packed]] MSG_RESP_BUY_JUDIANSTA {
    enum Result : uint32_t { kBought = 0, kRefused = 1 };
    static constexpr uint16_t kId = 3359;
    AnswerHead head;
    uint32_t result;
};
static_assert(sizeof(MSG_RESP_BUY_JUDIANSTA) == 8);
