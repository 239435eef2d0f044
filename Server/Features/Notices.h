// The operator's notices to one player: each pops up in the city once, and is gone when the client has shown it.
#pragma once

#include <string>

#include "Server/Account.h"

namespace server {

// Queues a notice, and sends it at once to a player who is here.
void postNotice(Account& account, const std::string& text);

}  // namespace server
