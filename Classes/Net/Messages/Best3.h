// Best of three.
#pragma once

#include "Net/Messages/Wire.h"

// Lays out, byte for byte, the messages of a ladder where three teams of up to nine heroes meet
// three others. Requests open with a MsgHead, answers with an AnswerHead, and the answer to a
// request has the request's id plus one, as with 2807 and 2808; ids 2816 to 2821 and 2828 report
// battles and counters. Best3Lineup travels in both directions, so a change to the hero entry
// resizes every message that holds teams. Packing removes padding, so the reserved bytes keep
// later fields at their offsets, and the static_asserts stop the build when a checked one moves.
struct [[gnu::packed]] Best3LineupHero {
    uint8_t cell;  // 1 to 9
    uint8_t heroId;
    uint16_t baseId;
    int32_t exp;
    uint32_t skillExp;
    uint8_t talentId;
    uint8_t posyLevel;
    Packed<uint16_t> posyIds[4];
    uint8_t hallowId;
    uint8_t reserved23;
};

// A hero takes 24 bytes, so a team is 4 + 9 * 24 = 220 bytes whatever `count` says. The byte can
// hold up to 255, so bound it by 9 before walking `heroes`.
struct [[gnu::packed]] Best3LineupTeam {
    uint8_t count;
    uint8_t reserved1[3];
    Best3LineupHero heroes[9];
};

// Team order matters: MSG_RESP_BEST3_BATTLE_WITH_LINEUP gives the teams in the order of attack.
struct [[gnu::packed]] Best3Lineup {
    Best3LineupTeam teams[3];
};
static_assert(sizeof(Best3Lineup) == 660);

// ---- Requests

struct [[gnu::packed]] MSG_REQUEST_BEST3REMAINTIME {
    static constexpr uint16_t kId = 2801;
    MsgHead head;
};

struct [[gnu::packed]] MSG_REQUEST_BEST3INFO {
    static constexpr uint16_t kId = 2803;
    MsgHead head;
    int64_t userId;
};
static_assert(sizeof(MSG_REQUEST_BEST3INFO) == 16);

struct [[gnu::packed]] MSG_REQUEST_BEST3GETLINEUP {
    static constexpr uint16_t kId = 2805;
    MsgHead head;
    int64_t userId;
};
static_assert(sizeof(MSG_REQUEST_BEST3GETLINEUP) == 16);

struct [[gnu::packed]] MSG_REQUEST_BEST3SETLINEUP {
    static constexpr uint16_t kId = 2807;
    MsgHead head;
    uint8_t reserved8[44];
    Best3Lineup lineup;
};
static_assert(offsetof(MSG_REQUEST_BEST3SETLINEUP, lineup) == 52 && sizeof(MSG_REQUEST_BEST3SETLINEUP) == 712);

struct [[gnu::packed]] MSG_REQUEST_BEST3OPPONENTLINEUP {
    static constexpr uint16_t kId = 2809;
    MsgHead head;
    int64_t userId;
    int64_t opponentId;
};
static_assert(offsetof(MSG_REQUEST_BEST3OPPONENTLINEUP, opponentId) == 16 &&
              sizeof(MSG_REQUEST_BEST3OPPONENTLINEUP) == 24);

struct [[gnu::packed]] MSG_REQUEST_BEST3REFRESH {
    static constexpr uint16_t kId = 2811;
    MsgHead head;
    uint8_t reserved8[8];
};
static_assert(sizeof(MSG_REQUEST_BEST3REFRESH) == 16);

struct [[gnu::packed]] MSG_REQUEST_BEST3RANKING {
    static constexpr uint16_t kId = 2813;
    MsgHead head;
    uint8_t reserved8[8];
    uint32_t page;
    uint8_t reserved20[4];
};
static_assert(offsetof(MSG_REQUEST_BEST3RANKING, page) == 16 && sizeof(MSG_REQUEST_BEST3RANKING) == 24);

struct [[gnu::packed]] MSG_REQUEST_BEST3REWARD {
    static constexpr uint16_t kId = 2823;
    MsgHead head;
    int64_t userId;
};
static_assert(sizeof(MSG_REQUEST_BEST3REWARD) == 16);

struct [[gnu::packed]] MSG_REQUEST_BEST3BATTLE {
    static constexpr uint16_t kId = 2826;
    MsgHead head;
    int64_t userId;
    int64_t opponentId;
    Best3Lineup lineup;
    // Rounds the size from 684 up to 688, a multiple of 8.
    uint8_t reserved684[4];
};
static_assert(offsetof(MSG_REQUEST_BEST3BATTLE, lineup) == 24 && sizeof(MSG_REQUEST_BEST3BATTLE) == 688);

// ---- Answers

// An opponent that the ladder offers.
struct [[gnu::packed]] Best3Opponent {
    int64_t userId;
    FixedText<32> name;
    uint8_t reserved40[4];
    uint32_t rank;  // the order of the list: largest first
    uint16_t faceHeroId;
    uint8_t reserved50[6];
};
static_assert(offsetof(Best3Opponent, rank) == 44 && sizeof(Best3Opponent) == 56);
// A packed field cannot be bound to a reference, so a search projects through this copy.
inline int64_t UserIdOf(const Best3Opponent& opponent) { return opponent.userId; }

struct [[gnu::packed]] MSG_RESP_BEST3_REMAIN_TIME {
    static constexpr uint16_t kId = 2802;
    AnswerHead head;
    // Unsigned, so compare before subtracting: 5 - 6 would wrap to 4294967295.
    uint32_t secondsLeft;
};
static_assert(sizeof(MSG_RESP_BEST3_REMAIN_TIME) == 8);

// The season as it stands for the player; the player model keeps it whole.
struct [[gnu::packed]] MSG_RESP_BEST3_INFO {
    // The numbers differ between messages: 1 is closed here, won in MSG_RESP_BEST3_BATTLE_ROUND
    // and refused in MSG_RESP_BEST3_REWARD. Read a result only against the enum of its own
    // message.
    enum Result : uint8_t { kInfoFollows = 0, kClosed = 1 };
    static constexpr uint16_t kId = 2804;
    AnswerHead head;
    uint8_t result;
    uint8_t reserved5[3];
    // Doubles as the loaded mark of the model's copy, so a zero-filled struct reads as not loaded.
    // Check it before using the other fields.
    int64_t userId;  // 0: not loaded
    uint32_t rank;   // not 0: the server also keeps the player's teams
    int32_t score;
    uint32_t rewardPending;  // gems to claim
    uint8_t rewardLevel;
    // Counts what is spent, not what is left: with a limit of 5, a 2 here leaves 3.
    uint8_t attemptsUsed;
    uint8_t refreshesUsed;
    // The message has five slots whatever this says (32 + 5 * 56 = 312 bytes); only the first
    // `opponentCount` are in use.
    uint8_t opponentCount;
    Best3Opponent opponents[5];
};
static_assert(offsetof(MSG_RESP_BEST3_INFO, rank) == 16 && offsetof(MSG_RESP_BEST3_INFO, attemptsUsed) == 29 &&
              offsetof(MSG_RESP_BEST3_INFO, opponents) == 32 && sizeof(MSG_RESP_BEST3_INFO) == 312);

// Also the player model's copy of the player's own teams.
struct [[gnu::packed]] MSG_RESP_BEST3_GET_LINEUP {
    static constexpr uint16_t kId = 2806;
    AnswerHead head;
    uint8_t reserved4[4];
    int64_t userId;  // 0: the teams are not loaded
    Best3Lineup lineup;
    uint8_t reserved676[4];
};
static_assert(offsetof(MSG_RESP_BEST3_GET_LINEUP, lineup) == 16 && sizeof(MSG_RESP_BEST3_GET_LINEUP) == 680);

// The line-up sits at 16 as in MSG_RESP_BEST3_GET_LINEUP, and both take 680 bytes, but bytes 8 to
// 15 are reserved here and hold `userId` there. Copy only `lineup` into the model, or its loaded
// mark is overwritten.
struct [[gnu::packed]] MSG_RESP_BEST3_SET_LINEUP {
    enum Result : uint8_t { kSaved = 0, kClosed = 1, kRejected = 2 };
    static constexpr uint16_t kId = 2808;
    AnswerHead head;
    uint8_t result;
    uint8_t reserved5[11];
    Best3Lineup lineup;
    uint8_t reserved676[4];
};
static_assert(offsetof(MSG_RESP_BEST3_SET_LINEUP, lineup) == 16 && sizeof(MSG_RESP_BEST3_SET_LINEUP) == 680);

struct [[gnu::packed]] MSG_RESP_BEST3_OPPONENT_LINEUP {
    enum Result : uint8_t { kLineupFollows = 0, kClosed = 1, kRejected = 2 };
    static constexpr uint16_t kId = 2810;
    AnswerHead head;
    uint8_t result;  // 0: the line-up follows
    uint8_t reserved5[11];
    int64_t opponentId;
    Best3Lineup lineup;
    uint8_t reserved684[4];
};
static_assert(offsetof(MSG_RESP_BEST3_OPPONENT_LINEUP, lineup) == 24 && sizeof(MSG_RESP_BEST3_OPPONENT_LINEUP) == 688);

// `opponentCount` is at 16 here, at 20 in MSG_RESP_BEST3_WIN_REFRESH and at 31 in
// MSG_RESP_BEST3_INFO, so the three cannot be read through one layout.
struct [[gnu::packed]] MSG_RESP_BEST3_REFRESH {
    enum Result : uint8_t { kRefreshed = 0, kClosed = 1, kRejected = 2 };
    static constexpr uint16_t kId = 2812;
    AnswerHead head;
    uint8_t result;
    uint8_t reserved5[11];
    uint8_t opponentCount;
    uint8_t reserved17[7];
    Best3Opponent opponents[5];
};
static_assert(offsetof(MSG_RESP_BEST3_REFRESH, opponentCount) == 16 &&
              offsetof(MSG_RESP_BEST3_REFRESH, opponents) == 24 && sizeof(MSG_RESP_BEST3_REFRESH) == 304);

struct [[gnu::packed]] Best3RankEntry {
    FixedText<32> name;
    uint32_t score;
};
static_assert(sizeof(Best3RankEntry) == 36);

struct [[gnu::packed]] MSG_RESP_BEST3_RANKING {
    enum Result : uint8_t { kPageFollows = 0, kClosed = 1, kRejected = 2 };
    static constexpr uint16_t kId = 2814;
    AnswerHead head;
    uint8_t result;  // 0: the page follows
    uint8_t rewardLevel;
    uint8_t reserved6[6];
    uint32_t ownScore;  // 0: no credit shown
    uint8_t reserved16[16];
    // Entries carry no place of their own. With ten to a page, index 3 on page 2 is place 2 * 10 +
    // 3 + 1 = 24.
    uint32_t page;  // from 0
    // No count of used entries is sent, so the length of the last page follows from this: with 23
    // ranked, page 2 has 3.
    uint32_t rankedCount;
    Best3RankEntry entries[10];
};
static_assert(offsetof(MSG_RESP_BEST3_RANKING, page) == 32 && offsetof(MSG_RESP_BEST3_RANKING, entries) == 40 &&
              sizeof(MSG_RESP_BEST3_RANKING) == 400);

// Bytes 4 to 15 are reserved, so the message names neither player; the receiver must already know
// which battle it belongs to.
struct [[gnu::packed]] MSG_RESP_BEST3_BATTLE_OPPONENT {
    static constexpr uint16_t kId = 2816;
    AnswerHead head;
    uint8_t reserved4[12];
    Best3Lineup lineup;
    uint8_t reserved676[4];
};
static_assert(offsetof(MSG_RESP_BEST3_BATTLE_OPPONENT, lineup) == 16 && sizeof(MSG_RESP_BEST3_BATTLE_OPPONENT) == 680);

struct [[gnu::packed]] MSG_RESP_BEST3_BATTLE_ROUND {
    enum Result : uint8_t { kLost = 0, kWon = 1 };
    static constexpr uint16_t kId = 2818;
    AnswerHead head;
    uint8_t result;     // of the round just fought: 1 won
    // Starts at 1, while `rounds` in MSG_RESP_BEST3_BATTLE_RESULT is indexed from 0: round 2 is
    // rounds[1].
    uint8_t nextRound;  // from 1
};
static_assert(offsetof(MSG_RESP_BEST3_BATTLE_ROUND, nextRound) == 5 && sizeof(MSG_RESP_BEST3_BATTLE_ROUND) == 6);

struct [[gnu::packed]] MSG_RESP_BEST3_BATTLE_RESULT {
    static constexpr uint16_t kId = 2819;
    AnswerHead head;
    // Wins can be counted from this but losses cannot: in {1, 1, 0} the last round was either lost
    // or not fought.
    uint8_t rounds[3];  // MSG_RESP_BEST3_BATTLE_ROUND::Result; a round not fought is kLost
    uint8_t reserved7;
    // Signed, unlike the field after it, so only this one can express a drop.
    int32_t scoreGained;
    uint32_t consumptionScoreGained;
};
static_assert(offsetof(MSG_RESP_BEST3_BATTLE_RESULT, scoreGained) == 8 && sizeof(MSG_RESP_BEST3_BATTLE_RESULT) == 16);

struct [[gnu::packed]] MSG_RESP_BEST3_WIN_REFRESH {
    static constexpr uint16_t kId = 2821;
    AnswerHead head;
    uint8_t reserved4[12];
    int32_t score;
    uint8_t opponentCount;
    uint8_t reserved21[3];
    Best3Opponent opponents[5];
};
static_assert(offsetof(MSG_RESP_BEST3_WIN_REFRESH, opponentCount) == 20 &&
              offsetof(MSG_RESP_BEST3_WIN_REFRESH, opponents) == 24 && sizeof(MSG_RESP_BEST3_WIN_REFRESH) == 304);

struct [[gnu::packed]] MSG_RESP_BEST3_REWARD {
    enum Result : uint8_t { kGiven = 0, kRefused = 1 };
    static constexpr uint16_t kId = 2824;
    AnswerHead head;
    uint8_t result;
    uint8_t reserved5[11];
    // Signed, while `rewardPending` in MSG_RESP_BEST3_INFO is unsigned. A direct comparison of the
    // two converts this one, and -1 would count as 4294967295.
    int32_t amount;
};
static_assert(offsetof(MSG_RESP_BEST3_REWARD, amount) == 16 && sizeof(MSG_RESP_BEST3_REWARD) == 20);

struct [[gnu::packed]] MSG_RESP_BEST3_BATTLE_WITH_LINEUP {
    // Test for kFight rather than for one refusal, as five other values turn the battle down.
    enum Result : uint8_t { kFight = 0, kClosed = 1, kNoAttempt = 2, kNotOffered = 3, kBadTeams = 4, kNotYours = 5 };
    static constexpr uint16_t kId = 2827;
    AnswerHead head;
    uint8_t result;
    uint8_t reserved5[3];
    int64_t attackerId;
    int64_t opponentId;
    uint8_t reserved24[8];
    Best3Lineup lineup;  // the player's teams, in the order of attack
    uint8_t reserved692[4];
};
static_assert(offsetof(MSG_RESP_BEST3_BATTLE_WITH_LINEUP, opponentId) == 16 &&
              offsetof(MSG_RESP_BEST3_BATTLE_WITH_LINEUP, lineup) == 32 &&
              sizeof(MSG_RESP_BEST3_BATTLE_WITH_LINEUP) == 696);

// Carries totals, not steps, so applying it twice gives the same numbers. They sit at 16 and 17
// here and at 29 and 30 in MSG_RESP_BEST3_INFO, so copy them field by field.
struct [[gnu::packed]] MSG_RESP_BEST3_SYN_NUMBER {
    static constexpr uint16_t kId = 2828;
    AnswerHead head;
    uint8_t reserved4[12];
    uint8_t attemptsUsed;
    uint8_t refreshesUsed;
    uint8_t reserved18[2];
};
static_assert(offsetof(MSG_RESP_BEST3_SYN_NUMBER, attemptsUsed) == 16 && sizeof(MSG_RESP_BEST3_SYN_NUMBER) == 20);
