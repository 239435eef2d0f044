// Chat lines, voice clips and server notices.
#pragma once

#include "Net/Messages/Wire.h"

// The channels of a chat line.
constexpr int32_t kWorldPresetChannel = 0;
constexpr int32_t kPrivateChatChannel = 1;
constexpr int32_t kGuildChatChannel = 2;
constexpr int32_t kGuildInviteChannel = 3;
constexpr int32_t kTeamDungeonRoomChannel = 5;
constexpr int32_t kTeamDefendRoomChannel = 6;
constexpr int32_t kWorldTypedChannel = 7;

// ---- Requests

// A chat line, in both directions. `target` is the private partner, or the power that an invitation asks for.
struct [[gnu::packed]] MSG_REQUEST_CHAT {
    static constexpr uint16_t kId = 1012;
    static constexpr size_t kTypedBytes = 63;  // of a typed line: peers read it up to a terminating zero
    MsgHead head;
    int64_t senderId;
    int64_t target;
    int32_t guildId;
    int32_t channel;
    FixedText<32> senderName;
    FixedText<64> text;
};
static_assert(offsetof(MSG_REQUEST_CHAT, text) == 64 && sizeof(MSG_REQUEST_CHAT) == 128);

struct [[gnu::packed]] MSG_REQUEST_GETWORLDCHAT {
    static constexpr uint16_t kId = 1013;
    MsgHead head;
    uint8_t reserved8[4];
};
static_assert(sizeof(MSG_REQUEST_GETWORLDCHAT) == 12);

// One piece of a voice clip, private or to the guild, in both directions. The first piece's chunk opens with the
// sender's name (32 bytes); `chunkLength` counts it.
struct [[gnu::packed]] MSG_REQUEST_VOICECHAT {
    static constexpr uint16_t kId = 1048;
    static constexpr size_t kChunkCapacity = 984;
    MsgHead head;
    int64_t senderId;
    int64_t target;  // the private partner, or the guild id sign-extended
    uint16_t chunkLength;
    uint8_t pieceCount;
    uint8_t pieceNumber;  // from 1
    uint8_t channel;      // E_VoiceChannel
    uint8_t seconds;
    uint8_t reserved30[2];
    uint8_t chunk[kChunkCapacity];
};
static_assert(offsetof(MSG_REQUEST_VOICECHAT, chunkLength) == 24 && offsetof(MSG_REQUEST_VOICECHAT, chunk) == 32 &&
              sizeof(MSG_REQUEST_VOICECHAT) == 1016);

// A voice piece in one of the two rooms; sent as 1052, received (and echoed) as 1053.
struct [[gnu::packed]] MSG_RESP_VOICECHATEX {
    static constexpr uint16_t kId = 1053;
    static constexpr uint16_t kSentId = 1052;
    static constexpr size_t kChunkCapacity = 824;
    MsgHead head;
    int64_t senderId;
    int64_t target;  // 0
    uint16_t chunkLength;
    uint8_t pieceCount;
    uint8_t pieceNumber;
    uint8_t channel;
    uint8_t seconds;
    uint8_t reserved30[34];
    uint8_t chunk[kChunkCapacity];
};
static_assert(offsetof(MSG_RESP_VOICECHATEX, chunk) == 64 && sizeof(MSG_RESP_VOICECHATEX) == 888);

enum E_VoiceChannel : uint8_t {
    VoicePrivate = 0,
    VoiceGuild = 1,
    VoiceTeamDungeon = 2,
    VoiceTeamDefend = 3,
};

// What a voice clip's first piece opens with.
constexpr size_t kVoiceNameSize = 32;

// ---- Answers

struct [[gnu::packed]] MSG_CHARGESERVER_GMBULLETIN {
    static constexpr uint16_t kId = 600;
    AnswerHead head;
    FixedText<1020> text;  // as long as the message
};

struct [[gnu::packed]] WorldChatRecord {
    int64_t senderId;
    uint32_t time;
    uint8_t reserved12[4];
    FixedText<32> senderName;
    FixedText<64> text;
};
static_assert(sizeof(WorldChatRecord) == 112);

struct [[gnu::packed]] MSG_RESP_GETWORLDCHAT {
    static constexpr uint16_t kId = 1014;
    AnswerHead head;
    uint8_t reserved4[4];
    uint32_t count;
    uint8_t reserved12[4];
    WorldChatRecord records[9];
};
static_assert(offsetof(MSG_RESP_GETWORLDCHAT, records) == 16 && sizeof(MSG_RESP_GETWORLDCHAT) == 1024);

struct [[gnu::packed]] MSG_RESP_UPDATE_WORLDCHAT {
    enum Result : uint32_t { kCounted = 0, kRefused = 1 };
    static constexpr uint16_t kId = 1061;
    AnswerHead head;
    uint32_t result;
    uint8_t reserved8[4];
    uint32_t freeCount;
    uint32_t paidCount;
};
static_assert(offsetof(MSG_RESP_UPDATE_WORLDCHAT, paidCount) == 16 && sizeof(MSG_RESP_UPDATE_WORLDCHAT) == 20);

// A scrolling notice from the operator, as the player model keeps it.
struct [[gnu::packed]] MsgNoticeInfo {
    uint8_t reserved0[12];
    uint32_t startTime;  // server clock, both ends included
    uint32_t endTime;
    uint32_t noticeId;
    uint8_t reserved24[12];
    uint32_t interval;  // seconds between two plays
    uint32_t playsLeft;
    uint32_t lastPicked;  // set here; 0 until first picked
    uint8_t reserved48[64];
    FixedText<512> text;
};
static_assert(offsetof(MsgNoticeInfo, interval) == 36 && offsetof(MsgNoticeInfo, text) == 112 &&
              sizeof(MsgNoticeInfo) == 624);

struct [[gnu::packed]] MSG_BRASK_DO_SEND_NOTICE_REQ {
    static constexpr uint16_t kId = 5014;
    AnswerHead head;
    uint8_t reserved4[4];
    MsgNoticeInfo notice;
};
static_assert(offsetof(MSG_BRASK_DO_SEND_NOTICE_REQ, notice) == 8 && sizeof(MSG_BRASK_DO_SEND_NOTICE_REQ) == 632);

struct [[gnu::packed]] MSG_BRASK_DO_DEL_NOTICE_REQ {
    static constexpr uint16_t kId = 5018;
    AnswerHead head;
    uint8_t reserved4[12];
    uint32_t noticeId;
};
static_assert(offsetof(MSG_BRASK_DO_DEL_NOTICE_REQ, noticeId) == 16 && sizeof(MSG_BRASK_DO_DEL_NOTICE_REQ) == 20);
