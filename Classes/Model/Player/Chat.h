// Voice clips received, by sender, and the operator's scrolling notices.
#pragma once

#include <cstdint>
#include <list>
#include <map>
#include <memory>

#include "Model/NoticeInfo.h"
#include "Net/Messages/Chat.h"

// One voice clip as its pieces arrived.
struct T_USER_VOICECHAT {
    static inline uint32_t nCurIndex = 0;  // the last id given; ids are never reused
    uint32_t msgId = 0;
    std::list<MSG_REQUEST_VOICECHAT> pieces;
};

struct T_USER_VOICECHAT_LIST {
    int64_t userId = 0;
    std::list<std::unique_ptr<T_USER_VOICECHAT>> messages;  // oldest first
};

struct ChatState {
    std::map<int64_t, T_USER_VOICECHAT_LIST> voices;
    std::list<MsgNoticeInfo> notices;  // in arrival order
    const MsgNoticeInfo* current = nullptr;
    NoticeInfo shown;  // the current notice as the message strip reads it
    int worldChatFree = 0;
    int worldChatPaid = 0;
};
