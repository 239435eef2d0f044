// What the chat needs of the team-dungeon rooms.
#pragma once

#include <vector>

#include "Server/Account.h"

namespace server {

// The players in the member's room, the member too, in slot order; none outside a room.
std::vector<UserId> teamDungeonRoomPlayers(World& world, UserId member);

}  // namespace server
