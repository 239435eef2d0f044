/*
 * Requests are enciphered and queued here, sent in order while the game-server link is connected,
 * and kept in a short history so that a relogin can send again what the server lacks.
 * NetMessageProcess() first hands received messages to their handlers, then sends from the queue.
 * After EnterWeakNet() marks the link weak, CheckWeakNet() retries or gives up, and
 * Server_RespWeakNetLogin() rebuilds the queue from the history. That rebuild relies on sequence
 * numbers without gaps.
 */
#include "Net/NetMessage.h"

#include <algorithm>

#include "App/GameLogic.h"
#include "App/Globals.h"
#include "App/Stage.h"
#include "Model/Player.h"
#include "Net/CNetClient.h"
#include "Net/HandlerTable.h"
#include "Net/NetCenter/Login.h"

NetMessage* g_pNetMessage = nullptr;
std::unique_ptr<INetClient> g_pNetClient;
E_LinkState g_GameSrvConnetState = kLinkIdle;
int g_nLastCheckWeakNetTime = 0;
LinkKey g_DesKey{};
bool g_WeakNetSwitch = false;
uint8_t g_ReConnectNum = 0;

namespace {

constexpr size_t kHistorySize = 50;
constexpr int kConnectTimeoutSeconds = 3;
constexpr int kReconnectTimeoutSeconds = 1;
constexpr int kEpisodeLimitMs = 20000;
constexpr int kMsPerSecond = 1000;
constexpr int kEffortLimit = 20;

// These are sent before there is a link key.
constexpr uint16_t kPlainRequests[] = {MSG_REQUEST_LOGINSERVER::kId, MSG_REQUEST_GAMESERVERLOGIN::kId,
                                       MSG_REQUEST_HALVEXLOGIN::kId, MSG_REQUEST_WEAKNETLOGIN::kId, kVersionRequestId};

std::unique_ptr<NetMessage> s_instance;

// A try counts once, and a long gap before it once for each of its seconds.
int effortOf(int elapsedMs) {
    // A pause of 16 ms counts 1 and one of 5000 ms counts 5.
    constexpr int kEffortOfLongPause = 15;
    if (elapsedMs >= kEpisodeLimitMs) return kEffortOfLongPause;
    return elapsedMs / kMsPerSecond + (elapsedMs <= kMsPerSecond ? 1 : 0);
}

// Replaces only the client and leaves queue, history and link state alone, which is why
// tryRelogin() can use it in the middle of an episode.
void aimNewClient(const std::string& host, int port) {
    g_pNetClient = CNetClient::CreateNew();
    g_pNetClient->SetHost(host, static_cast<uint16_t>(port));
}

}  // namespace

NetMessage* NetMessage::Instance() {
    if (!s_instance) s_instance = std::make_unique<NetMessage>();
    return s_instance.get();
}

// Instance() does not set g_pNetMessage, but it is cleared here so that it cannot point at the
// destroyed object.
void NetMessage::Release() {
    s_instance.reset();
    g_pNetMessage = nullptr;
}

// The link key is wiped only here; Init() leaves it in place.
NetMessage::NetMessage() {
    g_DesKey = {};
    g_GameSrvConnetState = kLinkIdle;
}

void NetMessage::Init() {
    m_sequence = 0;
    m_sendQueue.clear();
    m_history.clear();
    endEpisode(kLinkIdle);
}

// ---- Sending

bool NetMessage::isDroppingRequests() const {
    return g_GameSrvConnetState == kLinkWeak && IsAtHome();
}

// A dropped request must not use up a number. If 8 were taken and dropped while the server has 7,
// requeueAfter(7) would find no 8 and the session would be given up. A request sent with `force`
// therefore needs `keep` here.
int NetMessage::GetSeqId(bool keep) {
    return !keep && isDroppingRequests() ? m_sequence : ++m_sequence;
}

void NetMessage::SetSeqId(int sequence) {
    m_sequence = sequence;
    // What an earlier login sent has other numbers and another key, and must never go out again.
    m_history.clear();
}

bool NetMessage::SendNetMessage(std::span<const uint8_t> message, bool sendNow, bool force) {
    if (!g_pNetClient) return false;
    MessageBuffer staged(message);
    // Plain requests skip the queue, the history and the link state, so a relogin can go out while
    // everything else is held back.
    if (std::ranges::count(kPlainRequests, staged.id()) != 0) return g_pNetClient->SendMsg(staged.bytes());
    // A dropped request also returns true, so the result does not prove that anything was queued.
    if (!force && isDroppingRequests()) return true;

    EncryptMsg(staged.body());
    // The entry is filed under the latest number given out, so take a number and send its request
    // before taking the next one.
    m_sendQueue.push_back({staged, m_sequence});
    // The count covers the whole queue because older requests must go first: with three waiting,
    // this sends four, provided the link is connected.
    if (sendNow) DealSendMessage(m_sendQueue.size());
    return true;
}

void NetMessage::EncryptMsg(std::span<uint8_t> bytes) {
    GetMainPlayer()->GetCipher().EncryptBlocks(bytes);
}

void NetMessage::DecryptMsg(std::span<uint8_t> bytes) {
    GetMainPlayer()->GetCipher().DecryptBlocks(bytes);
}

void NetMessage::DealSendMessage(size_t count) {
    // In any state but connected the requests simply stay queued.
    for (; count > 0 && g_GameSrvConnetState == kLinkConnected && g_pNetClient && !m_sendQueue.empty(); --count) {
        // A failed send shows as a silent link, and the relogin then finds the request in the history.
        g_pNetClient->SendMsg(m_sendQueue.front().message.bytes());
        m_history.push_back(m_sendQueue.front());
        m_sendQueue.pop_front();
        // The 51st entry pushes out the oldest, which limits how far back a relogin can reach.
        if (m_history.size() > kHistorySize) m_history.pop_front();
    }
}

// ---- Receiving

void NetMessage::NetMessageProcess(int rounds) {
    for (int round = 0; round < rounds; ++round) {
        // A handler may have closed or replaced the client.
        if (!g_pNetClient || g_pNetClient->GetStatus() == INetClient::Status::Closed) return;
        const std::optional<net::CMsg> message = g_pNetClient->PickMsg();
        // An empty pick uses up its round, and the loop goes on.
        if (!message) continue;
        if (Dispatch(*message) && !GetMainPlayer()->IsLogined()) Stage::Instance()->SetConnected(true);
        Stage::Instance()->SetRequestActive();
    }
    // A negative count would turn into a huge size_t and flush the whole queue, hence the floor of
    // 0.
    DealSendMessage(std::max(rounds, 0));
}

// The id is looked up before the body is deciphered, because the row says whether it is enciphered
// at all. The handler gets the plain body.
bool NetMessage::Dispatch(MessageBuffer message) {
    const MsgHandlerEntry* row = FindMsgHandler(message.id());
    if (!row) return false;
    if (row->enciphered) DecryptMsg(message.body());
    row->handler(message);
    return true;
}

// ---- Connecting

bool NetMessage::initNetMessage(const std::string& host, int port) {
    CloseConnect();
    aimNewClient(host, port);
    return g_pNetClient->Connect(kConnectTimeoutSeconds);
}

// The state stays idle on the login server, so only the plain requests get out there.
bool NetMessage::LoginConnect(const std::string& host, int port) {
    g_GameSrvConnetState = kLinkIdle;
    return initNetMessage(host, port);
}

bool NetMessage::GameSrvConnect(const std::string& host, int port) {
    g_GameSrvConnetState = kLinkConnecting;
    if (!initNetMessage(host, port)) return false;
    // This must follow initNetMessage(), since closing an earlier client sets the state back to
    // idle.
    g_GameSrvConnetState = kLinkConnected;
    return true;
}

void NetMessage::CloseConnect() {
    if (g_pNetClient) NetClientFree();
}

void NetMessage::NetClientFree() {
    g_pNetClient.reset();
    if (!m_sendQueue.empty()) {
        m_sendQueue.clear();
        m_history.clear();
    }
    endEpisode(kLinkIdle);
}

// ---- Weak network

void NetMessage::EnterWeakNet() {
    g_GameSrvConnetState = kLinkWeak;
    g_ReConnectNum = 0;
}

void NetMessage::CheckWeakNet(int elapsedMs) {
    const bool reconnecting = g_GameSrvConnetState == kLinkWeak;
    if (!reconnecting && !m_awaitingRelogin) return;

    // Negative time counts as 0, and the upper bound keeps one huge pause from overflowing the
    // sum.
    elapsedMs = std::clamp(elapsedMs, 0, kEpisodeLimitMs);
    g_nLastCheckWeakNetTime += elapsedMs;
    if (reconnecting) g_ReConnectNum += effortOf(elapsedMs);

    // Twenty calls of 16 ms count 20 and go on; the 21st gives up. Four calls of 5000 ms also
    // count just 20 but reach the 20000 ms limit. While the relogin answer is awaited, only the
    // time still grows.
    if (g_ReConnectNum > kEffortLimit || g_nLastCheckWeakNetTime >= kEpisodeLimitMs) {
        giveUpWeakNet();
    } else if (reconnecting) {
        tryRelogin();
    }
}

// Makes one attempt with a fresh client. initNetMessage() would not do here, as it clears the
// waiting requests and ends the episode. After a failed connect the link stays weak, so the next
// CheckWeakNet() tries again.
void NetMessage::tryRelogin() {
    if (IsHalvexVersion()) {
        aimNewClient(g_strGameSrvDNS, g_nGameSrvDNSPort);
    } else {
        aimNewClient(g_strGameSrvIP, g_nGameSrvPort);
    }
    if (!g_pNetClient->Connect(kReconnectTimeoutSeconds)) return;

    g_ReConnectNum = 0;
    // Connecting, not connected: the queue must wait until the server has said which number it
    // received last.
    g_GameSrvConnetState = kLinkConnecting;
    m_awaitingRelogin = true;
    MSG_REQUEST_WEAKNETLOGIN relogin{.userId = GetMainPlayer()->GetUserId(), .linkKey = g_DesKey};
    if (IsHalvexVersion()) relogin.openId = GetMainPlayer()->GetHalvexOpenID();
    SendNetMessage(Stamped(relogin));
}

void NetMessage::Server_RespWeakNetLogin(const MSG_RESP_WEAKNETLOGIN& msg) {
    if (msg.result == MSG_RESP_WEAKNETLOGIN::kAccepted && requeueAfter(msg.lastSequence)) {
        // The state has to be connected before DealSendMessage(), which would otherwise send
        // nothing. The rest of the queue follows with the pump.
        endEpisode(kLinkConnected);
        DealSendMessage(1);
    } else if (g_GameSrvConnetState != kLinkConnected) {
        giveUpWeakNet();
    }
}

// Puts what the server lacks back in front of the queue; false when some of it is no longer kept.
bool NetMessage::requeueAfter(int receivedSequence) {
    // Equal numbers mean that nothing is missing; a server that is ahead of us cannot be matched.
    if (m_sequence <= receivedSequence) return m_sequence == receivedSequence;
    if (m_history.empty() || m_history.front().sequence >= receivedSequence) return false;

    // Walking from newest to oldest keeps the order. With 5 to 9 in the history, 10 waiting and 7
    // received, 9 and then 8 go in front, giving 8, 9, 10. The history empties and fills again as
    // they are sent.
    for (; !m_history.empty(); m_history.pop_back()) {
        if (m_history.back().sequence > receivedSequence) m_sendQueue.push_front(m_history.back());
    }
    return !m_sendQueue.empty() && m_sendQueue.front().sequence == receivedSequence + 1;
}

// Leaves g_ReConnectNum alone; EnterWeakNet() and a successful reconnect set it to 0.
void NetMessage::endEpisode(E_LinkState state) {
    g_GameSrvConnetState = state;
    g_nLastCheckWeakNetTime = 0;
    m_awaitingRelogin = false;
}

void NetMessage::giveUpWeakNet() {
    // The link goes too, so that a late relogin answer cannot revive a session that the player was told is lost.
    if (g_pNetClient) g_pNetClient->DisConnect();
    endEpisode(kLinkIdle);
    RespConnectClose();
}
