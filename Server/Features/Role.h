// The player's name.
#pragma once

#include <string>
#include <string_view>

#include "Net/Messages/Role.h"
#include "Server/Account.h"

namespace server {

// Empty until the player has chosen one.
const std::string& nameOf(const Account& account);

// Takes the name if it is printable, short enough and nobody else's.
NameResult giveName(Account& account, std::string_view name);

}  // namespace server
