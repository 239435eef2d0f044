// A bare client of the local server, for testing a feature without the game:
//
//     server::Server server(LocalServerOptions());
//     WireClient player(server);
//     player.logInAsGuest();
//     EXPECT_EQ(player.ask<MSG_RESP_CREATEROLE>(MSG_REQUEST_CREATEROLE{.name = "Ada"}).result, NameResult::Accepted);
#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Encrypt/Langh.h"
#include "Net/CNetClient.h"
#include "Net/Messages/Login.h"
#include "Net/Messages/Role.h"
#include "Server/Server.h"

// The built resources, a scratch database of its own, free ports and a clock that stands at a noon. Each call names a
// new database, so that the servers of one process share no accounts; a server started again on the same options
// finds what the last one saved.
server::Options LocalServerOptions();

class WireClient {
public:
    // Polls the server whenever it waits.
    explicit WireClient(server::Server& server);
    // For a server in another process.
    WireClient(uint16_t port, std::string webUrl);

    // Gets `userId` and `accessKey` from the account service; false when it refuses.
    bool signUp(const std::string& deviceKey = "device",
                const std::string& signingKey = server::Options().accountSigningKey);
    LoginTicket fetchTicket();
    MSG_RESP_GAMESERVERLOGIN::Result presentTicket(const LoginTicket& ticket);
    // Everything from the login server on. What came before the role record stays in `inbox`.
    MSG_DBSERVER_ROLEINFO logIn();
    MSG_DBSERVER_ROLEINFO logInAsGuest(const std::string& deviceKey = "device");

    void connect();
    void sendPlain(std::span<const uint8_t> bytes);

    // The request as it goes on the wire, with the next sequence number.
    template <WireMessage Request>
    MessageBuffer sealed(Request request, uint16_t id = Request::kId) {
        request.head.sequence = ++sequence;
        MessageBuffer message(BytesOf(Stamped(request, id)));
        m_cipher.EncryptBlocks(message.body());
        return message;
    }

    template <WireMessage Request>
    void send(Request request, uint16_t id = Request::kId) {
        sendPlain(sealed(request, id).bytes());
    }

    // Takes the oldest such answer out of `inbox`, waiting for it if need be. Throws when none comes.
    template <WireMessage Answer>
    Answer await() {
        return take(Answer::kId).template as<Answer>();
    }

    template <WireMessage Answer, WireMessage Request>
    Answer ask(const Request& request) {
        send(request);
        return await<Answer>();
    }

    // Returns once everything sent so far has been served and its answers are in `inbox`.
    void settle() { ask<MSG_RESP_ACTIVE>(MSG_REQUEST_ACTIVE{}); }
    std::vector<uint16_t> inboxIds() const;
    // Moves what has come into `inbox`, without waiting or serving.
    void pickArrived();

    int64_t userId = 0;
    std::string accessKey;
    LinkKey linkKey{};
    uint32_t sequence = 0;
    std::vector<MessageBuffer> inbox;

private:
    MessageBuffer take(uint16_t id);

    server::Server* m_server = nullptr;
    uint16_t m_port;
    std::string m_webUrl;
    std::unique_ptr<INetClient> m_link;
    Langh m_cipher;
};
