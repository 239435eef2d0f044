// When the players who were here left. A player who stays costs no write a second: a feature notes the second that
// the player leaves, and the world keeps one record of the last second at which anyone was here, from which a player
// who was here when the server stopped is known to have left then.
#pragma once

#include "Server/Account.h"

namespace server {

// The second at which the player last left: `notedLeaving`, which the feature noted as the player left, or, if the
// server stopped while the player was here, the last second at which it ran with the player here.
Time lastLeft(Account& account, Time notedLeaving);

}  // namespace server
