// The mail that the player model keeps: the battle reports paged in from the server, the mails with something to
// take, and the notices that pop up by themselves.
#pragma once

#include <cstdint>
#include <deque>
#include <list>
#include <map>
#include <string>
#include <vector>

#include "Net/Messages/Friend.h"
#include "Net/Messages/Mail.h"

// Where a messenger friend's face is kept, without the ending of its kind.
std::string HalvexFaceFile(int64_t userId);

struct MailState {
    std::vector<MSG_RESP_EMAILINFO_TEMP> mails;  // in the order of arrival
    uint16_t page = 0;
    int unread = 0;
    int goodsCount = 0;
    std::map<int, MSG_RESP_GOODSEMAILINFO_TEMP> goods;  // by mail id
    std::list<MSG_RESP_NOTICEEMAIL_TEMP> notices;
    // Messenger friends, and the faces still to fetch.
    std::map<int64_t, MSG_RESP_HALVEXFRIENDINFO> friends;
    std::deque<int64_t> faceQueue;
    int64_t faceFetching = 0;
};
