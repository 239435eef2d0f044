// The arena ladder.
#pragma once

#include "Net/Messages/Wire.h"

// Sixteen bytes: four two-byte ids, then baseId at byte 8 and six single bytes. RacingEnemyInfo3
// and MSG_REQUEST_UPDATERACINGHERO3 both embed six of these, so a change here moves the layout of
// an answer and a request alike.
struct [[gnu::packed]] RacingHeroEntry {
    Packed<uint16_t> posyIds[4];
    uint16_t baseId;
    uint8_t level;
    uint8_t cell;
    uint8_t skillLevel;
    uint8_t talentId;
    // posyIds has four places whatever this count says, so a loop over them has to stop at 4 as
    // well.
    uint8_t posyCount;
    uint8_t hallowId;
};

// An opponent in the arena.
struct [[gnu::packed]] RacingEnemyInfo3 {
    int64_t userId;
    int32_t battlePower;
    int32_t rank;  // -1 for the tutorial's sparring partner
    int16_t portraitHeroId;
    uint8_t heroCount;
    uint8_t reserved19;
    FixedText<32> name;
    RacingHeroEntry heroes[6];
};
// The leading fields take 8 + 4 + 4 + 2 + 1 + 1 + 32 = 52 bytes, and six entries of 16 bring the
// record to 148.
static_assert(offsetof(RacingEnemyInfo3, heroes) == 52 && sizeof(RacingEnemyInfo3) == 148);

// ---- Requests

struct [[gnu::packed]] MSG_REQUEST_RACINGBATTLE {
    // Being static, kId takes no room in the message; the layout starts with the head, which fills
    // bytes 0 to 7 of a request.
    static constexpr uint16_t kId = 1704;
    MsgHead head;
    uint8_t reserved8[8];
    int64_t opponentId;
};
static_assert(offsetof(MSG_REQUEST_RACINGBATTLE, opponentId) == 16 && sizeof(MSG_REQUEST_RACINGBATTLE) == 24);

struct [[gnu::packed]] MSG_REQUEST_RACINGAWARD {
    static constexpr uint16_t kId = 1706;
    MsgHead head;
};

struct [[gnu::packed]] MSG_REQUEST_REPLAYINFO {
    static constexpr uint16_t kId = 1710;
    MsgHead head;
    uint8_t reserved8[8];
    uint32_t replayId;
    int32_t kind;
    int32_t part;
    uint8_t reserved28[4];
};
static_assert(offsetof(MSG_REQUEST_REPLAYINFO, part) == 24 && sizeof(MSG_REQUEST_REPLAYINFO) == 32);

struct [[gnu::packed]] MSG_REQUEST_RACINGBATTLEEND {
    enum Result : int32_t { kLost = 0, kWon = 1 };
    static constexpr uint16_t kId = 1711;
    MsgHead head;
    uint8_t reserved8[16];
    int32_t result;
    uint8_t reserved28[4];
};
static_assert(offsetof(MSG_REQUEST_RACINGBATTLEEND, result) == 24 && sizeof(MSG_REQUEST_RACINGBATTLEEND) == 32);

struct [[gnu::packed]] MSG_REQUEST_BLAGRACINGNUM {
    static constexpr uint16_t kId = 1718;
    MsgHead head;
    int64_t userId;
    int64_t friendId;
    uint32_t count;
    uint8_t reserved28[4];
};
static_assert(offsetof(MSG_REQUEST_BLAGRACINGNUM, count) == 24 && sizeof(MSG_REQUEST_BLAGRACINGNUM) == 32);

// Same layout as MSG_REQUEST_BLAGRACINGNUM. Only kId tells the two apart, so a mix-up of the types
// passes the size checks and shows in nothing but the id.
struct [[gnu::packed]] MSG_REQUEST_ACCEPTRACINGNUM {
    static constexpr uint16_t kId = 1720;
    MsgHead head;
    int64_t userId;
    int64_t friendId;
    uint32_t count;
    uint8_t reserved28[4];
};
static_assert(offsetof(MSG_REQUEST_ACCEPTRACINGNUM, count) == 24 && sizeof(MSG_REQUEST_ACCEPTRACINGNUM) == 32);

struct [[gnu::packed]] MSG_REQUEST_NOTIFYFRIENDRACINGTIME {
    static constexpr uint16_t kId = 1723;
    MsgHead head;
    int64_t friendId;
    FixedText<64> title;
    FixedText<256> text;
    uint8_t kind;
    uint8_t reserved337[7];
};
// 16 + 64 + 256 = 336 puts the kind right behind both texts; the seven spare bytes round the
// message to 344, a multiple of 8.
static_assert(offsetof(MSG_REQUEST_NOTIFYFRIENDRACINGTIME, kind) == 336 &&
              sizeof(MSG_REQUEST_NOTIFYFRIENDRACINGTIME) == 344);

struct [[gnu::packed]] MSG_REQUEST_RACINGINFO {
    static constexpr uint16_t kId = 1735;
    MsgHead head;
    int64_t userId;
    int32_t refresh;
    uint8_t reserved20[4];
};
static_assert(offsetof(MSG_REQUEST_RACINGINFO, refresh) == 16 && sizeof(MSG_REQUEST_RACINGINFO) == 24);

struct [[gnu::packed]] MSG_REQUEST_UPDATERACINGHERO3 {
    static constexpr uint16_t kId = 1737;
    MsgHead head;
    // Fills bytes 8 to 54, so that count falls on byte 55 and the entries begin at 56; 56 + 6 * 16
    // = 152.
    uint8_t reserved8[47];
    uint8_t count;
    RacingHeroEntry heroes[6];
};
static_assert(offsetof(MSG_REQUEST_UPDATERACINGHERO3, heroes) == 56 && sizeof(MSG_REQUEST_UPDATERACINGHERO3) == 152);

// The end of a friend fight, for the friend's game: 0 lost, 1 won, 2 left.
struct [[gnu::packed]] MSG_REQUEST_FRIENDRACINGEND {
    // Two outcomes have names; the third goes into the one-byte result as the bare number 2.
    enum Result : uint8_t { kLost = 0, kWon = 1 };
    static constexpr uint16_t kId = 1727;
    MsgHead head;
    int64_t userId;
    int64_t friendId;
    uint8_t result;
    uint8_t reserved25[7];
};
static_assert(offsetof(MSG_REQUEST_FRIENDRACINGEND, result) == 24 && sizeof(MSG_REQUEST_FRIENDRACINGEND) == 32);

struct [[gnu::packed]] MSG_REQUEST_FRIENDRACINGINFO {
    static constexpr uint16_t kId = 1739;
    MsgHead head;
    int64_t userId;
    int64_t friendId;
};
static_assert(offsetof(MSG_REQUEST_FRIENDRACINGINFO, friendId) == 16 && sizeof(MSG_REQUEST_FRIENDRACINGINFO) == 24);

// ---- Answers

struct [[gnu::packed]] MSG_RESP_RACINGBATTLE {
    enum Result : uint32_t { kFight = 0, kBusy = 1, kNoAttempts = 2, kNotOnLadder = 3 };
    static constexpr uint16_t kId = 1705;
    // The head of an answer is four bytes, half that of a request, so a field's place in a request
    // says nothing about its place in the answer.
    AnswerHead head;
    uint32_t result;  // 0 the fight may start
    uint8_t reserved8[8];
    uint32_t reportId;
    uint8_t reserved20[4];
    int64_t opponentId;
};
static_assert(offsetof(MSG_RESP_RACINGBATTLE, opponentId) == 24 && sizeof(MSG_RESP_RACINGBATTLE) == 32);

struct [[gnu::packed]] MSG_RESP_RACINGAWARD {
    static constexpr uint16_t kId = 1707;
    AnswerHead head;
    int32_t secondsToReward;
};
static_assert(sizeof(MSG_RESP_RACINGAWARD) == 8);

struct [[gnu::packed]] MSG_RESP_ADDRACINGNUM {
    static constexpr uint16_t kId = 1713;
    AnswerHead head;
    uint32_t attemptsLeft;
};
static_assert(sizeof(MSG_RESP_ADDRACINGNUM) == 8);

struct [[gnu::packed]] MSG_RESP_RACINRANK {
    static constexpr uint16_t kId = 1715;
    AnswerHead head;
    uint32_t rank;
};
static_assert(sizeof(MSG_RESP_RACINRANK) == 8);

// Sizes three arrays of MSG_RESP_RACINGSNSFRIEND at once: 16 + 30 * 8 = 256 starts offeringIds,
// 256 + 240 = 496 starts offers, and 30 more bytes reach 526. Another value moves those offsets
// and fails the checks below.
constexpr int kRacingFriendsMax = 30;

// The ladder friends, and the friends who offer extra challenges.
struct [[gnu::packed]] MSG_RESP_RACINGSNSFRIEND {
    static constexpr uint16_t kId = 1717;
    AnswerHead head;
    uint8_t friendCount;
    uint8_t offerCount;
    uint8_t reserved6[10];
    Packed<int64_t> friendIds[kRacingFriendsMax];
    Packed<int64_t> offeringIds[kRacingFriendsMax];
    // Runs parallel to offeringIds: the byte at index 3 belongs to offeringIds[3], not to
    // friendIds[3].
    uint8_t offers[kRacingFriendsMax];  // challenges offered, one per offering friend
    uint8_t reserved526[2];
};
static_assert(offsetof(MSG_RESP_RACINGSNSFRIEND, offeringIds) == 256 &&
              offsetof(MSG_RESP_RACINGSNSFRIEND, offers) == 496 && sizeof(MSG_RESP_RACINGSNSFRIEND) == 528);

struct [[gnu::packed]] MSG_RESP_BROADCASTRACINGTIME {
    static constexpr uint16_t kId = 1722;
    AnswerHead head;
    uint8_t reserved4[12];
    int64_t friendId;
    uint8_t offered;
    uint8_t reserved25[7];
};
static_assert(offsetof(MSG_RESP_BROADCASTRACINGTIME, offered) == 24 && sizeof(MSG_RESP_BROADCASTRACINGTIME) == 32);

// The server confirms that the ladder fight has begun, or finds no fight granted to begin. A head alone, as a server
// that knows no refusal sends it, reads as begun.
struct [[gnu::packed]] MSG_RESP_RACINGBEGIN {
    // kBegun has to stay 0: the rule that a bare head reads as begun works when the absent byte
    // counts as zero.
    enum Result : uint8_t { kBegun = 0, kNoFight = 1 };
    static constexpr uint16_t kId = 1734;
    AnswerHead head;
    uint8_t result;
    uint8_t reserved5[3];
};
static_assert(sizeof(MSG_RESP_RACINGBEGIN) == 8);

// Sent as it stands: only its head is filled.
struct [[gnu::packed]] MSG_REQUEST_RACINGBATTLEBEGIN {
    static constexpr uint16_t kId = 1724;
    MsgHead head;
    uint8_t reserved8[24];
};
static_assert(sizeof(MSG_REQUEST_RACINGBATTLEBEGIN) == 32);

// Pads an opponent from 148 to 152 bytes, the stride of the ladder list. It has no check of its
// own, but the one on `reports` covers it: 32 + 5 * 152 = 792.
struct [[gnu::packed]] RacingOpponentSlot {
    RacingEnemyInfo3 enemy;
    uint8_t reserved148[4];
};

struct [[gnu::packed]] RacingReportInfo {
    uint32_t reportId;
    int32_t attacker;  // 1 when the player attacked
    uint32_t ageSeconds;
    uint8_t reserved12[4];
    int32_t placesChanged;
    FixedText<32> otherName;
};
static_assert(sizeof(RacingReportInfo) == 52);

struct [[gnu::packed]] MSG_RESP_RACINGINFO3 {
    static constexpr uint16_t kId = 1736;
    AnswerHead head;
    uint32_t rank;
    uint32_t secondsToHonour;
    int32_t honourPerHour;
    uint8_t attemptsLeft;
    uint8_t reserved17;
    uint8_t opponentCount;  // up to 5
    // At most 4, the length of `reports`; 792 + 4 * 52 = 1000, where the spare tail begins.
    uint8_t reportCount;
    uint32_t secondsToAttempt;
    uint8_t reserved24[8];
    RacingOpponentSlot opponents[5];
    RacingReportInfo reports[4];
    uint8_t reserved1000[24];
};
static_assert(offsetof(MSG_RESP_RACINGINFO3, opponents) == 32 && offsetof(MSG_RESP_RACINGINFO3, reports) == 792 &&
              sizeof(MSG_RESP_RACINGINFO3) == 1024);

// As long as a RacingHeroEntry but arranged differently: baseId is at byte 0 instead of 8, and
// cell at byte 3 instead of 11. The two can't stand in for each other, though their sizes agree.
struct [[gnu::packed]] RacingHeroPosition {
    uint16_t baseId;
    uint8_t reserved2;
    uint8_t cell;
    uint8_t reserved4[12];
};
static_assert(sizeof(RacingHeroPosition) == 16);

// The defence line-up, by static hero.
struct [[gnu::packed]] MSG_RESP_RACINGHERO3 {
    static constexpr uint16_t kId = 1738;
    AnswerHead head;
    int32_t count;
    uint8_t reserved8[16];
    RacingHeroPosition heroes[6];
};
static_assert(offsetof(MSG_RESP_RACINGHERO3, heroes) == 24 && sizeof(MSG_RESP_RACINGHERO3) == 120);

struct [[gnu::packed]] MSG_RESP_FRIENDRACINGINFO3 {
    enum Result : uint8_t { kFight = 0, kFriendBusy = 1, kNoDefence = 2 };
    static constexpr uint16_t kId = 1740;
    AnswerHead head;
    // Eleven bytes push the one-byte result to 15, so that the enemy starts at 16. That record is
    // the bare 148 bytes, without the padding RacingOpponentSlot adds on the ladder.
    uint8_t reserved4[11];
    uint8_t result;  // 0 the fight may start
    RacingEnemyInfo3 enemy;
    uint8_t reserved164[12];
};
static_assert(offsetof(MSG_RESP_FRIENDRACINGINFO3, enemy) == 16 && sizeof(MSG_RESP_FRIENDRACINGINFO3) == 176);

struct [[gnu::packed]] MSG_RESP_FIGHTINIT {
    static constexpr uint16_t kId = 2050;
    AnswerHead head;
    uint8_t data[9];
};
static_assert(sizeof(MSG_RESP_FIGHTINIT) == 13);

struct [[gnu::packed]] MSG_RESP_FIGHTSECTION {
    static constexpr uint16_t kId = 2051;
    AnswerHead head;
};
