// The stand-in of the regional edition's two messenger services: a device signs its player in with one of them, and
// the game server and the edition's store later ask it whether the token that the game brings is the one that it
// gave. It is kept with the world and forgotten when the server stops, as a messenger's tokens run out.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>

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

private:
    std::map<std::pair<std::string, std::string>, std::string> m_tokenDigests;  // by provider and open id
};

}  // namespace server
