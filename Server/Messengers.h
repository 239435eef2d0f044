// The stand-in of the regional edition's two messenger services: a device signs its player in with one of them, and
// the game server and the edition's store later ask it whether the token that the game brings is the one that it
// gave. It is kept with the world and forgotten when the server stops, as a messenger's tokens run out.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace server {

class Messengers {
public:
    // The provider under which a messenger's players are bound to their accounts, by the game's login type (1 and 3
    // the Zub messenger, 2 and 4 the Narvi messenger); empty for a login type of neither.
    static std::string providerOf(uint8_t loginType);

    // A new token for the player; the last one given to a player is the only one that counts. Empty for a login
    // type of no messenger.
    std::string signIn(uint8_t loginType, const std::string& openId);
    bool vouchesFor(uint8_t loginType, std::string_view openId, std::string_view token) const;
    // Everyone who has signed in with the provider's messenger, by open id: the players' friends there, as far as
    // the game can know them.
    std::vector<std::string> membersOf(const std::string& provider) const;

    // A message that the messenger carries to one of its players on behalf of the game.
    struct Notice {
        std::string title;
        std::string text;
        uint8_t kind = 0;
    };
    void deliver(const std::string& provider, const std::string& openId, Notice notice);
    // What the player was sent, oldest first; the newest few are kept.
    std::vector<Notice> noticesTo(const std::string& provider, const std::string& openId) const;

private:
    std::map<std::pair<std::string, std::string>, std::string> m_tokenDigests;  // by provider and open id
    std::map<std::pair<std::string, std::string>, std::vector<Notice>> m_notices;
};

}  // namespace server
