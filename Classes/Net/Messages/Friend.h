// Friends and player rankings.
#pragma once

#include "Net/Messages/Wire.h"

constexpr int32_t kLeagueRankKind = 3;

// ---- Requests

struct [[gnu::packed]] MSG_REQUEST_PLAYERRANK {
    static constexpr uint16_t kId = 1010;
    MsgHead head;
    int64_t userId;
    int32_t kind;
    int32_t page;
};
static_assert(offsetof(MSG_REQUEST_PLAYERRANK, page) == 20 && sizeof(MSG_REQUEST_PLAYERRANK) == 24);

struct [[gnu::packed]] MSG_REQUEST_HALVEXFRIENDRANK {
    static constexpr uint16_t kId = 1026;
    MsgHead head;
    int64_t userId;
    FixedText<64> openId;
    FixedText<256> accessToken;
    uint8_t loginType;
    uint8_t page;
    uint8_t reserved338[6];
};
static_assert(offsetof(MSG_REQUEST_HALVEXFRIENDRANK, page) == 337 && sizeof(MSG_REQUEST_HALVEXFRIENDRANK) == 344);

struct [[gnu::packed]] MSG_REQUEST_FRIENDSTATUS {
    static constexpr uint16_t kId = 1208;
    MsgHead head;
    uint8_t reserved8[256];
};
static_assert(sizeof(MSG_REQUEST_FRIENDSTATUS) == 264);

struct [[gnu::packed]] MSG_REQUEST_ADDFRIENDPRAISE {
    static constexpr uint16_t kId = 1212;
    MsgHead head;
    int64_t userId;
    int64_t friendId;
};
static_assert(offsetof(MSG_REQUEST_ADDFRIENDPRAISE, friendId) == 16 && sizeof(MSG_REQUEST_ADDFRIENDPRAISE) == 24);

struct [[gnu::packed]] MSG_REQUEST_HALVEXFRIENDINFO {
    static constexpr uint16_t kId = 1215;
    MsgHead head;
    int64_t friendId;
};
static_assert(sizeof(MSG_REQUEST_HALVEXFRIENDINFO) == 16);

struct [[gnu::packed]] MSG_REQUEST_ADDFRIEND {
    static constexpr uint16_t kId = 1221;
    MsgHead head;
    int32_t mode;
    uint8_t reserved12[12];
    int64_t friendId;
};
static_assert(offsetof(MSG_REQUEST_ADDFRIEND, friendId) == 24 && sizeof(MSG_REQUEST_ADDFRIEND) == 32);

struct [[gnu::packed]] MSG_REQUEST_DEALADDFRIENDEXAUTH {
    static constexpr uint16_t kId = 1223;
    MsgHead head;
    int32_t choice;
    uint8_t reserved12[12];
    int64_t applicantId;
};
static_assert(offsetof(MSG_REQUEST_DEALADDFRIENDEXAUTH, applicantId) == 24 &&
              sizeof(MSG_REQUEST_DEALADDFRIENDEXAUTH) == 32);

struct [[gnu::packed]] MSG_REQUEST_GETAPPLYFRIENDLIST {
    static constexpr uint16_t kId = 1225;
    MsgHead head;
    uint8_t reserved8[176];
};
static_assert(sizeof(MSG_REQUEST_GETAPPLYFRIENDLIST) == 184);

// ---- Answers

// One ranked player.
struct [[gnu::packed]] RankEntry {
    FixedText<32> name;  // empty shows "???"
    FixedText<32> guildName;
    int64_t userId;
    uint8_t reserved72[4];
    int32_t power;
    int32_t points;  // league points in the league's ranking, the dungeon stars on the power board
    uint8_t attackBarred;  // 1: may not be attacked
    uint8_t bannerId;  // of the guild
    uint8_t barredFor;  // why an attack is barred, when it is
    uint8_t reserved87;

    enum BarredFor : uint8_t { kNoCity = 0, kShielded = 1, kGuildMate = 2 };
};
static_assert(offsetof(RankEntry, power) == 76 && offsetof(RankEntry, bannerId) == 85 &&
              offsetof(RankEntry, barredFor) == 86 && sizeof(RankEntry) == 88);

// The players' rankings (MSG_REQUEST_PLAYERRANK kind).
enum class RankKind : int32_t { Power = 0, Ladder = 1, Nobility = 2, League = 3 };
constexpr int kRankPageSize = 10;

// One page of a ranking.
struct [[gnu::packed]] MSG_RESP_RANKINFO {
    static constexpr uint16_t kId = 1011;
    AnswerHead head;
    int32_t kind;
    uint8_t reserved8[8];
    int32_t page;   // from 0
    int32_t total;  // ranked players in all pages
    int32_t count;  // on this page
    uint8_t reserved28[4];
    RankEntry entries[kRankPageSize];
    int32_t ownRank;  // 0 or less: unranked
};
static_assert(offsetof(MSG_RESP_RANKINFO, page) == 16 && offsetof(MSG_RESP_RANKINFO, entries) == 32 &&
              offsetof(MSG_RESP_RANKINFO, ownRank) == 912 && sizeof(MSG_RESP_RANKINFO) == 916);

// A messenger friend, as the friends' ranking lists them.
struct [[gnu::packed]] FriendRankEntry {
    int64_t userId;
    FixedText<40> accountId;  // at the messenger
    FixedText<32> name;
    int32_t battlePower;
    uint16_t value;  // passed on with a gift
    uint8_t messengerVip;
    uint8_t reserved87;
};
static_assert(offsetof(FriendRankEntry, name) == 48 && offsetof(FriendRankEntry, battlePower) == 80 &&
              sizeof(FriendRankEntry) == 88);

constexpr int kFriendRankPageSize = 10;

// A page of the messenger friends, the strongest first.
struct [[gnu::packed]] MSG_RESP_FRIENDRANK {
    static constexpr uint16_t kId = 1027;
    enum Platform : uint8_t { kAndroid = 1, kAndroidToo = 2, kIos = 3, kIosToo = 4 };
    AnswerHead head;
    uint8_t page;  // from 0
    uint8_t pageCount;
    uint8_t count;
    uint8_t reserved7[9];
    FriendRankEntry entries[kFriendRankPageSize];
    uint8_t reserved896[4];
    int32_t ownRank;
    uint8_t reserved904[80];
    uint8_t platforms[kFriendRankPageSize];  // of entry i
    uint8_t reserved994[2];
};
static_assert(offsetof(MSG_RESP_FRIENDRANK, entries) == 16 && offsetof(MSG_RESP_FRIENDRANK, ownRank) == 900 &&
              offsetof(MSG_RESP_FRIENDRANK, platforms) == 984 && sizeof(MSG_RESP_FRIENDRANK) == 996);

// A friend, as the friend list sends and the player model keeps it.
struct [[gnu::packed]] FriendChatUserInfo {
    TerminatedText<64> name;
    int64_t userId;
    uint32_t power;
    uint8_t reserved76[4];
};
static_assert(sizeof(FriendChatUserInfo) == 80);

constexpr uint8_t kFriendsJustAdded = 2;

struct [[gnu::packed]] MSG_RESP_FRIENDLIST {
    static constexpr uint16_t kId = 1205;
    AnswerHead head;
    uint8_t count;
    uint8_t kind;  // kFriendsJustAdded: the entries are new friends
    uint8_t reserved6[10];
    FriendChatUserInfo entries[10];
    uint8_t status[10];  // of entry i
};
static_assert(offsetof(MSG_RESP_FRIENDLIST, status) == 816 && sizeof(MSG_RESP_FRIENDLIST) == 826);

struct [[gnu::packed]] FriendStatusEntry {
    int64_t userId;
    uint8_t state;  // kFriendOffline, or 0 online
    uint8_t reserved9[7];
};
static_assert(sizeof(FriendStatusEntry) == 16);

constexpr uint8_t kFriendOffline = 255;
constexpr int kMostFriends = 30;

struct [[gnu::packed]] MSG_RESP_FRIENDSTATUS {
    static constexpr uint16_t kId = 1209;
    AnswerHead head;
    uint8_t reserved4[2];
    int16_t count;
    uint8_t reserved8[8];
    FriendStatusEntry entries[kMostFriends];
};
static_assert(offsetof(MSG_RESP_FRIENDSTATUS, entries) == 16 && sizeof(MSG_RESP_FRIENDSTATUS) == 496);

// A messenger friend of the regional edition, kept whole.
struct [[gnu::packed]] MSG_RESP_HALVEXFRIENDINFO {
    enum Status : uint8_t { kShown = 0, kNothingToShow = 1 };
    static constexpr uint16_t kId = 1216;
    AnswerHead head;
    uint8_t status;  // not 0: nothing to show
    uint8_t reserved5;
    uint16_t offerValue;  // passed on when the friend's challenge is accepted
    uint8_t reserved8[8];
    int64_t userId;
    uint8_t reserved24[40];
    FixedText<32> nickname;  // at most 31 characters show
    FixedText<384> faceUrl;
};
static_assert(offsetof(MSG_RESP_HALVEXFRIENDINFO, userId) == 16 &&
              offsetof(MSG_RESP_HALVEXFRIENDINFO, nickname) == 64 &&
              offsetof(MSG_RESP_HALVEXFRIENDINFO, faceUrl) == 96 && sizeof(MSG_RESP_HALVEXFRIENDINFO) == 480);

// The answer to MSG_REQUEST_ADDFRIEND.
struct [[gnu::packed]] MSG_RESP_ADDFRIENDEX {
    enum Operation : int32_t { kAdd = 0, kRemove = 1 };
    // For an add; a removal answers kAsked when it is done, and kAlreadyFriends when there was no such friend.
    enum Result : int32_t { kAsked = 0, kOwnListFull = 1, kTheirListFull = 2, kAlreadyFriends = 3, kNoSuchPlayer = 4 };
    static constexpr uint16_t kId = 1222;
    AnswerHead head;
    int32_t operation;
    int32_t result;
    uint8_t reserved12[12];
    int64_t userId;
};
static_assert(offsetof(MSG_RESP_ADDFRIENDEX, userId) == 24 && sizeof(MSG_RESP_ADDFRIENDEX) == 32);

struct [[gnu::packed]] MSG_RESP_DEALADDFRIENDEXAUTH {
    // kNotAsked: that player has no request pending; kListFull: one of the two lists holds kMostFriends.
    enum Result : int32_t { kAccepted = 0, kRefused = 1, kNotAsked = 2, kListFull = 3 };
    static constexpr uint16_t kId = 1224;
    AnswerHead head;
    int32_t result;  // 0 accepted, 1 refused
    uint8_t reserved8[16];
    int64_t applicantId;
};
static_assert(offsetof(MSG_RESP_DEALADDFRIENDEXAUTH, applicantId) == 24 && sizeof(MSG_RESP_DEALADDFRIENDEXAUTH) == 32);

// A player who asks to be a friend.
struct [[gnu::packed]] FriendApplyUserInfo {
    FixedText<32> name;
    int64_t userId;
    int32_t power;
    uint8_t reserved44[4];
};
static_assert(sizeof(FriendApplyUserInfo) == 48);

struct [[gnu::packed]] MSG_RESP_GETAPPLYFRDLIST {
    static constexpr uint16_t kId = 1226;
    AnswerHead head;
    uint8_t reserved4[12];
    uint32_t count;
    uint8_t reserved20[4];
    FriendApplyUserInfo entries[20];
};
static_assert(offsetof(MSG_RESP_GETAPPLYFRDLIST, entries) == 24 && sizeof(MSG_RESP_GETAPPLYFRDLIST) == 984);
