// The invitations that wait for an answer.
#pragma once

#include <cstdint>

#include "Net/Messages/Fwd.h"
#include "UIKit/FormBase.h"

class InvitationNotifysFrame : public FormBase {
public:
    static InvitationNotifysFrame* Instance();
    static InvitationNotifysFrame* m_pThis;
    void Reflash();
    int GetFriendRequestCount() const;
    // Drops the user's request and numbers the rest again.
    void InitApplyFriendList(int64_t userId);
    void Server_RespGetApplyFriendList(const MSG_RESP_GETAPPLYFRDLIST& msg);
};
