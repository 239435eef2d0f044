// The mailbox.
#pragma once

#include "Net/Messages/Wire.h"

// ---- Requests

struct [[gnu::packed]] MSG_REQUEST_SENDEMAIL {
    static constexpr uint16_t kId = 1101;
    MsgHead head;
    int64_t receiverId;
    FixedText<32> title;
    FixedText<256> text;
};
static_assert(offsetof(MSG_REQUEST_SENDEMAIL, text) == 48 && sizeof(MSG_REQUEST_SENDEMAIL) == 304);

struct [[gnu::packed]] MSG_REQUEST_EMAILINFO {
    static constexpr uint16_t kId = 1102;
    MsgHead head;
    int32_t page;
};
static_assert(sizeof(MSG_REQUEST_EMAILINFO) == 12);

struct [[gnu::packed]] MSG_REQUEST_DELETEEMAILINFO {
    static constexpr uint16_t kId = 1104;
    MsgHead head;
    int32_t mailId;
};
static_assert(sizeof(MSG_REQUEST_DELETEEMAILINFO) == 12);

struct [[gnu::packed]] MSG_REQUEST_READEMAIL {
    static constexpr uint16_t kId = 1105;
    MsgHead head;
    int32_t mailId;
};
static_assert(sizeof(MSG_REQUEST_READEMAIL) == 12);

struct [[gnu::packed]] MSG_REQUEST_EMAILGOODS {
    static constexpr uint16_t kId = 1107;
    MsgHead head;
    int32_t mailId;
};
static_assert(sizeof(MSG_REQUEST_EMAILGOODS) == 12);

struct [[gnu::packed]] MSG_REQUEST_GOODSEMAILINFO {
    static constexpr uint16_t kId = 1117;
    MsgHead head;
};

// ---- Answers

// A battle against the player's city, as the mailbox lists it.
struct [[gnu::packed]] MSG_RESP_EMAILINFO_TEMP {
    FixedText<32> title;
    FixedText<32> attackerName;
    uint32_t time;  // seconds since 1970
    uint8_t reserved68[4];
    int64_t attackerId;
    int32_t mailId;
    int32_t moneyLost;
    int32_t honorLost;
    int32_t heroClipsLost;
    int32_t soldiersLost;
    int32_t crystalLost;
    uint32_t replayId;  // the replay's name on the replay service
    uint8_t kind;       // 8: the attacker came back for revenge
    uint8_t read;       // 0 while the report is new: neither listed nor opened
    uint8_t result;     // the destruction in percent and the stars, as Player::GetWinFlag splits them
    // 1: the player attacked the named city, and the amounts are loot; 0: the named player attacked the player's city
    uint8_t ownAttack;
};
static_assert(offsetof(MSG_RESP_EMAILINFO_TEMP, attackerId) == 72 &&
              offsetof(MSG_RESP_EMAILINFO_TEMP, crystalLost) == 100 && offsetof(MSG_RESP_EMAILINFO_TEMP, read) == 109 &&
              offsetof(MSG_RESP_EMAILINFO_TEMP, ownAttack) == 111 && sizeof(MSG_RESP_EMAILINFO_TEMP) == 112);

// One page of the battle reports.
struct [[gnu::packed]] MSG_RESP_EMAILINFO {
    static constexpr uint16_t kId = 1103;
    AnswerHead head;
    uint8_t page;
    uint8_t count;
    uint16_t total;  // of all pages
    MSG_RESP_EMAILINFO_TEMP entries[9];
};
static_assert(offsetof(MSG_RESP_EMAILINFO, entries) == 8 && sizeof(MSG_RESP_EMAILINFO) == 1016);

// A mailed battle report; the detail is that of MSG_RESP_FINISHBATTLE.
struct [[gnu::packed]] MSG_RESP_READEMAIL {
    static constexpr uint16_t kId = 1106;
    AnswerHead head;
    int32_t mailId;
    uint8_t result;  // the attacker's, as in MSG_RESP_FINISHBATTLE
    uint8_t reserved9[3];
    FixedText<248> detail;
};
static_assert(offsetof(MSG_RESP_READEMAIL, detail) == 12 && sizeof(MSG_RESP_READEMAIL) == 260);

struct [[gnu::packed]] MSG_RESP_EMAILGOODS {
    static constexpr uint16_t kId = 1108;
    enum Result : uint32_t { kTaken = 0, kBagFull = 1, kTakenLastOfKind = 2, kNoSuchMail = 3 };
    AnswerHead head;
    uint32_t result;
    uint32_t mailId;
};
static_assert(sizeof(MSG_RESP_EMAILGOODS) == 12);

struct [[gnu::packed]] MSG_RESP_NEWEMAILNOTICE {
    static constexpr uint16_t kId = 1112;
    AnswerHead head;
    uint32_t count;
};
static_assert(sizeof(MSG_RESP_NEWEMAILNOTICE) == 8);

// An attack on the player's city while they were away.
struct [[gnu::packed]] BattleNoticeEntry {
    FixedText<32> attackerName;
    int32_t battlePower;
    int32_t secondsAgo;
};

struct [[gnu::packed]] MSG_RESP_BATTLEEMAILNOTICE {
    static constexpr uint16_t kId = 1114;
    AnswerHead head;
    int32_t count;
    BattleNoticeEntry entries[10];
};
static_assert(sizeof(BattleNoticeEntry) == 40 && offsetof(MSG_RESP_BATTLEEMAILNOTICE, entries) == 8 &&
              sizeof(MSG_RESP_BATTLEEMAILNOTICE) == 408);

// A notice that pops up by itself.
struct [[gnu::packed]] MSG_RESP_NOTICEEMAIL_TEMP {
    FixedText<256> text;
    int32_t noticeId;  // the mail id that deletes it
    uint32_t time;
    uint8_t reserved264[4];
};
static_assert(sizeof(MSG_RESP_NOTICEEMAIL_TEMP) == 268);

struct [[gnu::packed]] MSG_RESP_NOTICEEMAIL {
    static constexpr uint16_t kId = 1116;
    AnswerHead head;
    int32_t count;
    MSG_RESP_NOTICEEMAIL_TEMP entries[3];
};
static_assert(offsetof(MSG_RESP_NOTICEEMAIL, entries) == 8 && sizeof(MSG_RESP_NOTICEEMAIL) == 812);

// A mail with something to take.
struct [[gnu::packed]] MSG_RESP_GOODSEMAILINFO_TEMP {
    // What `kind` says that `values` hold.
    enum Kind : uint8_t {
        kResources = 4,  // crystal, gold, honour, hero clips, gems
        kHero = 5,       // the hero's id
        kItem = 6,       // the item's id, then the count in the last value
        kEquipment = 7,  // the property's id, then the count in the last value
    };
    // A first byte of the comment that stands for a text; a siege's prize is followed by the wave's battle number, a
    // hero trial's by its level.
    static constexpr uint8_t kCommentHero = 1, kCommentItem = 2, kCommentSiegePrize = 3, kCommentTrialPrize = 4;
    static constexpr uint32_t kLifeSeconds = 604800;

    FixedText<256> comment;
    uint32_t sent;  // seconds since 1970
    int32_t mailId;
    Packed<int32_t> values[5];
    uint8_t kind;
    uint8_t reserved285[3];
};
static_assert(offsetof(MSG_RESP_GOODSEMAILINFO_TEMP, mailId) == 260 &&
              offsetof(MSG_RESP_GOODSEMAILINFO_TEMP, kind) == 284 && sizeof(MSG_RESP_GOODSEMAILINFO_TEMP) == 288);

struct [[gnu::packed]] MSG_RESP_GOODSEMAILINFO {
    static constexpr uint16_t kId = 1118;
    AnswerHead head;
    uint8_t reserved4;
    uint8_t count;
    uint16_t goodsMailCount;  // of all mails, those not listed here included
    MSG_RESP_GOODSEMAILINFO_TEMP entries[3];
};
static_assert(offsetof(MSG_RESP_GOODSEMAILINFO, entries) == 8 && sizeof(MSG_RESP_GOODSEMAILINFO) == 872);
