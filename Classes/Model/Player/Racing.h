// The arena ladder, and the challenges friends offer.
#pragma once

#include <map>
#include <set>

#include "Net/Messages/Racing.h"

struct RacingState {
    uint32_t attemptsLeft = 0;
    uint32_t rank = 0;
    std::map<int, int> defencePositions;  // grid position by hero "Mark"
    MSG_RESP_RACINGBATTLE lastBattle{};
    MSG_RESP_FIGHTINIT fightInit{};
    MSG_RESP_FRIENDRACINGINFO3 friendBattle{};
    bool battleStarted = false;  // the server confirmed the start of the ladder fight
    std::set<int64_t> friends;
    std::map<int64_t, uint8_t> offers;  // challenges offered, by friend
    uint8_t offersAccepted = 0;
    uint8_t freeRefreshes = 0;
};
