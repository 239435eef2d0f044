// Guild membership. Until it is told, the game shows the guild house's banner as loading.
#include "Net/Messages/Guild.h"

#include "Server/Feature.h"

namespace server {
namespace {

void sendMembership(Account& account) {
    account.send(MSG_RESP_CONSORTIAMYSELF{.guildId = kNoGuild});
}

const auto kGuild = Feature().onLogin(LoginStep::Late, sendMembership);

}  // namespace
}  // namespace server
