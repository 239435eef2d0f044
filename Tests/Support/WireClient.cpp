/*
 * Plays the client's half of the protocol: a guest login over HTTP, then a ticket from the login
 * server, then that ticket shown to the game server, with a new link for each of the last two.
 * What arrives on a link is queued in `inbox` and taken out by message id, so a test may ask for
 * answers in another order than they came. Requests go plain until the game server's answer brings
 * the link key; the later ones are sealed with it and numbered.
 */
#include "Support/WireClient.h"

#include <json/reader.h>

#include <atomic>
#include <thread>

#include "App/Format.h"
#include "Encrypt/CMD5.h"
#include "Engine/HttpClient.h"
#include "Support/Paths.h"

using namespace std::chrono_literals;

server::Options LocalServerOptions() {
    constexpr int64_t kNoon = 1'767'268'800;
    // Lasts as long as the process: the first call names server-1, the next server-2. Being
    // atomic, it gives threads that call at once different names too.
    static std::atomic<int> servers = 0;
    return {.resources = ResourcesDir(),
            .data = ScratchDir() / Format("server-%d", ++servers),
            .startTime = kNoon,
            .seed = 1,
            .rivalRaidSeconds = 0,
            .rivalChatSeconds = 0,
            .tutorialFinished = true};
}

// Only the address is kept, and take() polls through it, so the server must outlive this client.
WireClient::WireClient(server::Server& server) : m_server(&server), m_port(server.port()), m_webUrl(server.webUrl()) {}

WireClient::WireClient(uint16_t port, std::string webUrl) : m_port(port), m_webUrl(std::move(webUrl)) {}

bool WireClient::signUp(const std::string& deviceKey, const std::string& signingKey) {
    Json::Value answer;
    engine::HttpClient& http = engine::HttpClient::instance();
    // The digest covers the device key as it is, not percent-encoded, and ends in the same 7 that
    // goes as m_key: change both together.
    http.send({.url = Format("%s/public/guest_login?m_guest=%s&m_key=7&m_data=%s", m_webUrl,
                             engine::percentEncode(deviceKey), CMD5::MDString(deviceKey + signingKey + "7")),
               .onResponse = [&](const engine::HttpResponse& got) { Json::Reader().parse(got.body, answer); }});
    while (http.busy()) http.poll(10ms);
    // With no answer at all the value stays null, which has no members, so that too counts as a
    // refusal.
    if (!answer.isMember("result")) return false;
    userId = std::stoll(answer["result"][0]["ovkid"].asString());
    accessKey = answer["result"][0]["access_key"].asString();
    return true;
}

void WireClient::connect() {
    // An answer left from the last link would otherwise be taken for one on the new link.
    inbox.clear();
    m_link = CNetClient::CreateNew();
    m_link->SetHost(server::kLoopback, m_port);
    if (!m_link->Connect(10)) throw std::runtime_error("cannot connect");
}

void WireClient::sendPlain(std::span<const uint8_t> bytes) {
    m_link->SendMsg(bytes);
}

LoginTicket WireClient::fetchTicket() {
    connect();
    sendPlain(BytesOf(Stamped(MSG_REQUEST_LOGINSERVER{.userId = userId, .accessKey = accessKey})));
    return await<MSG_RESP_LOGINSERVERVALIDATE>().ticket;
}

MSG_RESP_GAMESERVERLOGIN::Result WireClient::presentTicket(const LoginTicket& ticket) {
    connect();
    sendPlain(BytesOf(Stamped(MSG_REQUEST_GAMESERVERLOGIN{.userId = userId, .ticket = ticket})));
    const auto answer = await<MSG_RESP_GAMESERVERLOGIN>();
    linkKey = answer.linkKey;
    // The login answer itself is read before this, with no key. From here sealed() encrypts with
    // the new key, and as it raises the sequence before use, the first sealed request carries 1.
    m_cipher.InitializeK(linkKey);
    sequence = 0;
    return answer.result;
}

MSG_DBSERVER_ROLEINFO WireClient::logIn() {
    presentTicket(fetchTicket());
    return ask<MSG_DBSERVER_ROLEINFO>(MSG_REQUEST_ENTERGAME{.userId = userId});
}

MSG_DBSERVER_ROLEINFO WireClient::logInAsGuest(const std::string& deviceKey) {
    if (!signUp(deviceKey)) throw std::runtime_error("the account service refused");
    return logIn();
}

std::vector<uint16_t> WireClient::inboxIds() const {
    std::vector<uint16_t> ids;
    for (const MessageBuffer& message : inbox) ids.push_back(message.id());
    return ids;
}

void WireClient::pickArrived() {
    while (const auto message = m_link->PickMsg()) inbox.push_back(*message);
}

MessageBuffer WireClient::take(uint16_t id) {
    const auto giveUpAt = std::chrono::steady_clock::now() + 30s;
    while (std::chrono::steady_clock::now() < giveUpAt) {
        // New messages are added at the back, so the first match is the oldest. Messages with
        // other ids stay for later calls.
        if (const auto found = std::ranges::find(inbox, id, &MessageBuffer::id); found != inbox.end()) {
            const MessageBuffer message = *found;
            inbox.erase(found);
            return message;
        }
        if (const auto message = m_link->PickMsg()) {
            inbox.push_back(*message);
        } else if (m_link->GetStatus() == INetClient::Status::Closed) {
            throw std::runtime_error(Format("answer %d never came: the link closed", id));
        } else if (m_server) {
            m_server->poll(1ms);
        } else {
            std::this_thread::sleep_for(1ms);
        }
    }
    throw std::runtime_error(Format("answer %d never came in 30 s", id));
}
