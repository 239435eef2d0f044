// The login server and the game server on one port: admits clients, keeps their sessions across connections, and
// hands their requests to the features.
#pragma once

#include <list>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Encrypt/Langh.h"
#include "Net/Messages/Login.h"
#include "Server/Sockets.h"
#include "Server/World.h"

namespace server {

class Gateway {
public:
    Gateway(World& world, uint16_t port);
    Gateway(const Gateway&) = delete;
    ~Gateway();

    uint16_t port() const { return m_listener.port(); }

    // Readable when poll() has work.
    int descriptor() const { return m_readiness; }
    // Whole requests wait that an earlier turn left for later, so there is no waiting for more.
    bool hasBacklog() const { return !m_waiting.empty(); }

    // Serves what has arrived, without waiting. Each client in turn has up to a few requests served and is sent their
    // answers at once, so that a client that sends many at once does not hold up the others, and the first served do
    // not wait for the last.
    void poll();

private:
    struct Client {
        std::shared_ptr<Connection> connection;
        Time connectedAt = 0;
        Time lastHeardAt = 0;
        std::optional<UserId> user;  // once admitted
        bool watchesOutput = false;
        uint64_t order = 0;     // of arrival: clients are served in it
        bool waiting = false;   // among m_waiting
        bool heldOver = false;  // had more than a turn's requests waiting at the end of its last turn
    };

    struct Ticket {
        LoginTicket bytes;
        Time expiresAt;
    };

    // One login. It outlives its connection for a while, so that a relogin can take it up.
    struct Session {
        LinkKey linkKey{};
        Langh cipher;
        std::shared_ptr<Connection> connection;
        uint32_t lastSequence = 0;
        bool hasEntered = false;
        Time lastConnectedAt = 0;
        std::vector<MessageBuffer> heldBack;  // sent while there was no connection
        std::set<uint16_t> unknownIds;        // each logged once
        int unknownCount = 0;                 // since unknownSince
        Time unknownSince = 0;
    };

    void watch(int descriptor, uint32_t events, void* what);
    void noteWaiting(Client& client);
    bool serveOne(Client& client);
    void admit(Client& client, const MessageBuffer& message);
    void issueTicket(Client& client, const MSG_REQUEST_LOGINSERVER& request);
    void openSession(Client& client, const MSG_REQUEST_GAMESERVERLOGIN& request);
    void openMessengerSession(Client& client, const MSG_REQUEST_HALVEXLOGIN& request);
    bool takeMessengerTicket(const LoginTicket& ticket);
    void startSession(Client& client, UserId user);
    std::string updateArchiveFor(UserId user, int32_t clientVersion);
    void resumeSession(Client& client, const MSG_REQUEST_WEAKNETLOGIN& request);
    bool handleRequest(UserId user, MessageBuffer message);
    bool runFeature(UserId user, const MessageBuffer& message);
    bool toleratesUnknown(UserId user, Session& session, uint16_t id);
    void deliver(UserId user, const MessageBuffer& message);
    void endSession(UserId user);
    void dropStale();

    World& m_world;
    Listener m_listener;
    std::list<Client> m_clients;
    std::vector<Client*> m_waiting;  // with a whole message read and not yet served
    uint64_t m_arrivals = 0;
    std::map<UserId, Ticket> m_tickets;
    std::vector<Ticket> m_messengerTickets;  // for a player who will name a messenger's account, not one of ours
    std::map<UserId, Session> m_sessions;
    std::set<std::pair<UserId, std::string>> m_offeredArchives;
    int m_readiness;  // the epoll set of the listener and the clients
    bool m_listening = false;
    bool m_serving = false;  // within poll(), which sends what it queued at the end
    Time m_lastDropAt = -1;
};

}  // namespace server
