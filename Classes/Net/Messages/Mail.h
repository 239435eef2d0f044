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

struct [[gnu::packed]] MSG_RESP_EMAILINFO {
    static constexpr uint16_t kId = 1103;
    AnswerHead head;
};

struct [[gnu::packed]] MSG_RESP_READEMAIL {
    static constexpr uint16_t kId = 1106;
    AnswerHead head;
};

struct [[gnu::packed]] MSG_RESP_EMAILGOODS {
    static constexpr uint16_t kId = 1108;
    AnswerHead head;
};

struct [[gnu::packed]] MSG_RESP_NEWEMAILNOTICE {
    static constexpr uint16_t kId = 1112;
    AnswerHead head;
};

struct [[gnu::packed]] MSG_RESP_BATTLEEMAILNOTICE {
    static constexpr uint16_t kId = 1114;
    AnswerHead head;
};

struct [[gnu::packed]] MSG_RESP_NOTICEEMAIL {
    static constexpr uint16_t kId = 1116;
    AnswerHead head;
};

struct [[gnu::packed]] MSG_RESP_GOODSEMAILINFO {
    static constexpr uint16_t kId = 1118;
    AnswerHead head;
};
