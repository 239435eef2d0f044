// Chat lines, voice clips and server notices.
#pragma once

#include "Net/Messages/Wire.h"

constexpr int32_t kPrivateChatChannel = 1;
constexpr int32_t kGuildInviteChannel = 3;

// ---- Requests

// A chat line, in both directions. `target` is the private partner, or the power that an invitation asks for.
struct [[gnu::packed]] MSG_REQUEST_CHAT {
    static constexpr uint16_t kId = 1012;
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

// ---- Answers

struct [[gnu::packed]] MSG_CHARGESERVER_GMBULLETIN {
    static constexpr uint16_t kId = 600;
    AnswerHead head;
};

struct [[gnu::packed]] MSG_RESP_GETWORLDCHAT {
    static constexpr uint16_t kId = 1014;
    AnswerHead head;
};

struct [[gnu::packed]] MSG_REQUEST_VOICECHAT {
    static constexpr uint16_t kId = 1048;
    AnswerHead head;
};

struct [[gnu::packed]] MSG_RESP_VOICECHATEX {
    static constexpr uint16_t kId = 1053;
    AnswerHead head;
};

struct [[gnu::packed]] MSG_RESP_UPDATE_WORLDCHAT {
    static constexpr uint16_t kId = 1061;
    AnswerHead head;
};

struct [[gnu::packed]] MSG_BRASK_DO_SEND_NOTICE_REQ {
    static constexpr uint16_t kId = 5014;
    AnswerHead head;
};

struct [[gnu::packed]] MSG_BRASK_DO_DEL_NOTICE_REQ {
    static constexpr uint16_t kId = 5018;
    AnswerHead head;
};
