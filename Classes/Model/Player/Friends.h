// The player's friends and the state behind the reward centre.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "Net/Messages/Friend.h"

enum E_CASHREWARD_STATUS : int {
    CASHREWARD_NOT_EARNED = 0,
    CASHREWARD_CLAIMABLE = 1,
    CASHREWARD_CLAIMED = 2,
};

struct FriendState {
    static constexpr size_t kMaxFriends = 30;
    std::vector<FriendChatUserInfo> friends;  // in arrival order
    std::map<int64_t, uint8_t> status;        // by user id
    uint8_t giftsAcceptedToday = 0;
    std::map<uint8_t, E_CASHREWARD_STATUS> cashRewards;  // by reward kind
};
