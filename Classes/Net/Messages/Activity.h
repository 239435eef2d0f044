// Time-limited activities, invitations and the returning-player gift.
#pragma once

#include "Net/Messages/Wire.h"

// ---- Requests

struct [[gnu::packed]] MSG_REQUEST_ACTIVEINFO {
    static constexpr uint16_t kId = 3500;
    MsgHead head;
};

struct [[gnu::packed]] MSG_REQUEST_ACTIVEREWARD {
    static constexpr uint16_t kId = 3503;
    MsgHead head;
    uint32_t activityId;
};
static_assert(sizeof(MSG_REQUEST_ACTIVEREWARD) == 12);

struct [[gnu::packed]] MSG_REQUEST_CHECKLUCKBINGO {
    static constexpr uint16_t kId = 3505;
    MsgHead head;
    int32_t activityId;
    int32_t cell;
};
static_assert(offsetof(MSG_REQUEST_CHECKLUCKBINGO, cell) == 12 && sizeof(MSG_REQUEST_CHECKLUCKBINGO) == 16);

struct [[gnu::packed]] MSG_REQUEST_GETREWARDLUCKBINGO {
    static constexpr uint16_t kId = 3507;
    MsgHead head;
    int32_t activityId;
    int32_t position;
};
static_assert(offsetof(MSG_REQUEST_GETREWARDLUCKBINGO, position) == 12 && sizeof(MSG_REQUEST_GETREWARDLUCKBINGO) == 16);

struct [[gnu::packed]] MSG_REQUEST_LAMPWISHGETREWARD {
    static constexpr uint16_t kId = 3511;
    MsgHead head;
    int32_t activityId;
};
static_assert(sizeof(MSG_REQUEST_LAMPWISHGETREWARD) == 12);

struct [[gnu::packed]] MSG_REQUEST_LAMPWISH {
    static constexpr uint16_t kId = 3513;
    MsgHead head;
    int32_t activityId;
};
static_assert(sizeof(MSG_REQUEST_LAMPWISH) == 12);

struct [[gnu::packed]] MSG_REQUEST_LAMPWISHRECORD {
    static constexpr uint16_t kId = 3515;
    MsgHead head;
    int32_t activityId;
    int32_t page;
};
static_assert(offsetof(MSG_REQUEST_LAMPWISHRECORD, page) == 12 && sizeof(MSG_REQUEST_LAMPWISHRECORD) == 16);

struct [[gnu::packed]] MSG_REQUEST_INPUTINVITECODE {
    static constexpr uint16_t kId = 3519;
    MsgHead head;
    FixedText<32> code;
};
static_assert(sizeof(MSG_REQUEST_INPUTINVITECODE) == 40);

struct [[gnu::packed]] MSG_REQUEST_INVITEINFO {
    static constexpr uint16_t kId = 3521;
    MsgHead head;
};

struct [[gnu::packed]] MSG_REQUEST_GETINVITEREWARD {
    static constexpr uint16_t kId = 3523;
    MsgHead head;
    uint8_t taskKind;
    uint8_t reserved9[3];
    int32_t threshold;
};
static_assert(offsetof(MSG_REQUEST_GETINVITEREWARD, threshold) == 12 && sizeof(MSG_REQUEST_GETINVITEREWARD) == 16);

struct [[gnu::packed]] MSG_REQUEST_INVITECODE {
    static constexpr uint16_t kId = 3525;
    MsgHead head;
};

struct [[gnu::packed]] MSG_REQUEST_INVITEACTIVEINFO {
    static constexpr uint16_t kId = 3527;
    MsgHead head;
};

struct [[gnu::packed]] MSG_REQUEST_REGRESSIONINFO {
    static constexpr uint16_t kId = 3529;
    MsgHead head;
};

struct [[gnu::packed]] MSG_REQUEST_GETREGRESSIONREWARD {
    static constexpr uint16_t kId = 3531;
    MsgHead head;
};

struct [[gnu::packed]] MSG_REQUEST_LAMPWISH10 {
    static constexpr uint16_t kId = 3533;
    MsgHead head;
    int32_t activityId;
    int32_t count;
};
static_assert(offsetof(MSG_REQUEST_LAMPWISH10, count) == 12 && sizeof(MSG_REQUEST_LAMPWISH10) == 16);

// ---- Answers

struct [[gnu::packed]] MSG_RESP_ACTIVE_INFO {
    static constexpr uint16_t kId = 3501;
    AnswerHead head;
};

struct [[gnu::packed]] MSG_RESP_ACTIVEUSERINFO {
    static constexpr uint16_t kId = 3502;
    AnswerHead head;
};

struct [[gnu::packed]] MSG_RESP_ACTIVE_REWARD {
    static constexpr uint16_t kId = 3504;
    AnswerHead head;
    uint8_t reserved4[800];
    uint8_t result;
};
static_assert(offsetof(MSG_RESP_ACTIVE_REWARD, result) == 804);

struct [[gnu::packed]] MSG_RESP_CHECK_LUCKBINGO {
    static constexpr uint16_t kId = 3506;
    AnswerHead head;
};

struct [[gnu::packed]] MSG_RESP_GETREWARD_LUCKBINGO {
    static constexpr uint16_t kId = 3508;
    AnswerHead head;
};

struct [[gnu::packed]] MSG_RESP_UPDATE_LUCKBINGO {
    static constexpr uint16_t kId = 3509;
    AnswerHead head;
};

struct [[gnu::packed]] MSG_RESP_UPDATE_LAMPWISH {
    static constexpr uint16_t kId = 3510;
    AnswerHead head;
};

struct [[gnu::packed]] MSG_RESP_GETREWARD_LAMPWISH {
    static constexpr uint16_t kId = 3512;
    AnswerHead head;
    uint8_t reserved4[800];
    uint8_t result;
};
static_assert(offsetof(MSG_RESP_GETREWARD_LAMPWISH, result) == 804);

struct [[gnu::packed]] MSG_RESP_LAMP_WISH {
    static constexpr uint16_t kId = 3514;
    AnswerHead head;
    uint8_t result;
};

struct [[gnu::packed]] MSG_RESP_LAMPWISH_RECORD {
    static constexpr uint16_t kId = 3516;
    AnswerHead head;
    uint8_t result;
};

struct [[gnu::packed]] MSG_RESP_LUCKBINGO_USERINFO {
    static constexpr uint16_t kId = 3517;
    AnswerHead head;
};

struct [[gnu::packed]] MSG_RESP_LAMPWISH_USERINFO {
    static constexpr uint16_t kId = 3518;
    AnswerHead head;
};

struct [[gnu::packed]] MSG_RESP_INPUT_INVITE_CODE {
    static constexpr uint16_t kId = 3520;
    AnswerHead head;
    uint8_t result;
};

struct [[gnu::packed]] MSG_RESP_INVITE_INFO {
    static constexpr uint16_t kId = 3522;
    AnswerHead head;
};

struct [[gnu::packed]] MSG_RESP_GET_INVITE_REWARD {
    static constexpr uint16_t kId = 3524;
    AnswerHead head;
    uint8_t result;
};

struct [[gnu::packed]] MSG_RESP_INVITE_CODE {
    static constexpr uint16_t kId = 3526;
    AnswerHead head;
};

struct [[gnu::packed]] MSG_RESP_INVITE_ACTIVE_INFO {
    static constexpr uint16_t kId = 3528;
    AnswerHead head;
};

struct [[gnu::packed]] MSG_RESP_REGRESSIONINFO {
    static constexpr uint16_t kId = 3530;
    AnswerHead head;
};

struct [[gnu::packed]] MSG_RESP_GET_REGRESSION_REWARD {
    static constexpr uint16_t kId = 3532;
    AnswerHead head;
    uint8_t result;
};

struct [[gnu::packed]] MSG_RESP_LAMP_WISH_MULTI {
    static constexpr uint16_t kId = 3534;
    AnswerHead head;
    uint8_t result;
};
