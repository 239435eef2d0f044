// The best-of-three season and the player's three teams.
#pragma once

#include "Net/Messages/Best3.h"

struct Best3State {
    float secondsLeft = 0;                                                   // of the season
    MSG_RESP_BEST3_INFO info = Stamped<MSG_RESP_BEST3_INFO>();               // userId 0: not loaded
    bool infoRequested = false;                                              // the next answer only updates the data
    MSG_RESP_BEST3_GET_LINEUP teams = Stamped<MSG_RESP_BEST3_GET_LINEUP>();  // userId 0: not loaded
};
