// What the rooms and the other social features need to know of the friends.
#pragma once

#include <vector>

#include "Server/Account.h"

namespace server {

// In the order they became friends.
const std::vector<UserId>& friendsOf(Account& account);
bool areFriends(Account& account, UserId other);
// Makes the two friends of each other, as an accepted request does, and tells both games of the new friend. False,
// with nothing changed, when either list is full; true when they already were.
bool befriend(Account& account, Account& other);

}  // namespace server
