// What the chat needs of the team-defence rooms.
#pragma once

#include <vector>

#include "Server/Account.h"

namespace server {

// The players in the member's room, the member too, in slot order; none outside a room.
std::vector<UserId> teamDefendRoomPlayers(World& world, UserId member);

}  // namespace server
