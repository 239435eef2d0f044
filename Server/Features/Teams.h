// The hero team that the server keeps for the player: up to five heroes on a 3 x 3 grid.
#pragma once

#include "Server/Account.h"

namespace server {

// The hero's place as the client counts it: 0 outside the team, else its cell + 1.
int teamSlotOf(const Account& account, int heroId);

// Takes a hero out of the team, as when it is consumed.
void leaveTeam(Account& account, int heroId);

}  // namespace server
