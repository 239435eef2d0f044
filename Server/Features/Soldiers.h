// The player's soldiers: trained and housed in barracks, and upgraded by kind.
#pragma once

#include "Server/Account.h"

namespace server {

int soldierLevel(const Account& account, int soldierId);
int housedSoldiers(const Account& account, int buildingId, int soldierId);

// For losses and donations; a queue that waited for room goes on. False, taking none, when fewer are housed.
// The caller tells the client.
[[nodiscard]] bool takeSoldiers(Account& account, int buildingId, int soldierId, int count);

// Houses again soldiers that were taken from this barracks for a battle whose losses do not stand.
void returnSoldiers(Account& account, int buildingId, int soldierId, int count);
// The levels and the housed soldiers of `owner`, for their own client or for a visitor's.
void sendSoldiers(Account& receiver, const Account& owner);

}  // namespace server
