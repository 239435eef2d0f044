// Requests. Friends and player rankings.
#pragma once

#include <cstdint>

// Page -1 is the one that holds the player.
void RequestPlayerRank(int page, int kind);

void RequestHalvexFriendRank(int page);
void RequestFriendStatus();
void RequestAddFriendPraise(int64_t friendId);
void RequestHalvexFriendInfo(int64_t friendId);

// Mode 0 asks for the friendship, any other ends it.
void RequestAddfriend(int mode, int64_t friendId);

// Choice 0 accepts, 1 refuses.
void RequestDealAddFriendEXAuth(int choice, int64_t applicantId);

void RequestGetApplyFriendList();
