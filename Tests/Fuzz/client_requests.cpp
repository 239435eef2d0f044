// Requests of any kind and any content, as a logged-in player could send them, into the local server.
// Each message of the input: a request id (two bytes, taken modulo the number of ids that the server handles, or
// left as it is when the high bit is set), the length of what follows the head (two bytes) and those bytes.
#include <vector>

#include "Input.h"
#include "Server/Registry.h"
#include "Support/WireClient.h"

namespace {

struct Session {
    server::Server server{LocalServerOptions()};
    std::unique_ptr<WireClient> player;
    std::vector<uint16_t> ids;
    Langh cipher;

    Session() {
        for (const auto& [id, handler] : server::registry().requests) ids.push_back(id);
        logIn();
    }

    void logIn() {
        player = std::make_unique<WireClient>(server);
        player->logInAsGuest();
        cipher.InitializeK(player->linkKey);
    }
};

Session& Current() {
    static auto* session = new Session;
    return *session;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Session& session = Current();
    FuzzInput input(data, size);
    while (!input.empty()) {
        const auto pick = input.take<uint16_t>();
        const uint16_t id = pick & 0x8000 ? pick & 0x7FFF : session.ids[pick % session.ids.size()];
        const auto rest = input.piece(kMaxMessageSize - sizeof(MsgHead));
        std::vector<uint8_t> bytes(sizeof(MsgHead));
        bytes.insert(bytes.end(), rest.begin(), rest.end());
        const MsgHead head{static_cast<uint16_t>(bytes.size()), id, ++session.player->sequence};
        std::memcpy(bytes.data(), &head, sizeof head);
        MessageBuffer message(bytes);
        session.cipher.EncryptBlocks(message.body());
        session.player->sendPlain(message.bytes());
    }
    try {
        session.player->settle();
        session.player->inbox.clear();
    } catch (const std::runtime_error&) {
        // The server may close the link on a request that makes no sense; a new login must still be served.
        session.logIn();
    }
    return 0;
}
