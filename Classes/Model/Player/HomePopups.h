// What waits to greet the player at home, oldest first.
#pragma once

#include <list>

#include "Net/Messages/Role.h"

struct HomePopupState {
    std::list<MSG_RESP_PRESENTATIONNOTIFY> presentations;
    std::list<int> purchases;
};
