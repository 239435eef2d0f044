// What the visits need of the regional edition's messenger friends: whether the visited city may be liked.
#pragma once

#include <cstdint>

#include "Server/Account.h"

namespace server {

// As the visit's role record carries it to the game.
constexpr uint8_t kNotAMessengerFriend = 0;
constexpr uint8_t kMayBeLiked = 1;
constexpr uint8_t kLikedToday = 2;

uint8_t likeStateOf(Account& visitor, Account& visited);
// The likes that the account's city was given.
int likesOf(Account& account);

}  // namespace server
