#include "Server/Gateway.h"

#include <sys/epoll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <filesystem>
#include <string_view>
#include <system_error>

#include "Server/Credentials.h"
#include "Server/Log.h"
#include "Server/Messengers.h"
#include "Server/Registry.h"

namespace server {
namespace {

constexpr Time kTicketSeconds = 60;
constexpr Time kAdmissionSeconds = 60;
constexpr Time kReloginSeconds = 120;
constexpr int kMessagesPerTurn = 4;
constexpr int kEventsPerTurn = 1024;
constexpr Time kPartMessageSeconds = 30;  // a peer that stops in the middle of a message is gone
constexpr Time kUnknownSeconds = 60;
constexpr int kMostUnknownRequests = 50;  // in kUnknownSeconds; a client that sends more is no game
constexpr std::string_view kArchivePrefix = "update-";

// As the game numbers its versions: minor and patch compare like decimals, so 1.4.0 is 1400000 and 1.12.3 1120300.
int64_t versionNumber(std::string_view version) {
    int64_t parts[3] = {};
    for (int64_t& part : parts) {
        const size_t dot = version.find('.');
        for (const char digit : version.substr(0, dot)) {
            if (digit < '0' || digit > '9' || part > 100'000) return -1;
            part = part * 10 + (digit - '0');
        }
        version = dot == std::string_view::npos ? std::string_view() : version.substr(dot + 1);
    }
    const auto scaled = [](int64_t part) { return part < 10 ? part * 100 : part < 100 ? part * 10 : part; };
    return parts[0] * 1'000'000 + scaled(parts[1]) * 1'000 + scaled(parts[2]);
}

struct [[gnu::packed]] AnyRequest {
    static constexpr uint16_t kId = 0;
    MsgHead head;
};

template <WireMessage Answer>
void answer(Connection& connection, const Answer& message) {
    connection.send(BytesOf(Stamped(message)));
}

}  // namespace

Gateway::Gateway(World& world, uint16_t port)
    : m_world(world), m_listener(port), m_readiness(epoll_create1(EPOLL_CLOEXEC)) {
    if (m_readiness < 0) throw std::system_error(errno, std::generic_category(), "epoll_create1");
    world.deliverThrough(std::bind_front(&Gateway::deliver, this));
}

Gateway::~Gateway() {
    ::close(m_readiness);
}

// Level-triggered: what is left unread or unsent is told again at the next turn.
void Gateway::watch(int descriptor, uint32_t events, void* what) {
    epoll_event event{.events = events, .data = {.ptr = what}};
    if (epoll_ctl(m_readiness, EPOLL_CTL_ADD, descriptor, &event) != 0 && errno == EEXIST)
        epoll_ctl(m_readiness, EPOLL_CTL_MOD, descriptor, &event);
}

void Gateway::noteWaiting(Client& client) {
    if (client.waiting || !client.connection->hasMessageWaiting()) return;
    client.waiting = true;
    m_waiting.push_back(&client);
}

void Gateway::poll() {
    const Time now = m_world.now();
    if (const bool listening = m_listener.watchedDescriptor() >= 0; listening != m_listening) {
        m_listening = listening;
        if (listening) {
            watch(m_listener.descriptor(), EPOLLIN, nullptr);
        } else {
            epoll_ctl(m_readiness, EPOLL_CTL_DEL, m_listener.descriptor(), nullptr);
        }
    }

    epoll_event events[kEventsPerTurn];
    const int count = epoll_wait(m_readiness, events, kEventsPerTurn, 0);
    bool newcomers = false;
    for (const epoll_event& event : std::span(events, std::max(count, 0))) {
        if (!event.data.ptr) {
            newcomers = true;
            continue;
        }
        // Clients leave only at the end of a turn, and their closed descriptors leave the set with them.
        Client& client = *static_cast<Client*>(event.data.ptr);
        if (event.events & (EPOLLOUT | EPOLLERR | EPOLLHUP)) client.connection->flush();
        if ((event.events & (EPOLLIN | EPOLLERR | EPOLLHUP)) && client.connection->read()) client.lastHeardAt = now;
        noteWaiting(client);
    }
    while (newcomers) {
        std::shared_ptr<Connection> connection = m_listener.accept();
        if (!connection) break;
        Client& client = m_clients.emplace_back(
            Client{.connection = std::move(connection), .connectedAt = now, .lastHeardAt = now, .order = m_arrivals++});
        watch(client.connection->descriptor(), EPOLLIN, &client);
    }

    // In the order they connected, whatever the order their bytes came in, so that a turn serves as the last did;
    // those who sent more than a turn's requests go after the others.
    std::vector<Client*> serving = std::exchange(m_waiting, {});
    std::ranges::sort(serving, {}, [](const Client* client) { return std::pair(client->heldOver, client->order); });
    m_serving = true;
    for (Client* client : serving) {
        client->waiting = false;
        for (int served = 0; served < kMessagesPerTurn && serveOne(*client); ++served) {
        }
        client->connection->flush();
        client->heldOver = client->connection->hasMessageWaiting();
        noteWaiting(*client);
    }
    m_serving = false;

    for (Client& client : m_clients) {
        client.connection->flush();
        // Told when the peer reads again, for as long as some of what it is sent waits.
        if (client.watchesOutput != client.connection->hasUnsent() && client.connection->isOpen()) {
            client.watchesOutput = client.connection->hasUnsent();
            watch(client.connection->descriptor(), client.watchesOutput ? EPOLLIN | EPOLLOUT : EPOLLIN, &client);
        }
    }
    if (std::exchange(m_lastDropAt, now) != now) dropStale();
}

bool Gateway::serveOne(Client& client) {
    const std::optional<MessageBuffer> message = client.connection->takeReceived();
    if (!message) return false;
    if (!client.user) {
        admit(client, *message);
    } else if (!handleRequest(*client.user, *message)) {
        endSession(*client.user);
    }
    return true;
}

// ---- Logging in

void Gateway::admit(Client& client, const MessageBuffer& message) {
    switch (message.id()) {
        case MSG_REQUEST_LOGINSERVER::kId: return issueTicket(client, message.as<MSG_REQUEST_LOGINSERVER>());
        case MSG_REQUEST_GAMESERVERLOGIN::kId: return openSession(client, message.as<MSG_REQUEST_GAMESERVERLOGIN>());
        case MSG_REQUEST_HALVEXLOGIN::kId: return openMessengerSession(client, message.as<MSG_REQUEST_HALVEXLOGIN>());
        case MSG_REQUEST_WEAKNETLOGIN::kId: return resumeSession(client, message.as<MSG_REQUEST_WEAKNETLOGIN>());
        default:
            log("dropping a client that sent request " + std::to_string(message.id()) + " before logging in");
            client.connection->close();
    }
}

void Gateway::issueTicket(Client& client, const MSG_REQUEST_LOGINSERVER& request) {
    const UserId user = request.userId;
    // The regional edition names no account here: its game-server login brings the messenger's, which is checked
    // there, so that this ticket alone opens nothing.
    // A request too short to carry its user id is rubbish, not the edition's login.
    const bool carriesUser = request.head.length >= offsetof(MSG_REQUEST_LOGINSERVER, accessKey);
    if (user == 0 && carriesUser) {
        std::erase_if(m_messengerTickets, [&](const Ticket& old) { return old.expiresAt < m_world.now(); });
        Ticket& ticket = m_messengerTickets.emplace_back();
        fillWithSecret(ticket.bytes);
        ticket.expiresAt = m_world.now() + kTicketSeconds;
        return answer(*client.connection, MSG_RESP_LOGINSERVERVALIDATE{.port = port(),
                                                                       .address = kLoopback,
                                                                       .ticket = ticket.bytes,
                                                                       .hostName = kLoopback,
                                                                       .hostPort = port()});
    }
    bool accepted = false;
    const bool checked = m_world.transact([&] {
        const Account* account = m_world.find(user);
        accepted = account && isAccessKeyOf(*account, request.accessKey.view());
    });
    if (!checked || !accepted) {
        // A refusal makes the game forget its account, so our own failure must not look like one.
        if (checked)
            answer(*client.connection, MSG_CLIENT_LOGINTOLRESP{.result = MSG_CLIENT_LOGINTOLRESP::kAccountRefused});
        client.connection->close();
        return;
    }

    // Before the ticket, so that the game fetches the archive before it goes on to the game server.
    const std::string archive = updateArchiveFor(user, request.clientVersion);
    if (!archive.empty()) {
        const std::string url = "http://" + std::string(kLoopback) + ":" + std::to_string(m_world.options().webPort) +
                                "/downloads/" + archive;
        answer(*client.connection, MSG_RESP_VERSION_VALID{.result = MSG_RESP_VERSION_VALID::kUpdateNeeded, .url = url});
    }

    Ticket& ticket = m_tickets[user];
    fillWithSecret(ticket.bytes);
    ticket.expiresAt = m_world.now() + kTicketSeconds;
    answer(
        *client.connection,
        MSG_RESP_LOGINSERVERVALIDATE{
            .port = port(), .address = kLoopback, .ticket = ticket.bytes, .hostName = kLoopback, .hostPort = port()});
}

// An archive of data files for the clients of one version is "update-<version>.zip" in the downloads folder. Each
// account is offered it once while the server runs: the game keeps its files, but not what it fetched.
std::string Gateway::updateArchiveFor(UserId user, int32_t clientVersion) {
    std::error_code missing;
    for (const auto& file : std::filesystem::directory_iterator(m_world.options().data / "downloads", missing)) {
        const std::string stem = file.path().stem().string();
        if (!file.is_regular_file() || file.path().extension() != ".zip" || !stem.starts_with(kArchivePrefix)) continue;
        if (versionNumber(std::string_view(stem).substr(kArchivePrefix.size())) != clientVersion) continue;
        const std::string name = file.path().filename().string();
        if (m_offeredArchives.insert({user, name}).second) return name;
    }
    return {};
}

void Gateway::openSession(Client& client, const MSG_REQUEST_GAMESERVERLOGIN& request) {
    const UserId user = request.userId;
    const auto ticket = m_tickets.find(user);
    if (ticket == m_tickets.end() || ticket->second.expiresAt < m_world.now() ||
        !isSameSecret(ticket->second.bytes, request.ticket)) {
        return answer(*client.connection,
                      MSG_RESP_GAMESERVERLOGIN{.result = MSG_RESP_GAMESERVERLOGIN::Result::BadTicket});
    }
    m_tickets.erase(ticket);
    startSession(client, user);
}

// A messenger's player is known by the messenger's account id, bound to an account of ours at the first login.
void Gateway::openMessengerSession(Client& client, const MSG_REQUEST_HALVEXLOGIN& request) {
    const LoginTicket ticket = request.ticket;
    if (!takeMessengerTicket(ticket)) {
        return answer(*client.connection,
                      MSG_RESP_GAMESERVERLOGIN{.result = MSG_RESP_GAMESERVERLOGIN::Result::BadTicket});
    }
    const std::string openId = request.openId.str();
    if (!m_world.transient<Messengers>().vouchesFor(request.loginType, openId, request.accessToken.view())) {
        answer(*client.connection, MSG_CLIENT_LOGINTOLRESP{.result = MSG_CLIENT_LOGINTOLRESP::kAccountRefused});
        return client.connection->close();
    }

    std::optional<UserId> user;
    const std::string provider = Messengers::providerOf(request.loginType);
    const bool checked = m_world.transact([&] {
        Account* account = findByProvider(m_world, provider, openId);
        if (!account) {
            account = &m_world.createAccount();
            bindProvider(*account, provider, openId);
        }
        user = account->id();
    });
    if (!checked || !user) return client.connection->close();
    startSession(client, *user);
}

bool Gateway::takeMessengerTicket(const LoginTicket& ticket) {
    const auto found = std::ranges::find_if(m_messengerTickets, [&](const Ticket& issued) {
        return issued.expiresAt >= m_world.now() && isSameSecret(issued.bytes, ticket);
    });
    if (found == m_messengerTickets.end()) return false;
    m_messengerTickets.erase(found);
    return true;
}

void Gateway::startSession(Client& client, UserId user) {
    endSession(user);

    Session& session = m_sessions[user];
    fillWithSecret(session.linkKey);
    session.cipher.InitializeK(session.linkKey);
    session.connection = client.connection;
    session.lastConnectedAt = m_world.now();
    client.user = user;
    answer(*client.connection, MSG_RESP_GAMESERVERLOGIN{.userId = user, .linkKey = session.linkKey});
}

void Gateway::resumeSession(Client& client, const MSG_REQUEST_WEAKNETLOGIN& request) {
    const auto found = m_sessions.find(request.userId);
    if (found == m_sessions.end() || !isSameSecret(found->second.linkKey, request.linkKey)) {
        return answer(*client.connection, MSG_RESP_WEAKNETLOGIN{.result = MSG_RESP_WEAKNETLOGIN::kRefused});
    }

    // What is still on its way through the old connection will be sent again, and must not count twice.
    Session& session = found->second;
    session.connection->close();
    session.connection = client.connection;
    client.user = found->first;
    answer(*client.connection, MSG_RESP_WEAKNETLOGIN{.lastSequence = static_cast<int32_t>(session.lastSequence)});
    for (const MessageBuffer& message : std::exchange(session.heldBack, {})) client.connection->send(message.bytes());
}

// ---- Sessions

// False when the session cannot go on.
bool Gateway::handleRequest(UserId user, MessageBuffer message) {
    if (message.length() < sizeof(MsgHead)) return false;
    Session& session = m_sessions.at(user);
    session.cipher.DecryptBlocks(message.body());
    session.lastSequence = std::max(session.lastSequence, uint32_t{message.as<AnyRequest>().head.sequence});
    if (session.hasEntered) {
        bool known = true;
        if (!m_world.transact([&] { known = runFeature(user, message); })) return false;
        return known || toleratesUnknown(user, session, message.id());
    }

    // The right id comes out of the cipher only when the client holds the link key.
    if (message.id() != MSG_REQUEST_ENTERGAME::kId || message.as<MSG_REQUEST_ENTERGAME>().userId != user) return false;
    session.hasEntered = true;
    return m_world.transact([&] { m_world.logIn(*m_world.find(user)); });
}

// False for a request that no feature knows, which is not answered.
bool Gateway::runFeature(UserId user, const MessageBuffer& message) {
    if (const auto& intercept = m_world.options().interceptRequest; intercept && intercept(message.bytes()))
        return true;
    const auto handler = registry().requests.find(message.id());
    if (handler != registry().requests.end()) {
        handler->second(*m_world.find(user), message);
        return true;
    }
    if (const auto& report = m_world.options().onUnknownRequest) report(message.id());
    return false;
}

// The log tells each unknown id once a session, and a session that sends too many within a minute is ended.
bool Gateway::toleratesUnknown(UserId user, Session& session, uint16_t id) {
    const Time now = m_world.now();
    if (now - session.unknownSince >= kUnknownSeconds) {
        session.unknownSince = now;
        session.unknownCount = 0;
    }
    if (session.unknownIds.insert(id).second)
        log("unknown request " + std::to_string(id) + " from " + std::to_string(user));
    if (++session.unknownCount <= kMostUnknownRequests) return true;
    log("ending the session of " + std::to_string(user) + ": " + std::to_string(session.unknownCount) +
        " unknown requests within a minute");
    return false;
}

void Gateway::deliver(UserId user, const MessageBuffer& message) {
    const auto found = m_sessions.find(user);
    if (found == m_sessions.end()) return;
    Session& session = found->second;
    if (m_serving) {
        session.connection->queue(message.bytes());
    } else {
        session.connection->send(message.bytes());
    }
    if (!session.connection->isOpen()) session.heldBack.push_back(message);
}

void Gateway::endSession(UserId user) {
    const auto ended = m_sessions.extract(user);
    if (!ended) return;
    ended.mapped().connection->close();
    m_world.transact([&] { m_world.logOut(user); });
}

void Gateway::dropStale() {
    const Time now = m_world.now();
    for (Client& client : m_clients) {
        if (client.connection->holdsPartOfMessage() && now - client.lastHeardAt > kPartMessageSeconds)
            client.connection->close();
    }
    const auto leaves = [now](const Client& client) {
        return !client.connection->isOpen() || (!client.user && now - client.connectedAt > kAdmissionSeconds);
    };
    std::erase_if(m_waiting, [&](const Client* client) { return leaves(*client); });
    m_clients.remove_if(leaves);

    std::vector<UserId> abandoned;
    for (auto& [user, session] : m_sessions) {
        if (session.connection->isOpen()) session.lastConnectedAt = now;
        if (now - session.lastConnectedAt > kReloginSeconds) abandoned.push_back(user);
    }
    for (const UserId user : abandoned) endSession(user);
}

}  // namespace server
