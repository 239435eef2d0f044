// The message hub: numbers, enciphers and queues requests, pumps answers into the handler table, and silently
// restores a stalled game-server link.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <span>
#include <string>

#include "Net/Messages/Login.h"

class INetClient;
class NetMessage;

enum E_LinkState {
    kLinkIdle = 0,        // no link, or on the login server
    kLinkConnecting = 1,  // also: reconnected and waiting for the relogin answer
    kLinkConnected = 2,   // queued requests go out
    kLinkWeak = 3,        // reconnecting without telling the player
};

extern NetMessage* g_pNetMessage;
extern std::unique_ptr<INetClient> g_pNetClient;
extern E_LinkState g_GameSrvConnetState;
extern int g_nLastCheckWeakNetTime;  // milliseconds spent in the running weak-network episode
extern LinkKey g_DesKey;             // the link key, kept to prove who we are in a relogin
extern bool g_WeakNetSwitch;         // the server allows silent reconnection
extern uint8_t g_ReConnectNum;       // weak network: efforts so far; otherwise silent reloads before login

// A request that waits to be sent, or was sent and may have to go out again.
struct MsgList {
    MessageBuffer message;  // enciphered
    int sequence;
};

class NetMessage {
public:
    static NetMessage* Instance();
    static void Release();

    NetMessage();
    void Init();

    // The next sequence id. While requests are being dropped no number is used up, unless `keep` is set.
    int GetSeqId(bool keep = false);
    void SetSeqId(int sequence);

    // Queues a complete request. `sendNow` flushes the queue; `force` keeps the request even in the city during a
    // weak-network episode, where others are dropped. Login messages go out plain and at once.
    // Most callers want SendRequest() of "Net/NetCenter/Request.h".
    bool SendNetMessage(std::span<const uint8_t> message, bool sendNow = false, bool force = false);

    template <WireMessage T>
    bool SendNetMessage(const T& message, bool sendNow = false, bool force = false) {
        return SendNetMessage(BytesOf(message), sendNow, force);
    }

    void EncryptMsg(std::span<uint8_t> bytes);
    void DecryptMsg(std::span<uint8_t> bytes);
    void DealSendMessage(size_t count);

    // The per-frame pump: handles up to `rounds` received messages, then sends as many queued ones.
    void NetMessageProcess(int rounds);

    // Hands one received message to its row of the handler table; false when it has none.
    bool Dispatch(MessageBuffer message);

    bool initNetMessage(const std::string& host, int port);
    bool LoginConnect(const std::string& host, int port);
    bool GameSrvConnect(const std::string& host, int port);
    void CloseConnect();
    void NetClientFree();

    // Starts a weak-network episode, which CheckWeakNet() drives.
    void EnterWeakNet();
    void CheckWeakNet(int elapsedMs);
    void Server_RespWeakNetLogin(const MSG_RESP_WEAKNETLOGIN& msg);

private:
    bool isDroppingRequests() const;
    void tryRelogin();
    bool requeueAfter(int receivedSequence);
    void endEpisode(E_LinkState state);
    void giveUpWeakNet();

    int m_sequence = 0;
    std::deque<MsgList> m_sendQueue;
    std::deque<MsgList> m_history;
    bool m_awaitingRelogin = false;
};
