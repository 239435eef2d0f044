// Logging in, the heartbeat and the relogin after a stalled link.
#pragma once

#include "Net/Messages/Wire.h"

using LoginTicket = std::array<uint8_t, 25>;
using LinkKey = std::array<uint8_t, 12>;

constexpr uint16_t kVersionRequestId = 3000;

// The regional edition's game-server login, plain. It has no sequence id.
struct [[gnu::packed]] MSG_REQUEST_HALVEXLOGIN {
    static constexpr uint16_t kId = 539;
    AnswerHead head;
    uint8_t loginType;
    uint8_t platformKind;  // always 1
    uint8_t reserved6[2];
    FixedText<64> openId;
    FixedText<256> accessToken;
    FixedText<256> payToken;
    FixedText<128> platform;
    FixedText<128> platformKey;
    FixedText<16> clientVersion;
    int32_t installChannel;
    int32_t registerChannel;
    LoginTicket ticket;
    uint8_t reserved889[3];
};
static_assert(offsetof(MSG_REQUEST_HALVEXLOGIN, ticket) == 864 && sizeof(MSG_REQUEST_HALVEXLOGIN) == 892);

// ---- Requests

// To the login server, plain.
struct [[gnu::packed]] MSG_REQUEST_LOGINSERVER {
    static constexpr uint16_t kId = 502;
    MsgHead head;
    int64_t userId;
    FixedText<128> accessKey;
    int32_t clientVersion;
    uint8_t reserved148[332];
};
static_assert(offsetof(MSG_REQUEST_LOGINSERVER, clientVersion) == 144 && sizeof(MSG_REQUEST_LOGINSERVER) == 480);

// To the game server, plain.
struct [[gnu::packed]] MSG_REQUEST_GAMESERVERLOGIN {
    static constexpr uint16_t kId = 503;
    MsgHead head;
    int64_t userId;
    LoginTicket ticket;
    uint8_t reserved41[131];
    int32_t clientVersion;
    int32_t gameId;
    int32_t clientSign;
    int32_t clientSign2;
    uint8_t reserved188[836];
};
static_assert(offsetof(MSG_REQUEST_GAMESERVERLOGIN, clientSign2) == 184 && sizeof(MSG_REQUEST_GAMESERVERLOGIN) == 1024);

// Takes up a session on a new connection, plain.
struct [[gnu::packed]] MSG_REQUEST_WEAKNETLOGIN {
    static constexpr uint16_t kId = 551;
    MsgHead head;
    int64_t userId;
    FixedText<64> openId;  // regional edition only
    LinkKey linkKey;
    uint8_t reserved92[4];
};
static_assert(offsetof(MSG_REQUEST_WEAKNETLOGIN, linkKey) == 80 && sizeof(MSG_REQUEST_WEAKNETLOGIN) == 96);

// The first enciphered message; asks for the player's data.
struct [[gnu::packed]] MSG_REQUEST_ENTERGAME {
    static constexpr uint16_t kId = 1005;
    MsgHead head;
    int64_t userId;
    uint8_t reserved16[8];
};
static_assert(sizeof(MSG_REQUEST_ENTERGAME) == 24);

// The city is on the screen.
struct [[gnu::packed]] MSG_REQUEST_LOADCOMPLETED {
    static constexpr uint16_t kId = 1016;
    MsgHead head;
};

struct [[gnu::packed]] MSG_REQUEST_ACTIVE {
    static constexpr uint16_t kId = 1003;
    MsgHead head;
};

// ---- Answers

// Never on the wire: the transport queues it when the link closes.
struct [[gnu::packed]] MSG_RESP_CONNECTCLOSE {
    static constexpr uint16_t kId = 11;
    AnswerHead head;
};

// The login server accepts, and tells where the game server is.
struct [[gnu::packed]] MSG_RESP_LOGINSERVERVALIDATE {
    static constexpr uint16_t kId = 504;
    AnswerHead head;
    uint32_t port;
    uint8_t reserved8[8];
    FixedText<32> address;
    LoginTicket ticket;
    uint8_t reserved73[64];
    FixedText<129> hostName;  // for reconnects in the regional edition
    uint16_t hostPort;
    uint8_t reserved268[260];
    FixedText<32> roleName;
};
static_assert(offsetof(MSG_RESP_LOGINSERVERVALIDATE, roleName) == 528 && sizeof(MSG_RESP_LOGINSERVERVALIDATE) == 560);

struct [[gnu::packed]] MSG_RESP_GAMESERVERLOGIN {
    enum class Result : uint8_t {
        Accepted = 0,
        BadTicket = 1,
        Busy = 2,  // try again after a count-down
        Barred = 8,
    };
    static constexpr uint16_t kId = 505;
    AnswerHead head;
    Result result;
    uint8_t reserved5[3];
    int64_t userId;  // regional edition only
    LinkKey linkKey;
    uint8_t reserved28[4];
};
static_assert(offsetof(MSG_RESP_GAMESERVERLOGIN, linkKey) == 16 && sizeof(MSG_RESP_GAMESERVERLOGIN) == 32);

// The login server refuses.
struct [[gnu::packed]] MSG_CLIENT_LOGINTOLRESP {
    // A refused account makes the game ask for a new one.
    enum Result : uint8_t { kAccepted = 0, kAccountRefused = 1 };
    static constexpr uint16_t kId = 533;
    AnswerHead head;
    uint8_t result;
    uint8_t reserved5[3];
};

struct [[gnu::packed]] MSG_RESP_WEAKNETLOGIN {
    enum Result : uint32_t { kAccepted = 0, kRefused = 1 };
    static constexpr uint16_t kId = 552;
    AnswerHead head;
    uint32_t result;       // 0 when accepted
    int32_t lastSequence;  // of the last request that arrived
};
static_assert(sizeof(MSG_RESP_WEAKNETLOGIN) == 12);

struct [[gnu::packed]] MSG_RESP_ACTIVE {
    static constexpr uint16_t kId = 1004;
    AnswerHead head;
    uint8_t reserved4[4];
    int64_t timeShort;  // seconds into the server's day
    int64_t timeLong;   // seconds since 1970
};
static_assert(offsetof(MSG_RESP_ACTIVE, timeLong) == 16 && sizeof(MSG_RESP_ACTIVE) == 24);

struct [[gnu::packed]] MSG_RESP_VERSION_VALID {
    enum Result : uint8_t { kValid = 0, kUpdateNeeded = 1, kRefused = 2 };  // and any other value refuses
    static constexpr uint16_t kId = 3001;
    AnswerHead head;
    uint8_t result;  // 0 valid; 1 update needed; otherwise refused
    FixedText<256> url;
    uint8_t reserved261[3];
};
static_assert(sizeof(MSG_RESP_VERSION_VALID) == 264);
